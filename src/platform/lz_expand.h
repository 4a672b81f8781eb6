#pragma once
// Expansion of LZ-compressed (SZDD) files, as made by the Windows "compress" tool.
#include <cstdint>
#include <filesystem>

#include "platform/capped_file.h"

namespace platform {

// Error codes, negative as the Windows LZ functions report them.
inline constexpr int32_t kLzBadInHandle = -1;
inline constexpr int32_t kLzBadOutHandle = -2;
inline constexpr int32_t kLzRead = -3;
inline constexpr int32_t kLzWrite = -4;
inline constexpr int32_t kLzGlobalAlloc = -5;
inline constexpr int32_t kLzBadValue = -7;
inline constexpr int32_t kLzUnknownAlg = -8;

// Expands an SZDD source into target, or copies any other file unchanged. Returns the target's
// length, or a negative LzError; on failure no target is left behind. An expansion whose stated size
// exceeds maxBytes (a plan file's cap unless told otherwise: compressed files are plans) is refused
// with kLzBadValue, and the log says so.
int64_t LzCopy(const std::filesystem::path& source, const std::filesystem::path& target,
               int64_t maxBytes = static_cast<int64_t>(kPlanFileCap.bytes));

}  // namespace platform
