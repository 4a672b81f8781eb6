/*
 * Registers the test program's application during static initialisation and hands that same
 * instance to whoever asks for it.
 */
#include "forms_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/program_widget_app.h"

namespace shell_forms_test {
namespace {

testing_support::ProgramWidgetApp& application =
    testing_support::ProgramWidgetApp::Register("shell_forms_tests");

}  // namespace

QApplication& App() {
    return application.App();
}

}  // namespace shell_forms_test
