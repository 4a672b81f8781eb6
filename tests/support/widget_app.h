#pragma once
// Windows need a widget application; tests of forms hold one of these (offscreen platform).
#include <QApplication>
#include <memory>

#include "support/leak_check.h"

namespace testing_support {

struct WidgetApp {
    WidgetApp() {
        CheckLeaksWhenTestsEnd();
        if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    }
    int argc = 1;
    char name[16] = "kestrum_forms";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

}  // namespace testing_support
