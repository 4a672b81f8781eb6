#pragma once
// Invariant checks that stay on in Release. A broken invariant is a program fault, never a file
// error: it is logged, then the run aborts (tests, tools) or, in the programs, raises InternalFault,
// which only the top of an event handler catches to report an internal error.
#include <stdexcept>
#include <string>

namespace platform {

class InternalFault : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

enum class CheckFailure { Abort, Raise };

// The programs choose Raise once at start-up; everything else keeps Abort.
void SetCheckFailure(CheckFailure mode);

[[noreturn]] void CheckFailed(const char* expression, const char* file, int line, const std::string& detail);

}  // namespace platform

#define KEST_CHECK(condition)                                                                    \
    ((condition) ? static_cast<void>(0)                                                          \
                 : ::platform::CheckFailed(#condition, __FILE__, __LINE__, std::string()))
#define KEST_CHECK_MSG(condition, detail)                                                        \
    ((condition) ? static_cast<void>(0) : ::platform::CheckFailed(#condition, __FILE__, __LINE__, (detail)))
