/*
 * Shows one WaitForm during a long build: Open creates it or reuses the open one with a new
 * message and maximum, and SetValue does nothing without it.
 */
#include "shell/forms/plan_wait_window.h"

#include <QApplication>
#include <QString>

namespace shell {

void PlanWaitWindow::Open(std::string_view message, int32_t maximum) {
    if (!form_) form_ = std::make_unique<WaitForm>(owner_);
    form_->SetMessage(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    form_->SetMax(maximum);
    form_->show();
    // Lets the window paint before the caller's work keeps the event loop waiting.
    QApplication::processEvents();
}

void PlanWaitWindow::SetValue(int16_t value) {
    if (form_) form_->SetValue(value);
}

}  // namespace shell
