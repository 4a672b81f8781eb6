/*
 * Registers the test program's widget application during static initialisation and hands its
 * QApplication to the form tests.
 */
#include "forms_app.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/program_widget_app.h"

namespace threed_forms_test {
namespace {

testing_support::ProgramWidgetApp& application =
    testing_support::ProgramWidgetApp::Register("threed_build_forms_tests");

}  // namespace

QApplication& App() {
    return application.App();
}

}  // namespace threed_forms_test
