/*
 * Runs the wait panel by polling: the operation calls WaitShow, reports values through
 * WaitSetValue and ends with WaitHide, while a stop request only sets the shared WaitCancel flag.
 */
#include "sheet/editor/sheet_wait.h"

#include <algorithm>
#include <cmath>

namespace sheet_editor {

void WaitMessage(SheetWindow& w, const std::string& text) {
    w.view.SetWaitMessage(text);
}

void WaitShow(SheetWindow& w) {
    // Cleared before events are let through, or a stop asked for during them would be lost.
    w.state.job.WaitCancel = false;
    w.view.SetBusy(true);
    w.view.SetWaitPercent(0);
    w.view.ShowWaitPanel(true);
    w.view.LetEventsThrough();
}

void WaitHide(SheetWindow& w) {
    w.view.ShowWaitPanel(false);
    w.view.SetBusy(false);
}

void WaitMax(SheetWindow& w, int16_t max) {
    w.state.job.WaitMaxValue = max;
}

platform::Status WaitSetValue(SheetWindow& w, int16_t value) {
    const int16_t max = w.state.job.WaitMaxValue;
    // No maximum shows nothing done rather than dividing by it.
    const double percent = max == 0 ? 0.0 : std::floor(static_cast<double>(value) / max * 100);
    w.view.SetWaitPercent(static_cast<int16_t>(std::clamp(percent, -32768.0, 32767.0)));
    // Tested before events run, so a stop asked for during this call's events is reported by the
    // next call.
    if (w.state.job.WaitCancel) {
        platform::Error stopped{"stopped by the user"};
        stopped.code = kWaitStopped;
        return stopped;
    }
    w.view.LetEventsThrough();
    return {};
}

void WaitStopRequest(SheetWindow& w) {
    if (w.state.job.WaitCancel) return;
    // Set first, so a repeated request arriving while events run returns at once.
    w.state.job.WaitCancel = true;
    w.view.SetWaitMessage(std::string(kStopping));
    w.view.LetEventsThrough();
}

}  // namespace sheet_editor
