// The user's special folders, answered from the freedesktop user-folder settings.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rastel/rastel_abi.h"
#include "rastel/wrap_int.h"

namespace rastel {
namespace {

struct FolderKey {
    int32_t folderId;
    const char* key;  // the entry of user-dirs.dirs
};

// Folder ids of the shell that have a freedesktop user folder; the desktop has two.
constexpr FolderKey kFolders[] = {
    {0x00, "XDG_DESKTOP_DIR"},   {0x10, "XDG_DESKTOP_DIR"}, {0x05, "XDG_DOCUMENTS_DIR"},
    {0x0D, "XDG_MUSIC_DIR"},     {0x0E, "XDG_VIDEOS_DIR"},  {0x27, "XDG_PICTURES_DIR"},
    {0x15, "XDG_TEMPLATES_DIR"},
};

bool Append(char* path, size_t& used, const char* text, size_t length) {
    if (used + length >= RASTEL_MAX_PATH) {
        return false;
    }
    std::memcpy(path + used, text, length);
    used += length;
    path[used] = '\0';
    return true;
}

// The value of `key` in the settings file into `path`: "$HOME/..." or an absolute path, in quotes.
// Returns -1 when the file names no such folder, else whether the path fitted.
int ReadSetting(const char* key, const char* home, char* path) {
    char file[RASTEL_MAX_PATH * 2];
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        std::snprintf(file, sizeof file, "%s/user-dirs.dirs", config);
    } else {
        std::snprintf(file, sizeof file, "%s/.config/user-dirs.dirs", home);
    }
    std::FILE* f = std::fopen(file, "r");
    if (f == nullptr) {
        return -1;
    }
    int found = -1;
    char line[1024];
    const size_t keyLength = std::strlen(key);
    while (found < 0 && std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, key, keyLength) != 0 || std::strncmp(line + keyLength, "=\"", 2) != 0) {
            continue;
        }
        const char* value = line + keyLength + 2;
        const char* end = std::strchr(value, '"');
        if (end == nullptr) {
            continue;
        }
        size_t used = 0;
        path[0] = '\0';
        bool fits = true;
        if (std::strncmp(value, "$HOME", 5) == 0 && (value[5] == '/' || value + 5 == end)) {
            fits = Append(path, used, home, std::strlen(home));
            value += 5;
        } else if (value[0] != '/') {
            continue;
        }
        found = fits && Append(path, used, value, static_cast<size_t>(end - value)) ? 1 : 0;
    }
    std::fclose(f);
    return found;
}

}  // namespace
}  // namespace rastel

// The buffer holds RASTEL_MAX_PATH bytes. Non-zero on success; a folder id without a folder gets the
// shell's failure code.
RASTEL_EXPORT int32_t GetSpecialFolder(void* /*window*/, int32_t folderId, char* path) {
    const char* key = nullptr;
    for (const rastel::FolderKey& f : rastel::kFolders) {
        if (f.folderId == folderId) {
            key = f.key;
        }
    }
    if (key == nullptr) {
        return RASTEL_FOLDER_INVALID_ID;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return 0;
    }
    const int setting = rastel::ReadSetting(key, home, path);
    if (setting >= 0) {
        return setting;
    }
    // Without a setting the desktop is ~/Desktop and every other folder the home folder.
    size_t used = 0;
    path[0] = '\0';
    const bool desktop = std::strcmp(key, "XDG_DESKTOP_DIR") == 0;
    return rastel::Append(path, used, home, std::strlen(home)) &&
                   (!desktop || rastel::Append(path, used, "/Desktop", 8))
               ? 1
               : 0;
}

RASTEL_EXPORT int32_t GetDesktopFolder(void* window, char* path) {
    return GetSpecialFolder(window, 0, path);
}
