#pragma once
// Per-user settings in place of the registry: application / section / key strings, kept in one
// ini-format file under the user's config folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

class SettingsStore {
  public:
    // The store of this user: $XDG_CONFIG_HOME (or ~/.config) / kestrum / settings.ini; empty when the
    // user has no home folder, and then every setting reads as its fallback and no change is kept.
    static std::filesystem::path DefaultFile();
    explicit SettingsStore(std::filesystem::path file = DefaultFile());

    std::string Get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view fallback) const;
    Status Save(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
    Status Delete(std::string_view app, std::string_view section, std::string_view key);

    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
};

}  // namespace platform
