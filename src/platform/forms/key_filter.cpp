/*
 * Turns a key press on the watched object into one character code, asks the rule about it, and
 * swallows the event unless the rule accepts it.
 */
#include "platform/forms/key_filter.h"

#include <QApplication>
#include <QKeyEvent>

namespace platform {

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    char32_t c = 0;
    // Backspace and both Enter keys get fixed codes, 8 and 13, before the event's own text is
    // looked at.
    if (key->key() == Qt::Key_Backspace)
        c = 8;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        c = 13;
    else if (!key->text().isEmpty())
        c = key->text().toUcs4().front();
    else
        return false;
    switch (rule_(c)) {
        case KeyAction::Accept:
            return false;
        case KeyAction::Discard:
            return true;
        case KeyAction::DiscardWithBeep:
            QApplication::beep();
            return true;
    }
    return true;
}

void FilterKeys(QObject* box, std::function<KeyAction(char32_t)> rule) {
    // The box is the filter's parent, so the filter is deleted with it.
    box->installEventFilter(new KeyFilter(std::move(rule), box));
}

}  // namespace platform
