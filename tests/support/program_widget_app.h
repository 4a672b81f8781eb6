#pragma once
// One widget application for a whole test program, made before its first test (or at the first App())
// and given back when its tests end, inside main: windows of several tests share it.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "support/leak_check.h"

namespace testing_support {

class ProgramWidgetApp final : public ::testing::Environment {
  public:
    // Registered as a global test environment, which then owns it.
    static ProgramWidgetApp& Register(const char* programName) {
        auto* made = new ProgramWidgetApp(programName);
        ::testing::AddGlobalTestEnvironment(made);
        return *made;
    }
    void SetUp() override { App(); }
    void TearDown() override { app_.reset(); }
    QApplication& App() {
        CheckLeaksWhenTestsEnd();
        if (!app_) app_ = std::make_unique<QApplication>(argc_, argv_);
        return *app_;
    }

  private:
    explicit ProgramWidgetApp(const char* programName) : name_(programName) {}
    int argc_ = 1;
    std::string name_;
    char* argv_[2] = {name_.data(), nullptr};
    std::unique_ptr<QApplication> app_;
};

}  // namespace testing_support
