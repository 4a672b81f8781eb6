/*
 * Failed checks consult one atomic mode shared by the process, which decides whether CheckFailed
 * throws or aborts once the message is logged.
 */
#include "platform/check.h"

#include <atomic>
#include <cstdlib>

#include "platform/log.h"
#include "platform/prompt.h"

namespace platform {

namespace {
std::atomic<CheckFailure> gMode{CheckFailure::Abort};
}

void SetCheckFailure(CheckFailure mode) {
    gMode = mode;
}

// exchange sets the new mode and fetches the old in one step; nested scopes restore in reverse
// order.
ScopedCheckFailure::ScopedCheckFailure(CheckFailure mode) : saved_(gMode.exchange(mode)) {}
ScopedCheckFailure::~ScopedCheckFailure() {
    gMode = saved_;
}

void CheckFailed(const char* expression, const char* file, int line, const std::string& detail) {
    // Yields for example "a.cpp:12: check failed: n > 0 (n is 0)".
    std::string what = std::string(file) + ":" + std::to_string(line) + ": check failed: " + expression;
    if (!detail.empty()) what += " (" + detail + ")";
    Log(LogCategory(), LogLevel::Critical, what);
    if (gMode == CheckFailure::Raise) throw InternalFault(what);
    std::abort();
}

void ReportInternalFault(Prompt& prompt, const InternalFault& fault) {
    prompt.MessageWithDetail("内部エラーが発生したため、操作を中止しました。", fault.what(),
                             PromptIcon::Error);
}

}  // namespace platform
