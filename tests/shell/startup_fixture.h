#pragma once
// A program folder for start-up tests and a recording double of the start-up windows over a plan
// window without widgets, whose own commands open the plan.
#include <QCoreApplication>
#include <QThread>
#include <string>
#include <vector>

#include "plan_window_fixture.h"
#include "platform/text_codec.h"
#include "shell/file_commands.h"
#include "shell/startup.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace shell_test {

// Reading a plan measures texts, and the single-instance socket runs on the event loop.
inline void GuiApp() {
    testing_support::ProcessGuiApp();
}

class RecordingWindows : public shell::StartupWindows {
  public:
    void SetApplicationTitle(std::string_view title) override {
        calls.push_back("title " + std::string(title));
    }
    void LoadPlanWindow() override { calls.push_back("load"); }
    void SetupStartMenus(const shell::CommandLine&) override { calls.push_back("menus"); }
    void ShowPlanWindow() override { calls.push_back("show"); }
    std::string PlanFileName() const override { return window->planPath; }
    void SetPlanFileName(const std::string& path) override { window->planPath = path; }
    void SetPlanCaption(const std::string& text) override { window->view.SetCaption(text); }
    void OpenPlan(const std::string& path) override {
        calls.push_back("open");
        shell::CmdOpenFile(*window, path);
    }
    void FitView() override { calls.push_back("fit"); }
    void RaiseFrame() override { ++raised; }
    void LoadWorkForm(bool shown) override { workFormShown = shown; }
    void ShowProgress(const std::string& message, int32_t max) override {
        calls.push_back("progress " + std::to_string(max));
        progress.push_back(message);
    }
    void SetProgress(const std::string& message, int32_t value) override {
        progress.push_back(message);
        values.push_back(value);
    }
    void CloseProgress() override { calls.push_back("progress closed"); }
    shell::PlanWindow* LoadedPlanWindow() override { return window; }

    shell::PlanWindow* window = nullptr;
    bool workFormShown = false;
    std::vector<std::string> calls;
    std::vector<std::string> progress;
    std::vector<int32_t> values;
    int raised = 0;
};

// A program folder laid out as the package lays it out: heimen.ini naming the data folder, whose own
// heimen.ini holds the drawing defaults, and an engine database.
struct ProgramFolder {
    ProgramFolder() : settings(dir / "settings.ini"), run(prompt, settings) {
        view.window = &window;
        windows.window = &window;
        planView.caption = "(unset)";
        planView.buttons["kSelect"] = {};
        window.planPath = "(unset)";
        testing_support::WriteFile(dir / "heimen.ini", "[Program]\r\nDATA=data\r\nTEXT=texture\r\n");
        testing_support::WriteFile(dir / "data" / "Heimen.ini", "[Default]\r\nKabeatu=125\r\n");
        testing_support::WriteFile(dir / "data" / "jx_Engine3.mfl", "");
        run.app.programFolder = dir.path();
        planView.LendTo(run.plugins);
        sideWindows.UseRegistered(run.plugins);
    }
    shell::StartOutcome Start(const std::string& line) {
        platform::SingleInstance instance(dir / "instance");
        return shell::Main(run, line, windows, instance);
    }

    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    shell::EditorRun run;
    PlanEditorView view;
    editor_testing::TestSideWindows sideWindows;
    editor_testing::FakeOperationFactory operations;
    editor::Editor editor{run.app, run.plan, view, sideWindows, operations, run.sheetServices, run.sheetRows};
    FakePlanWindowView planView;
    FakeRoomPalette roomPalette;
    shell::PlanWindow window{run, editor, planView, roomPalette, [] { return 0.0f; }};
    RecordingWindows windows;
    const std::string& Caption() const { return planView.caption; }
    const std::string& FileName() const { return window.planPath; }
};

// Lets the event loop run until done() holds or about two seconds pass.
template <typename Done>
bool ProcessEventsUntil(Done done) {
    for (int i = 0; i < 200 && !done(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return done();
}

}  // namespace shell_test
