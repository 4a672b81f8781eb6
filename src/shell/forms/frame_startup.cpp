#include "shell/forms/frame_startup.h"

#include <QApplication>
#include <QCoreApplication>

#include "editor/commands/command_boundary.h"
#include "editor/commands/mitumori_watch.h"
#include "shell/file_commands.h"
#include "shell/forms/menu_layout.h"
#include "shell/mode_palette.h"
#include "shell/open_request.h"
#include "shell/plugged_commands.h"

namespace shell {

FrameStartup::FrameStartup(EditorRun& run) : run_(run), frame_(run.app.programFolder) {
    frame_.waitMitumoriExit = [&run] { editor::WaitMitumoriExit(run.mitumori); };
}

FrameStartup::~FrameStartup() {
    // The window's unload hook resets host_; once this object is being destroyed that member may be
    // gone when the frame destroys the window, so the hook is dropped and the host goes here.
    if (ZumenForm* zumen = PlanWindow()) zumen->SetUnloadHook({});
    host_.reset();
}

void FrameStartup::SetApplicationTitle(std::string_view title) {
    QCoreApplication::setApplicationName(
        QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
}

void FrameStartup::LoadPlanWindow() {
    auto* zumen = new ZumenForm;
    frame_.SetPlanWindow(zumen);
    host_ = std::make_unique<PlanWindowHost>(run_, *zumen, &frame_);
    // The window goes with its sub-window when that closes, before the frame and this object go.
    zumen->SetUnloadHook([this] { host_.reset(); });
}

void FrameStartup::SetupStartMenus(const CommandLine& commandLine) {
    shell::SetupStartMenus(*PlanWindow(), commandLine, run_.app);
    // The layout adds buttons (the picture export's among them): each takes its subsystem's state too.
    ApplyPluggedCommands(host_->Window());
}

void FrameStartup::ShowPlanWindow() {
    frame_.showMaximized();
    frame_.ShowPlanWindow();
    frame_.Ribbon(kRibbonRoom)->setChecked(true);
    host_->Editor().view.gDrawLevel() = 0;
}

std::string FrameStartup::PlanFileName() const {
    return host_->Window().planPath;
}

void FrameStartup::SetPlanFileName(const std::string& path) {
    host_->Window().planPath = path;
}

void FrameStartup::SetPlanCaption(const std::string& caption) {
    PlanWindow()->setWindowTitle(QString::fromStdString(caption));
}

void FrameStartup::OpenPlan(const std::string& path) {
    CmdOpenFile(host_->Window(), path);
}

void FrameStartup::FitView() {
    host_->Window().view.CmdDispFit();
}

void FrameStartup::RaiseFrame() {
    frame_.RaiseFrame();
}

void FrameStartup::LoadWorkForm(bool shown) {
    work_ = std::make_unique<WorkForm>();
    if (shown) work_->show();
}

// The frame and its docked palettes are always shown; only an application-modal dialog makes the
// editor busy.
void FrameStartup::OpenRequested(const std::filesystem::path& path) {
    if (!host_) return;
    OpenRequestHost request{run_.app.prompt, [] { return QApplication::activeModalWidget() != nullptr; },
                            [this](const std::filesystem::path& plan) {
                                if (host_)
                                    editor::RunUserCommand(host_->Editor(), "Label1_Change", [&] {
                                        CmdOpenFileByName(host_->Window(), plan.string());
                                    });
                            }};
    Label1_Change(request, path);
}

// The batch shows its progress without blocking: events are let through after every change.
void FrameStartup::ShowProgress(const std::string& message, int32_t max) {
    progress_ = std::make_unique<ProgressDlg>();
    progress_->SetMsg(QString::fromStdString(message));
    progress_->SetMax(max);
    progress_->SetValue(0);
    progress_->show();
    QCoreApplication::processEvents();
}

void FrameStartup::SetProgress(const std::string& message, int32_t value) {
    if (!progress_) return;
    progress_->SetMsg(QString::fromStdString(message));
    progress_->SetValue(value);
    QCoreApplication::processEvents();
}

void FrameStartup::CloseProgress() {
    progress_.reset();
}

}  // namespace shell
