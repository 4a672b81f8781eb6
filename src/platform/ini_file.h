#pragma once
// Private profile strings (ini files) with the Windows semantics the settings rely on: section and key
// names without regard to case, values trimmed and unquoted, CP932 and CRLF on disk. Every call reads
// the file afresh, so a change by another program is seen at once.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace platform {

// One reading of an ini file, for callers that look up many keys at once.
class IniSnapshot {
  public:
    explicit IniSnapshot(const std::filesystem::path& file);
    // As IniGetRaw, from the file as it was read.
    std::optional<std::string> GetRaw(std::string_view section, std::string_view key) const;

  private:
    std::vector<std::string> lines_;
};

// The value of key in section, as the CP932 bytes on disk; empty optional when the file, section or
// key is missing. Section and key are UTF-8.
std::optional<std::string> IniGetRaw(const std::filesystem::path& file, std::string_view section,
                                     std::string_view key);
// The same converted to UTF-8, or the default when missing.
std::string IniGet(const std::filesystem::path& file, std::string_view section, std::string_view key,
                   std::string_view fallback);
// The keys of a section in file order (UTF-8).
std::vector<std::string> IniKeys(const std::filesystem::path& file, std::string_view section);

// Sets a key (creating file and section when needed); an empty optional deletes the key.
Status IniSet(const std::filesystem::path& file, std::string_view section, std::string_view key,
              const std::optional<std::string>& value);
// Removes a section with all its keys.
Status IniDeleteSection(const std::filesystem::path& file, std::string_view section);
// Replaces the contents of a section with the given key/value pairs.
Status IniWriteSection(const std::filesystem::path& file, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace platform
