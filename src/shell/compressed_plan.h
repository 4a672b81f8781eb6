#pragma once
// A plan named on the command line as an LZ-compressed file (".jx_") is expanded before it opens.
#include <filesystem>
#include <string>

#include "platform/prompt.h"

namespace shell {

enum class Expansion {
    NotCompressed,
    Expanded,         // the start path now names the expanded ".jxz"
    ExpandedUnnamed,  // the user kept an existing ".jxz": the expansion opens as a new, unnamed plan
    Failed,           // the user was told; start-up ends
};

struct CompressedPlan {
    Expansion outcome = Expansion::NotCompressed;
    // The expansion to read when it opens unnamed; the caller removes it after reading.
    std::filesystem::path unnamedSource;
};

// Expands startPlanPath when it ends in ".jx_" (any letter case) into a temporary file beside it, then
// gives it the name with a final "z". An existing file of that name is replaced only when the user
// agrees. The compressed file stays; a failure leaves no file behind.
CompressedPlan ExpandCompressedPlan(platform::Prompt& prompt, std::string& startPlanPath);

}  // namespace shell
