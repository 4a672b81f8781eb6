#pragma once
// An editor on a fresh empty plan, with a run in a temporary program folder, a scripted prompt, a
// recording view, logging palettes, logging input operations and a registry of its own holding the core
// arms, so that the gestures' kept state starts fresh in each test. The view's redraw ends in
// AfterPlanDrawn, as the plan window's does.
#include <filesystem>

#include "editor/commands/simple_commands.h"
#include "editor/editor.h"
#include "editor/input/canvas_entry.h"
#include "editor/plugins.h"
#include "editor/redraw/screen_redraw.h"
#include "fake_editor_view.h"
#include "fake_operations.h"
#include "model/app.h"
#include "model/new_plan.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "test_side_windows.h"

namespace editor_testing {

struct EditorFixture {
    EditorFixture() : settings(dir / "settings.ini"), app(prompt, settings) {
        app.programFolder = dir.path();
        app.dataFolder = dir / "data";
        std::filesystem::create_directories(app.dataFolder);
        model::ResetPlanData(app, plan, sheet);
        editor::AddCoreArms(plugins);
        editor.plugins = &plugins;
        view.afterDraw = [this] { editor::AfterPlanDrawn(editor); };
        view.toolbarClick = [this](std::string_view key) {
            if (key == "kSelect") editor::cmdSelect(editor);
        };
    }

    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
    model::Plan plan;
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    FakeEditorView view;
    TestSideWindows windows;
    FakeOperationFactory operations;
    editor::Plugins plugins;
    editor::Editor editor{app, plan, view, windows, operations, sheet, rows};
};

}  // namespace editor_testing
