/*
 * Runs an external program while the editor's windows are hidden, then restores their earlier
 * visibility. Nothing is hidden until the start has succeeded, so a failed start needs no
 * restoring.
 */
#include "peers/forms/loan_calc.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <utility>

namespace peers {

void ExecLoanCalc(platform::Prompt& prompt, const std::filesystem::path& programFolder,
                  const std::vector<std::string>& arguments, const std::vector<QWidget*>& windows,
                  QWidget* planWindow) {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    QProcess process;
    process.start(QString::fromStdString((programFolder / "Sundal").string()), args);
    if (!process.waitForStarted()) {
        prompt.Message(process.errorString().toStdString(), platform::PromptIcon::Error);
        return;
    }
    // Events handled during the wait may delete a window; its QPointer then turns null and the
    // window is skipped below.
    std::vector<std::pair<QPointer<QWidget>, bool>> shown;
    for (QWidget* window : windows)
        if (window && window != planWindow) {
            // Recorded before hiding, so a window that was already hidden stays hidden afterwards.
            shown.emplace_back(window, window->isVisible());
            window->hide();
        }
    QPointer<QWidget> plan = planWindow;
    const bool planShown = plan && plan->isVisible();
    if (plan) plan->hide();
    // Only the process's end ends the wait: a program that shows no window cannot hold the editor.
    while (!process.waitForFinished(10)) {
        QCoreApplication::processEvents();
        // waitForFinished also returns false for a process that has already ended, as it may
        // during processEvents; without this test the loop would not stop.
        if (process.state() == QProcess::NotRunning) break;
    }
    if (plan && planShown) plan->show();
    for (const auto& [window, visible] : shown)
        if (window) window->setVisible(visible);
}

}  // namespace peers
