#include "platform/check.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
std::atomic<CheckFailure> gMode{CheckFailure::Abort};
}

void SetCheckFailure(CheckFailure mode) { gMode = mode; }

void CheckFailed(const char* expression, const char* file, int line, const std::string& detail) {
    std::string what = std::string(file) + ":" + std::to_string(line) + ": check failed: " + expression;
    if (!detail.empty()) what += " (" + detail + ")";
    std::fprintf(stderr, "%s\n", what.c_str());
    std::fflush(stderr);
    if (gMode == CheckFailure::Raise) throw InternalFault(what);
    std::abort();
}

}  // namespace platform
