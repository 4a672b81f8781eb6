#pragma once
// The sample house read into the plan of a temporary program folder, with every subsystem registered and
// the plan lent as the plan window lends it while it lives: the fixture of the output tests.
#include <filesystem>

#include "editor/plugins.h"
#include "elements/placed_parts/fixture_state.h"
#include "model/app.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "platform/settings_store.h"
#include "print/print_figure_source.h"
#include "sheet/engine/sheet_services_impl.h"
#include "shell/subsystems.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace print_testing {

// Gui: the application the test needs (testing_support::GuiApp, or WidgetApp for windows).
template <typename Gui>
struct SamplePlanRun {
    SamplePlanRun() : settings(dir / "settings.ini"), app(prompt, settings) {
        app.programFolder = dir.path();
        const std::filesystem::path file =
            std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
        read = model::ReadPlanFile(app, plan, file, sheetServices, rows, model::ErrorDisplay::Silent).ok();
        shell::RegisterSubsystems(plugins);
        fixtures::FixtureState& fixtureState = plugins.Keep<fixtures::FixtureState>();
        fixtureState.plan = &plan;
        fixtureState.floor = &floor;
        fixtureState.app = &app;
        plugins.Keep<print::PrintFigureSource>().Lend(&plan, &app);
    }

    Gui gui;
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
    model::Plan plan;
    sheet::SheetEngineServices sheetServices;
    model::NoSheetRows rows;
    bool read = false;
    editor::Plugins plugins;
    model::FloorIndex floor = model::kFloor1;
};

}  // namespace print_testing
