#include "forms_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/leak_check.h"

namespace shell_forms_test {
namespace {

int argc = 1;
char name[] = "shell_forms_tests";
char* argv[] = {name, nullptr};
std::unique_ptr<QApplication> application;

class ApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { App(); }
    void TearDown() override { application.reset(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

QApplication& App() {
    testing_support::CheckLeaksWhenTestsEnd();
    if (!application) application = std::make_unique<QApplication>(argc, argv);
    return *application;
}

}  // namespace shell_forms_test
