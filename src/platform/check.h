#pragma once
// Invariant checks that stay on in Release. A broken invariant is a program fault, never a file
// error: it is logged, then the run aborts (tests, tools) or, in the programs, raises InternalFault,
// which only the top of an event handler catches to report an internal error (GuardedApplication).
// Nothing else catches it: a reader that met one has not met a damaged file.
#include <stdexcept>
#include <string>

namespace platform {

class Prompt;

class InternalFault : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

enum class CheckFailure { Abort, Raise };

// The programs choose Raise once at start-up; everything else keeps Abort.
void SetCheckFailure(CheckFailure mode);

// Sets the mode for a scope, for tests of what a program does with a fault.
class ScopedCheckFailure {
  public:
    explicit ScopedCheckFailure(CheckFailure mode);
    ~ScopedCheckFailure();
    ScopedCheckFailure(const ScopedCheckFailure&) = delete;
    ScopedCheckFailure& operator=(const ScopedCheckFailure&) = delete;

  private:
    CheckFailure saved_;
};

[[noreturn]] void CheckFailed(const char* expression, const char* file, int line, const std::string& detail);

// Tells the user that an operation was stopped by a fault of the program, the fault as the detail.
void ReportInternalFault(Prompt& prompt, const InternalFault& fault);

}  // namespace platform

#define KEST_CHECK(condition)           \
    ((condition) ? static_cast<void>(0) \
                 : ::platform::CheckFailed(#condition, __FILE__, __LINE__, std::string()))
#define KEST_CHECK_MSG(condition, detail) \
    ((condition) ? static_cast<void>(0) : ::platform::CheckFailed(#condition, __FILE__, __LINE__, (detail)))
