#include "sheet/engine/sheet_services_impl.h"

#include <cstdint>

#include "model/plan.h"
#include "sheet/engine/sheet_block_load.h"
#include "sheet/engine/sheet_block_write.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {

void SheetEngineServices::ResetSheetWorkspace(model::Plan& plan) {
    // The floors printed with a drawing belong to printing, which keeps no state in the plan yet.
    int16_t floorMask = 0;
    sheet::ResetSheetWorkspace(plan.sheet, floorMask);
}

void SheetEngineServices::SaveSheetBlock(const model::Plan& plan, platform::ByteWriter& out) {
    sheet::SaveSheetBlock(plan.sheet, out);
}

platform::Status SheetEngineServices::LoadSheetBlock(model::Plan& plan, platform::ByteReader& in) {
    return sheet::LoadSheetBlock(plan.sheet, in, plan.wide.FileVersion);
}

}  // namespace sheet
