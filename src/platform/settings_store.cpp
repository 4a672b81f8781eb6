#include "platform/settings_store.h"

#include <cstdlib>
#include <system_error>

#include "platform/ini_file.h"

namespace platform {
namespace {

std::string GroupName(std::string_view app, std::string_view section) {
    return std::string(app) + "\\" + std::string(section);
}

}  // namespace

std::filesystem::path SettingsStore::DefaultFile() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = std::filesystem::temp_directory_path();
    return base / "kestrum" / "settings.ini";
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

std::string SettingsStore::Get(std::string_view app, std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return IniGet(file_, GroupName(app, section), key, fallback);
}

Status SettingsStore::Save(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    return IniSet(file_, GroupName(app, section), key, std::string(value));
}

Status SettingsStore::Delete(std::string_view app, std::string_view section, std::string_view key) {
    return IniSet(file_, GroupName(app, section), key, std::nullopt);
}

Status SettingsStore::DeleteSection(std::string_view app, std::string_view section) {
    return IniDeleteSection(file_, GroupName(app, section));
}

}  // namespace platform
