#pragma once
// The windows of start-up: the frame and the plan window, as the start sequence asks for them.
#include <filesystem>
#include <memory>

#include "shell/editor_run.h"
#include "shell/forms/mdi_main_form.h"
#include "shell/forms/plan_window_host.h"
#include "shell/forms/progress_dlg.h"
#include "shell/forms/work_form.h"
#include "shell/startup_windows.h"

namespace shell {

class FrameStartup : public StartupWindows {
  public:
    explicit FrameStartup(EditorRun& run);
    // The plan window's commands go before the frame destroys the window they work on.
    ~FrameStartup() override;
    FrameStartup(const FrameStartup&) = delete;
    FrameStartup& operator=(const FrameStartup&) = delete;

    mdiMainForm& Frame() { return frame_; }
    ZumenForm* PlanWindow() const { return frame_.PlanWindow(); }
    // The plan window's commands and editor, once the window is loaded.
    PlanWindowHost* Host() const { return host_.get(); }

    void SetApplicationTitle(std::string_view title) override;
    void LoadPlanWindow() override;
    void SetupStartMenus(const CommandLine& commandLine) override;
    void ShowPlanWindow() override;
    std::string PlanFileName() const override;
    void SetPlanFileName(const std::string& path) override;
    void SetPlanCaption(const std::string& caption) override;
    void OpenPlan(const std::string& path) override;
    void FitView() override;
    void RaiseFrame() override;
    void LoadWorkForm(bool shown) override;
    void OpenRequested(const std::filesystem::path& path) override;
    void ShowProgress(const std::string& message, int32_t max) override;
    void SetProgress(const std::string& message, int32_t value) override;
    void CloseProgress() override;
    shell::PlanWindow* LoadedPlanWindow() override { return host_ ? &host_->Window() : nullptr; }
    ProgressDlg* Progress() const { return progress_.get(); }
    WorkForm* Work() const { return work_.get(); }

  private:
    EditorRun& run_;
    mdiMainForm frame_;
    std::unique_ptr<PlanWindowHost> host_;
    std::unique_ptr<WorkForm> work_;
    std::unique_ptr<ProgressDlg> progress_;
};

}  // namespace shell
