// The plan file reader on any bytes: it reads or refuses them, and never crashes, hangs or leaks.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/app.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"

namespace fuzz_harness {

int PlanReader(const uint8_t* data, size_t size) {
    static fuzz_support::SilentPrompt prompt;
    static platform::SettingsStore settings(fuzz_support::RunFolder() / "settings.ini");
    static model::App app = [] {
        model::App a(prompt, settings);
        a.programFolder = fuzz_support::RunFolder();
        a.dataFolder = fuzz_support::RunFolder() / "data";
        std::filesystem::create_directories(a.dataFolder);
        return a;
    }();
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    model::Plan plan;
    static_cast<void>(model::ReadPlanBytes(app, plan, fuzz_support::Bytes(data, size), sheet, rows));
    return 0;
}

}  // namespace fuzz_harness
