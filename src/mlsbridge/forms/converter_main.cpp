/*
 * Prepares checks and logging, then builds the prompt, the application and the window in that
 * order and runs the event loop.
 */
#include "mlsbridge/forms/converter_main.h"

#include <QApplication>
#include <filesystem>

#include "mlsbridge/fixed_drives.h"
#include "mlsbridge/forms/frm_main.h"
#include "platform/check.h"
#include "platform/forms/guarded_application.h"
#include "platform/forms/qt_prompt.h"
#include "platform/log.h"
#include "platform/user_folders.h"

namespace mlsbridge {

int ConverterMain(char** argv) {
    platform::SetCheckFailure(platform::CheckFailure::Raise);
    // The status is dropped on purpose: the converter starts even without a log file.
    static_cast<void>(platform::StartLogFile(platform::LogFolder()));
    platform::QtPrompt prompt;
    platform::GuardedApplication application(argv, prompt);
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    MountedFixedDrives drives;
    // The window keeps references to prompt and drives, which are declared before it and so
    // outlive it.
    frmMain window({programFolder, platform::HomeFolder(), prompt, drives});
    prompt.SetOwner(&window);
    window.show();
    return application.exec();
}

}  // namespace mlsbridge
