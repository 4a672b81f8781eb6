/*
 * Runs the launcher from start to exit. The checks come in order (another copy running, write
 * access, user language), and the first that fails ends the program before a window is made. Those
 * exits return 0 as well, so the exit code does not tell a refusal from a normal end.
 */
#include "launcher/forms/launcher_main.h"

#include <QApplication>
#include <cstdlib>

#include "launcher/forms/launcher_window.h"
#include "launcher/forms/qt_process_starter.h"
#include "launcher/launcher_files.h"
#include "launcher/launcher_start.h"
#include "platform/check.h"
#include "platform/desktop.h"
#include "platform/forms/guarded_application.h"
#include "platform/forms/qt_prompt.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"

namespace launcher {

int LauncherMain(char** argv) {
    platform::SetCheckFailure(platform::CheckFailure::Raise);
    static_cast<void>(platform::StartLogFile(platform::LogFolder()));
    platform::QtPrompt prompt;
    platform::GuardedApplication application(argv, prompt);
    // Qt can give this path only once the application object exists, so it must stay below it.
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();

    // The launcher's own lock beside the editor's: the two run one after the other, never twice each.
    const std::filesystem::path instances = platform::SingleInstance::DefaultFolder();
    // An empty folder is passed on as it is; joining the name to it would give a relative path in
    // the current directory.
    platform::SingleInstance instance(instances.empty() ? instances : instances / "kestmenu");
    // Only this answer stops the start; with any other result of the claim the launcher goes on.
    if (instance.TryClaim() == platform::SingleInstance::Claim::AnotherRuns) {
        instance.RequestRaise();
        return 0;
    }
    if (platform::Status writable = CheckAdminWrite(programFolder); !writable) {
        prompt.Message(writable.error().message, platform::PromptIcon::Error, platform::PromptButtons::Ok,
                       kApplicationTitle);
        const std::filesystem::path help = SetupHelpPage(programFolder);
        std::error_code ec;
        if (std::filesystem::exists(help, ec)) platform::OpenLocalFile(help);
        return 0;
    }
    // getenv gives null for a variable that is not set.
    if (!IsJapaneseUserLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))) {
        prompt.Message(kNotJapaneseMessage, platform::PromptIcon::Error, platform::PromptButtons::Ok,
                       kNotJapaneseTitle);
        return 0;
    }

    platform::SettingsStore settings;
    QtProcessStarter starter;
    // What the window is given is declared above it, so it is destroyed after the window.
    mdiMainForm window({programFolder, starter, prompt, settings});
    instance.SetRaiseHandler([&window] { window.ShowAfterChain(); });
    prompt.SetOwner(&window);
    window.RescueBackupPlan();
    window.showMaximized();
    return application.exec();
}

}  // namespace launcher
