#pragma once
// A program folder for start-up tests and a recording double of the start-up windows.
#include <QCoreApplication>
#include <QThread>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "shell/startup.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace shell_test {

// Reading a plan measures texts, and the single-instance socket runs on the event loop.
inline void GuiApp() {
    static testing_support::GuiApp app;
}

class RecordingWindows : public shell::StartupWindows {
  public:
    void SetApplicationTitle(std::string_view title) override {
        calls.push_back("title " + std::string(title));
    }
    void LoadPlanWindow() override { calls.push_back("load"); }
    void SetupStartMenus(const shell::CommandLine&) override { calls.push_back("menus"); }
    void ShowPlanWindow() override { calls.push_back("show"); }
    std::string PlanFileName() const override { return fileName; }
    void SetPlanFileName(const std::string& path) override { fileName = path; }
    void SetPlanCaption(const std::string& text) override { caption = text; }
    void FitView() override { calls.push_back("fit"); }
    void RaiseFrame() override { ++raised; }

    std::vector<std::string> calls;
    std::string fileName = "(unset)";
    std::string caption = "(unset)";
    int raised = 0;
};

// A program folder laid out as the package lays it out: heimen.ini naming the data folder, whose own
// heimen.ini holds the drawing defaults, and an engine database.
struct ProgramFolder {
    ProgramFolder() : settings(dir / "settings.ini"), run(prompt, settings) {
        testing_support::WriteFile(dir / "heimen.ini", "[Program]\r\nDATA=data\r\nTEXT=texture\r\n");
        testing_support::WriteFile(dir / "data" / "Heimen.ini", "[Default]\r\nKabeatu=125\r\n");
        testing_support::WriteFile(dir / "data" / "jx_Engine3.mfl", "");
        run.app.programFolder = dir.path();
    }
    shell::StartOutcome Start(const std::string& line) {
        platform::SingleInstance instance(dir / "instance");
        return shell::Main(run, line, windows, instance);
    }

    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    shell::EditorRun run;
    RecordingWindows windows;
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
