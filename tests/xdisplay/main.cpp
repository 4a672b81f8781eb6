// The tests that need a real X display: what reaches the screen, which the offscreen platform paints
// only on request and so cannot show. The application is made as the program makes it, under a
// Japanese locale.
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/forms/guarded_application.h"
#include "support/scripted_prompt.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    testing_support::ScriptedPrompt prompt;
    platform::GuardedApplication application(argv, prompt);
    return RUN_ALL_TESTS();
}
