#pragma once
// What start-up asks of the editor's windows. The frame and the plan window implement it; tests use a
// recording fake.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "shell/command_line.h"

namespace shell {

struct PlanWindow;

class StartupWindows {
  public:
    virtual ~StartupWindows() = default;

    virtual void SetApplicationTitle(std::string_view title) = 0;
    // The plan window, made but not shown yet.
    virtual void LoadPlanWindow() = 0;
    // Hides what this edition does not offer and lays out the toolbar; the switches add debug items.
    virtual void SetupStartMenus(const CommandLine& commandLine) = 0;
    // Shows the frame with the plan window, puts the room ribbon down and lets redraws through.
    virtual void ShowPlanWindow() = 0;
    // The current plan path of the plan window ("" for a plan never saved) and its caption.
    virtual std::string PlanFileName() const = 0;
    virtual void SetPlanFileName(const std::string& path) = 0;
    virtual void SetPlanCaption(const std::string& caption) = 0;
    // Opens a plan with the plan window's open command, given the path and no prefix (CmdOpenFile).
    virtual void OpenPlan(const std::string& path) = 0;
    // Fits the plan view to the plan of the current floor.
    virtual void FitView() = 0;
    // A later copy asked for the frame.
    virtual void RaiseFrame() = 0;
    // The hidden work window, shown when asked (the debug switch).
    virtual void LoadWorkForm(bool shown) { static_cast<void>(shown); }
    // The progress window of the batch export, shown without blocking, and gone again.
    virtual void ShowProgress(const std::string& message, int32_t max) {
        static_cast<void>(message);
        static_cast<void>(max);
    }
    virtual void SetProgress(const std::string& message, int32_t value) {
        static_cast<void>(message);
        static_cast<void>(value);
    }
    virtual void CloseProgress() {}
    // The plan window's commands once it is loaded; none before.
    virtual PlanWindow* LoadedPlanWindow() { return nullptr; }
    // Another program of the user's asked this copy to open a plan.
    virtual void OpenRequested(const std::filesystem::path&) {}
};

}  // namespace shell
