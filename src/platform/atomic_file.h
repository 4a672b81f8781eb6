#pragma once
// Every writer goes through here: a temporary file in the target's folder, flushed and synced, then
// renamed over the target. A failure leaves the old target untouched.
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

// Writes through `write` (which returns false on its own failure) and replaces target on success. The
// new file has the mode of the regular file it replaces, else the mode a new file of the process gets.
Status AtomicSave(const std::filesystem::path& target, const std::function<bool(std::FILE*)>& write);
// Convenience for whole contents held in memory.
Status AtomicSaveBytes(const std::filesystem::path& target, std::string_view bytes);

// Puts a file written and closed elsewhere (a database, say) in place of target by one rename in the
// same folder, with the target's mode as AtomicSave gives it, and makes the rename durable.
Status ReplaceFile(const std::filesystem::path& written, const std::filesystem::path& target);

// Renames from to `to` in one step that never replaces what is at `to`, even when it appeared only
// after the caller looked: an error says why otherwise (an existing name, or a file system that
// cannot promise it).
Status RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The permission bits of the regular file at target (a symlink there is not followed), else
// 0666 less the umask.
mode_t ReplacementMode(const std::filesystem::path& target);

// The permission bits a file the process creates takes: 0666 less the umask.
mode_t NewFileMode();

// A new, empty, uniquely named file in folder ("<prefix>XXXXXX.tmp"); empty path on failure.
std::filesystem::path MakeTempFile(const std::filesystem::path& folder, std::string_view prefix);

// The whole file, or an error naming it.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform
