#pragma once
// Every writer goes through here: a temporary file in the target's folder, flushed and synced, then
// renamed over the target. A failure leaves the old target untouched.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

// Writes through `write` (which returns false on its own failure) and replaces target on success.
Status AtomicSave(const std::filesystem::path& target, const std::function<bool(std::FILE*)>& write);
// Convenience for whole contents held in memory.
Status AtomicSaveBytes(const std::filesystem::path& target, std::string_view bytes);

// Puts a file written and closed elsewhere (a database, say) in place of target by one rename in the
// same folder, and makes the rename durable.
Status ReplaceFile(const std::filesystem::path& written, const std::filesystem::path& target);

// A new, empty, uniquely named file in folder ("<prefix>XXXXXX.tmp"); empty path on failure.
std::filesystem::path MakeTempFile(const std::filesystem::path& folder, std::string_view prefix);

// The whole file, or an error naming it.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform
