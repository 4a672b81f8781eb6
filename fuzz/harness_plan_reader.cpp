// The plan file reader on any bytes: it reads or refuses them, and never crashes, hangs or leaks. A
// plan that opens must save, and the saved file must open again, whole, as a plan that saves to the
// same bytes; anything else is a reader and writer that disagree, and aborts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/app.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/check.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"

namespace fuzz_harness {

namespace {

std::string FirstDifference(const std::string& a, const std::string& b) {
    const auto [at, other] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return "the second save differs from offset " + std::to_string(at - a.begin()) + " (" +
           std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes)";
}

}  // namespace

int PlanReader(const uint8_t* data, size_t size) {
    model::App& app = fuzz_support::RunApp("settings.ini");
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    model::Plan plan;
    if (!model::ReadPlanBytes(app, plan, fuzz_support::Bytes(data, size), sheet, rows)) return 0;

    const platform::Result<std::string> saved = model::MakePlanFileBytes(plan, sheet, rows);
    KEST_CHECK_MSG(saved.ok(), saved.ok() ? std::string() : saved.error().message);
    model::Plan again;
    const platform::Result<model::PlanFileRead> reread =
        model::ReadPlanBytes(app, again, saved.value(), sheet, rows);
    KEST_CHECK_MSG(reread.ok(), reread.ok() ? std::string() : reread.error().message);
    KEST_CHECK_MSG(!reread.value().damage, reread.value().damage->notes.front().why);
    const platform::Result<std::string> resaved = model::MakePlanFileBytes(again, sheet, rows);
    KEST_CHECK_MSG(resaved.ok(), resaved.ok() ? std::string() : resaved.error().message);
    KEST_CHECK_MSG(resaved.value() == saved.value(), FirstDifference(saved.value(), resaved.value()));
    return 0;
}

}  // namespace fuzz_harness
