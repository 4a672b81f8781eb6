#pragma once
// What the dialog tests share: typing into a widget as the keyboard does, and
// the pictures of the dialogs against their references under pictures/.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "support/picture_check.h"

namespace shell_testing {

inline void Key(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Each character as a key press with its text.
inline void Type(QWidget* w, const QString& text) {
    for (const QChar c : text)
        Key(w, c.unicode() >= 'a' && c.unicode() <= 'z' ? c.toUpper().unicode() : c.unicode(), c);
}

// The tolerance leaves room for differences of font rendering in the texts.
inline ::testing::AssertionResult MatchesPicture(QWidget& widget, const std::string& name) {
    return testing_support::MatchesPicture(widget.grab().toImage(), "shell/forms/pictures/" + name, {16, 8});
}

}  // namespace shell_testing
