// kestrum, the plan editor.
#include <QApplication>
#include <string>

#include "platform/check.h"
#include "platform/forms/guarded_application.h"
#include "platform/forms/qt_prompt.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "shell/command_line.h"
#include "shell/editor_run.h"
#include "shell/forms/frame_startup.h"
#include "shell/startup.h"

// The locals are destroyed in reverse order, so the windows go before the run they refer to, and
// the run before the settings and prompt it was given. Keep that order when adding an object.
int main(int argc, char** argv) {
    // A broken invariant ends the event it happened in, with a message, not the run.
    platform::SetCheckFailure(platform::CheckFailure::Raise);
    // The result is dropped on purpose: the editor starts even when no log file can be opened.
    static_cast<void>(platform::StartLogFile(platform::LogFolder()));
    platform::QtPrompt prompt;
    platform::GuardedApplication application(argv, prompt);
    platform::SettingsStore settings;
    shell::EditorRun run(prompt, settings);
    // Qt knows the program's folder only once the application object exists.
    run.app.programFolder = QCoreApplication::applicationDirPath().toStdString();
    shell::FrameStartup windows(run);
    platform::SingleInstance instance(platform::SingleInstance::DefaultFolder());
    const std::string line = shell::JoinArguments(argc, argv);
    const shell::StartOutcome outcome = shell::Main(run, line, windows, instance);
    if (outcome == shell::StartOutcome::Ended) return 0;
    if (outcome == shell::StartOutcome::EndedWithFailure) return 1;
    // Reached only when the start left an editor to run, so the frame can own later messages.
    prompt.SetOwner(&windows.Frame());
    return application.exec();
}
