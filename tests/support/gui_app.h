#pragma once
// Fonts and images need a GUI application; tests that draw hold one of these (offscreen platform).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "support/leak_check.h"

namespace testing_support {

struct GuiApp {
    GuiApp() {
        CheckLeaksWhenTestsEnd();
        if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
    }
    int argc = 1;
    char name[16] = "kestrum_test";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
};

// One application for the rest of the test program, given back when the tests end, inside main: torn down
// by the exit handlers it would clear Qt's font caches after the thread storage they live in has gone.
inline void ProcessGuiApp() {
    static GuiApp* app = [] {
        auto* made = new GuiApp;
        struct Release : ::testing::EmptyTestEventListener {
            explicit Release(GuiApp* a) : app(a) {}
            void OnTestProgramEnd(const ::testing::UnitTest&) override { app->app.reset(); }
            GuiApp* app;
        };
        ::testing::UnitTest::GetInstance()->listeners().Append(new Release(made));
        return made;
    }();
    static_cast<void>(app);
}

}  // namespace testing_support
