/*
 * Runs one program and keeps the launcher's event loop turning until it ends. RunAndWait lends its
 * local QProcess to the object through running_, which is set only while the wait lasts, so
 * TerminateRunning does nothing before or after it.
 */
#include "launcher/forms/qt_process_starter.h"

#include <QEventLoop>

namespace launcher {

bool QtProcessStarter::RunAndWait(const fs::path& program, const std::vector<std::string>& arguments) {
    QProcess process;
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    process.setProgram(QString::fromStdString(program.string()));
    process.setArguments(args);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop wait;
    QObject::connect(&process, &QProcess::finished, &wait, &QEventLoop::quit);
    // An error while the program still runs must not end the wait.
    QObject::connect(&process, &QProcess::errorOccurred, &wait, [&wait, &process](QProcess::ProcessError) {
        if (process.state() == QProcess::NotRunning) wait.quit();
    });
    process.start();
    if (!process.waitForStarted(-1)) return false;
    running_ = &process;
    // A quit sent before exec is lost, so a program already over skips the loop.
    if (process.state() != QProcess::NotRunning) wait.exec();
    running_ = nullptr;
    return true;
}

void QtProcessStarter::TerminateRunning() {
    if (running_) running_->terminate();
}

}  // namespace launcher
