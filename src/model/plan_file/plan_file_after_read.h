#pragma once
// The steps that run once the block loop of a plan-file read has ended normally: table sizes, the
// texture table and marks, the change stamps and the label fonts, in their order.
#include "model/app.h"
#include "model/plan.h"
#include "model/plan_file/plan_link_repair.h"
#include "model/sheet_row_store.h"
#include "platform/result.h"

namespace model {

// What the block loop saw that the steps after it ask about.
struct PlanReadFacts {
    bool hadNokiBase = false;     // block 32 (or its older form)
    bool hadTextureList = false;  // block 31
    bool hadVersion = false;      // block 17
};

// Fails when the free list's high-water mark does not fit the pool, or the links of a walked layer lead
// out of it; the plan is then partly changed and must not be used. Links it could repair are named in
// repairs.
platform::Status RunStepsAfterReading(App& app, Plan& plan, const PlanReadFacts& facts,
                                      std::vector<LinkRepair>& repairs);

// After a damaged read: the records no element of a layer names (their elements lay behind the
// damage) are released with their rows, and a table left with none in use is emptied, so that the
// plan saves nothing of what it cannot show. Records that name an element in a layer as their owner
// are left alone, with the rows of that element. Fails, changing nothing, when a layer's links do not
// hold; a failed row deletion is returned once every record was released.
platform::Status ReleaseUnownedRecords(Plan& plan, SheetRowStore& rows);

}  // namespace model
