#pragma once
#include <QApplication>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "shell/forms/zumen_form.h"

namespace shell_forms_test {

// The application of the test program, made before the first test and ended after the last, while
// the library's own globals still live.
QApplication& App();

// A base that makes the application before any member widget.
struct WithApp {
    WithApp() { App(); }
};

inline std::string Key(const QAction* action) {
    return action->objectName().toStdString();
}

// The keys of the buttons handed to the dispatch.
struct DispatchLog {
    explicit DispatchLog(shell::ZumenForm& zumen) {
        QObject::connect(&zumen, &shell::ZumenForm::ButtonClick, &zumen,
                         [this](QAction* button) { keys.push_back(Key(button)); });
    }
    std::vector<std::string> keys;
};

}  // namespace shell_forms_test
