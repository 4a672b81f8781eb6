#pragma once
// The widget application of the test program, made before the first test and ended after the last.
#include <QApplication>

namespace threed_forms_test {

QApplication& App();

}  // namespace threed_forms_test
