#pragma once
// A sanitized test program checks for leaks when its tests end, inside main, while the threads Qt
// started sit idle: run by the exit handlers, the check's tracer has crashed on threads that were
// ending, failing a program whose every test passed. The check runs once; the exit handlers then skip it.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

inline void CheckLeaksWhenTestsEnd() {
#if defined(__SANITIZE_ADDRESS__)
    static const bool registered = [] {
        struct Check : ::testing::EmptyTestEventListener {
            void OnTestProgramEnd(const ::testing::UnitTest&) override { __lsan_do_leak_check(); }
        };
        ::testing::UnitTest::GetInstance()->listeners().Append(new Check);
        return true;
    }();
    static_cast<void>(registered);
#endif
}

}  // namespace testing_support
