#pragma once
// What the dialog tests share: typing into a widget as the keyboard does, and
// pictures of the dialogs saved under the build folder for a look.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>
#include <string>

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

inline void SavePicture(QWidget& widget, const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(KEST_PROGRAM_FOLDER).parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    widget.grab().save(QString::fromStdString((folder / name).string()));
}

}  // namespace shell_testing
