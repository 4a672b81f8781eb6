/*
 * Builds what a shell test needs to drive a plan window and read back what it did.
 * PlanWindowFixture owns the run, the editor and the window and joins them by reference, so
 * commands work on the run's plan and report to the fakes. State the program asks back is held in
 * the view's maps and fields, while many other calls leave a line of text in log, in the order
 * they came. Undo points pass from the editor through PlanEditorView to the window once the
 * fixture's constructor has set its pointer.
 */
#pragma once
// A plan window without widgets: a run in a temporary program folder with an engine database, an
// editor on a recording view, a view that keeps the toolbar and menu states in tables and logs the
// rest, a room palette that logs, a clock the test sets, and the window's hand-over lent the run's
// registry (an editor on that registry reaches the subsystems' commands).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/fake_editor_view.h"
#include "editor/fake_operations.h"
#include "editor/services/environment_window.h"
#include "editor/services/grid_window.h"
#include "editor/services/underlay_window.h"
#include "editor/test_side_windows.h"
#include "model/new_plan.h"
#include "platform/settings_store.h"
#include "shell/plan_window.h"
#include "shell/program_hand_over.h"
#include "shell/undo_points.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"
#include "support/cp932_file.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace shell_test {

// The entry of a key, null when there is none.
template <typename Map>
auto* Find(Map& map, std::string_view key) {
    // Looks up by string_view without building a std::string, which works because both maps below
    // compare with std::less<>. For a const map the result points to a const value.
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

class FakePlanWindowView : public shell::PlanWindowView,
                           public editor::GridWindow,
                           public editor::UnderlayWindow,
                           public editor::EnvironmentWindow {
  public:
    struct Button {
        bool enabled = true;
        bool pressed = false;
        bool group = false;
    };
    struct Item {
        bool enabled = true;
        bool checked = false;
        bool visible = true;
    };

    bool ButtonEnabled(std::string_view key) const override {
        const Button* b = Find(buttons, key);
        return b && b->enabled;
    }
    void SetButtonEnabled(std::string_view key, bool enabled) override {
        // A key without an entry is passed over: a button exists only once it was put into the
        // table. Until then both getters return false for it.
        if (Button* b = Find(buttons, key)) b->enabled = enabled;
    }
    bool ButtonPressed(std::string_view key) const override {
        const Button* b = Find(buttons, key);
        return b && b->pressed;
    }
    void SetButtonPressed(std::string_view key, bool pressed) override {
        if (Button* b = Find(buttons, key)) b->pressed = pressed;
    }
    std::vector<std::string> GroupButtonKeys() const override {
        std::vector<std::string> keys;
        // Keys come in the sorted order of the map, not in the order the buttons were added.
        for (const auto& [key, b] : buttons)
            if (b.group) keys.push_back(key);
        return keys;
    }
    void SetToolbarEnabled(bool enabled) override { Log(enabled ? "toolbar on" : "toolbar off"); }
    // The empty overrides here and below leave no line in log, so a repaint or a wait pointer does
    // not show up among the entries a test looks at.
    void RepaintToolbar() override {}

    bool ItemEnabled(std::string_view name) const override {
        const Item* i = Find(items, name);
        return i && i->enabled;
    }
    void SetItemEnabled(std::string_view name, bool enabled) override {
        // Unlike a button, an item is made by its first setter, with the defaults of Item for the
        // rest: SetItemChecked("x", true) on a new name leaves it enabled, checked and visible.
        // Before that first call the getters return false, visibility included.
        items[std::string(name)].enabled = enabled;
    }
    bool ItemChecked(std::string_view name) const override {
        const Item* i = Find(items, name);
        return i && i->checked;
    }
    void SetItemChecked(std::string_view name, bool checked) override {
        items[std::string(name)].checked = checked;
    }
    bool ItemVisible(std::string_view name) const override {
        const Item* i = Find(items, name);
        return i && i->visible;
    }
    void SetItemVisible(std::string_view name, bool visible) override {
        items[std::string(name)].visible = visible;
    }
    void SetButtonVisible(std::string_view key, bool visible) override {
        // Logged only: Button has no field for visibility, so the state cannot be read back from
        // the table.
        Log("button " + std::string(key) + (visible ? " shown" : " hidden"));
    }

    void SetCaption(std::string_view text) override { caption = std::string(text); }
    bool IsShown() const override { return shown; }
    void CloseWindow(shell::WindowClose how) override {
        // The line is written before the close takes effect, so a refused close is logged as well;
        // shown tells whether the window went away.
        Log(how == shell::WindowClose::AskFirst ? "close asking" : "close hidden");
        if (closes) shown = false;
    }
    void EndEditor() override { Log("end editor"); }
    void CloseFrame() override { Log("close frame"); }
    void SetWaitPointer(bool) override {}
    void ProcessEvents() override {}
    void ShowScrollBars() override {}
    void ShowStartPanels() override {}

    void PressFloorButton(model::FloorIndex floor) override {
        Log("floor button " + std::to_string(floor.value()));
    }
    void SelectFloorTab(model::FloorIndex floor) override {
        Log("floor tab " + std::to_string(floor.value()));
    }

    void SetSnapLabel(std::string_view text) override { snapLabel = std::string(text); }
    bool SnapButtonLocked(int16_t) const override { return snapLocked; }
    void SetSheetLabelOpaque(int16_t index, bool opaque) override {
        Log("label " + std::to_string(index) + (opaque ? " opaque" : " clear"));
    }

    void PressModeRibbon(int index) override { Log("mode ribbon " + std::to_string(index)); }
    void ShowModeRibbonDown(int index) override { Log("mode ribbon down " + std::to_string(index)); }

    void CloseGridDialog() override { Log("close grid dialog"); }
    void ShowEnvironmentDialog() override { Log("environment dialog"); }

    double ZoomX() const override { return zoom; }
    void SetZoom(double z) override { zoom = z; }
    void CmdDispFit() override { Log("fit"); }
    void CmdZoomIn() override { Log("zoom in"); }
    void CmdZoomOut() override { Log("zoom out"); }
    void BeginAreaZoom() override { Log("area zoom on"); }
    void TermAreaZoom() override { Log("area zoom off"); }
    void Label1_Click() override { Log("grid table"); }
    void InitGridButton() override { Log("grid buttons"); }
    void NextSnapButton() override { Log("next snap"); }
    void ClearShitaePictures() override { Log("underlays cleared"); }
    bool cmdShitae(editor::ShitaeStart command, int16_t slot) override {
        const char* const names[] = {"", "Load", "Scan"};  // in the order of editor::ShitaeStart
        // The value of command picks the name, so a value added to editor::ShitaeStart needs its
        // entry in the table too. Value 1 with slot 3 logs: underlay editor 'Load' 3.
        Log("underlay editor '" + std::string(names[static_cast<int>(command)]) + "' " +
            std::to_string(slot));
        return underlayFinished;
    }
    // What the underlay editor's user does: finish (true) or cancel.
    bool underlayFinished = false;

    // The grid, underlay and environment windows of the run are this view's, which logs them.
    void LendTo(editor::Plugins& plugins) {
        // One object is lent under three interfaces. The registry gets plain pointers, so the view
        // has to stay alive while the registry is in use.
        plugins.Lend<editor::GridWindow>(this);
        plugins.Lend<editor::UnderlayWindow>(this);
        plugins.Lend<editor::EnvironmentWindow>(this);
    }

    void Log(std::string line) { log.push_back(std::move(line)); }
    // Matches a whole line, not a part of it, and tells neither how often nor when it was logged.
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    std::map<std::string, Button, std::less<>> buttons;
    std::map<std::string, Item, std::less<>> items;
    std::vector<std::string> log;
    // Differs from an empty text, so a test can tell a caption set to nothing from one that was
    // not set.
    std::string caption = "(unset)";
    std::string snapLabel = "(unset)";
    bool shown = true;
    bool closes = true;  // false: the close was refused, as by a cancelled save prompt
    bool snapLocked = false;
    double zoom = 27;
};

class FakeRoomPalette : public shell::RoomPaletteModes {
  public:
    std::optional<std::string> GetMode() const override { return mode; }
    // An empty string clears the mode: GetMode then returns no value instead of an empty text.
    void SetMode(const std::string& m) override { mode = m.empty() ? std::nullopt : std::optional(m); }
    void PressFirstShape() override { ++firstShapePresses; }
    std::optional<std::string> mode;
    int firstShapePresses = 0;
};

// The editor's undo points reach the plan window's, as the window's own view does.
class PlanEditorView : public editor_testing::FakeEditorView {
  public:
    void UndoPoint() override {
        // The base class takes the undo point first, then the window; while window is null only
        // the base class hears of it.
        FakeEditorView::UndoPoint();
        if (window) shell::UndoPoint(*window);
    }
    void NoUndoPoint() override {
        FakeEditorView::NoUndoPoint();
        if (window) shell::NoUndoPoint(*window);
    }
    // Null while the fixture's members are built. The constructor body sets it after the plan was
    // reset, so undo points raised through this view before then do not reach the window.
    shell::PlanWindow* window = nullptr;
};

using testing_support::Cp932FileText;

// Members are built in the order of declaration and use the ones above them: settings needs dir,
// run needs prompt and settings, editor needs run and the fakes before it, window needs editor and
// both plan window fakes. Changing the order can hand a constructor an object that is not built
// yet. Destruction goes the other way, so the temporary folder is the last to go.
struct PlanWindowFixture {
    PlanWindowFixture() : settings(dir / "settings.ini"), run(prompt, settings) {
        testing_support::ProcessGuiApp();
        run.app.programFolder = dir.path();
        run.app.dataFolder = dir / "data";
        run.app.env.BukkenRoot = dir / "物件";
        // The folders come first, since the engine template below is written into dataFolder.
        std::filesystem::create_directories(run.app.env.BukkenRoot);
        std::filesystem::create_directories(run.app.dataFolder);
        const std::filesystem::path schema =
            std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine" / "00_schema.sql";
        auto built = summary::BuildEngineTemplate({schema}, run.app.dataFolder / "jx_Engine3.ebf");
        // Thrown, not asserted: the fatal assertions of gtest cannot be used in a constructor, and
        // a test body must not run on a fixture without its database.
        if (!built) throw std::runtime_error(built.error().message);
        auto opened = summary::InitEngineDatabase(run.engine, run.app.dataFolder, prompt);
        if (!opened) throw std::runtime_error(opened.error().message);
        model::ResetPlanData(run.app, run.plan, run.sheetServices);
        view.window = &window;
        // These keys start enabled, unpressed and outside the group. The setters ignore keys
        // without an entry, so a test on another button has to add it first.
        for (std::string_view key : {"kNewFile", "kOpenFile", "kSaveFile", "kUndo", "kRedo", "kDelete",
                                     "kKibiroi", "kPTool", "kDispFit", "kZoomUp", "kAreaZoom"})
            planView.buttons[std::string(key)] = {};
        planView.LendTo(run.plugins);
        run.plugins.Lend<editor::ProgramHandOver>(&handOver);
        // Comes after the lending, so the registry already holds the view's three windows and the
        // hand-over when it is passed on.
        windows.UseRegistered(run.plugins);
    }

    // The plan as edited by the user: one more snapshot and modified.
    void Modify() { model::BumpLayerStamps(run.plan, model::LayerRoom1); }

    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    shell::EditorRun run;
    PlanEditorView view;
    editor_testing::TestSideWindows windows;
    editor_testing::FakeOperationFactory operations;
    editor::Editor editor{run.app, run.plan, view, windows, operations, run.sheetServices, run.sheetRows};
    FakePlanWindowView planView;
    FakeRoomPalette roomPalette;
    float now = 0;
    // The clock reads now through the captured pointer at each call, so a test moves time by
    // assigning to now. That pointer and the references between the members tie the fixture to its
    // address: it must stay where it was built.
    shell::PlanWindow window{run, editor, planView, roomPalette, [this] { return now; }};
    shell::PlanProgramHandOver handOver{window};
};

}  // namespace shell_test
