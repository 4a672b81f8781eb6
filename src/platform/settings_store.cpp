/*
 * Stores settings as keys of one ini file, in groups named after application and section together.
 * The object holds only the file's path: a read goes through IniGet and a change through IniSet
 * each time. With an empty path, Save and Delete return an Access error before touching the disk.
 */
#include "platform/settings_store.h"

#include <system_error>

#include "platform/ini_file.h"
#include "platform/user_folders.h"

namespace platform {
namespace {

std::string GroupName(std::string_view app, std::string_view section) {
    // Application "A" and section "B" share the group "A\B".
    return std::string(app) + "\\" + std::string(section);
}

Error NoStore() {
    return Error{"the settings have no folder: the user has no home folder", ErrorKind::Access};
}

}  // namespace

std::filesystem::path SettingsStore::DefaultFile() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (base.empty()) {
        const std::filesystem::path home = HomeFolder();
        if (home.empty()) return {};
        base = home / ".config";
    }
    return base / "kestrum" / "settings.ini";
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

std::string SettingsStore::Get(std::string_view app, std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return IniGet(file_, GroupName(app, section), key, fallback);
}

Status SettingsStore::Save(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) {
    if (file_.empty()) return NoStore();
    std::error_code ec;
    // With an error code this does not throw; the status returned is IniSet's alone.
    std::filesystem::create_directories(file_.parent_path(), ec);
    return IniSet(file_, GroupName(app, section), key, std::string(value));
}

Status SettingsStore::Delete(std::string_view app, std::string_view section, std::string_view key) {
    if (file_.empty()) return NoStore();
    // No value, unlike an empty one, asks for the key's removal.
    return IniSet(file_, GroupName(app, section), key, std::nullopt);
}

}  // namespace platform
