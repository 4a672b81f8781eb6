#pragma once
// Files read whole only up to a cap per format, so that a file of unknown origin cannot make a reader
// allocate without bound. The caps lie far above any real file of the format.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace platform {

struct FileCap {
    std::string_view format;  // as the refusal names it
    std::uintmax_t bytes;
};

inline constexpr std::uintmax_t kMebibyte = std::uintmax_t{1} << 20;

// Plans are tens of kilobytes, a few megabytes with the pixels of pictures kept in them; a compressed
// plan expands no further.
inline constexpr FileCap kPlanFileCap{"plan file", 256 * kMebibyte};
// Sheet, part and symbol files are lines of text without pixels.
inline constexpr FileCap kSheetFileCap{"sheet file", 64 * kMebibyte};
// Ini files of settings and catalogues, the per-user settings store among them.
inline constexpr FileCap kIniFileCap{"ini file", 8 * kMebibyte};

// The refusal of a file larger than its cap: a Limit error naming the file, its size and the cap.
Error TooLargeFile(const std::filesystem::path& path, std::uintmax_t size, const FileCap& cap);

// The whole file; an Access error when it cannot be opened or read, TooLargeFile when it holds more than
// the cap (a file that grows while it is read included).
Result<std::string> ReadCappedFile(const std::filesystem::path& path, const FileCap& cap);

}  // namespace platform
