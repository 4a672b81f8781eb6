/*
 * Sets the process up in a fixed order and runs the dialog modally: check failures and the log
 * come first, then the prompt, the application object that uses it, and the dialog. The exit code
 * is 1 when no dialog could be made and 0 however the dialog was closed.
 */
#include "roomroster/forms/roster_main.h"

#include <QApplication>
#include <filesystem>
#include <memory>

#include "platform/check.h"
#include "platform/forms/guarded_application.h"
#include "platform/forms/qt_prompt.h"
#include "platform/log.h"
#include "roomroster/forms/frm_roomroster.h"

namespace roomroster {

int RosterMain(char** argv) {
    platform::SetCheckFailure(platform::CheckFailure::Raise);
    static_cast<void>(platform::StartLogFile(platform::LogFolder()));
    platform::QtPrompt prompt;
    platform::GuardedApplication application(argv, prompt);
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    std::unique_ptr<frmroomroster> dialog = frmroomroster::Create(programFolder, prompt);
    if (!dialog) return 1;
    // The prompt has to exist before the dialog, so it learns its owner only here.
    prompt.SetOwner(dialog.get());
    dialog->exec();
    return 0;
}

}  // namespace roomroster
