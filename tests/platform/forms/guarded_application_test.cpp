// The programs' application object as main makes it, in a process of its own (a process holds one).
#include "platform/forms/guarded_application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>

#include "support/scripted_prompt.h"

namespace {

// The number of ways Qt took the program's arguments for its own options.
int OptionsQtTook() {
    char name[] = "kestrum", style[] = "-stylesheet=/nonexistent.qss", reverse[] = "-reverse",
         plan[] = "/p/-plan.jxz";
    char* argv[] = {name, style, reverse, plan, nullptr};
    testing_support::ScriptedPrompt prompt;
    int taken = 0;
    {
        platform::GuardedApplication application(argv, prompt);
        taken += !application.styleSheet().isEmpty();
        taken += QGuiApplication::layoutDirection() != Qt::LeftToRight;
        taken += QCoreApplication::arguments() != QStringList{"kestrum"};
    }
    taken += argv[1] != style || argv[2] != reverse || argv[3] != plan || argv[4] != nullptr;
    return taken;
}

// Qt sees no argument but the program's name: a chained argument that looks like one of its options
// changes nothing, and the program's own arguments stay in argv for its parser.
TEST(GuardedApplication, QtTakesNoneOfTheProgramsArgumentsAsItsOptions) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No exit handlers: Qt's caches outlive the application object by design.
    EXPECT_EXIT(::_exit(OptionsQtTook()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
