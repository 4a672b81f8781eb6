#pragma once
// The run-time error of an operation that its caller traps: a 16-bit table that cannot grow, a 32-bit
// coordinate out of range, a stored count beyond its array, a division by zero. The procedure that traps it
// turns it into its failure value or a Status and lets nothing else out; what no procedure traps stops at
// the command boundary (editor/commands/command_boundary.h), which puts the plan back. It is neither a broken
// invariant (KEST_CHECK) nor a file's damage (a reader's Error), and no catch takes those for it.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// The run-time error numbers a caller may report.
enum class RunTimeCode : int32_t { Overflow = 6, Subscript = 9, Division = 11 };

class RunTimeError : public std::runtime_error {
  public:
    RunTimeError(RunTimeCode code, const std::string& what) : std::runtime_error(what), code_(code) {}
    RunTimeCode code() const { return code_; }

  private:
    RunTimeCode code_;
};

// A 16-bit table or count that would pass 32767.
[[noreturn]] inline void ThrowTableFull(const std::string& what) {
    throw RunTimeError(RunTimeCode::Overflow, what);
}

}  // namespace platform
