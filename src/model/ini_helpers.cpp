/*
 * Reads settings from ini files and offers helpers for numbers, paths, drives and file copies.
 * Each value read passes through ProfileValue, which picks the stored bytes or the fallback, cuts
 * them to a buffer size and converts them from CP932. OpenIni takes one snapshot that can serve
 * many keys, as GetTextureFolders does for its numbered list. The helpers signal failure by their
 * result: a fallback number, an empty path or a negative code.
 */
#include "model/ini_helpers.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/desktop.h"
#include "platform/ini_file.h"
#include "platform/lz_expand.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace model {
namespace {

constexpr size_t kIniBuffer = 1024;

// The first `buffer - 1` bytes of a value, as the profile reader copies it into its buffer.
std::string ProfileValue(const platform::IniSnapshot& ini, std::string_view section, std::string_view key,
                         std::string_view fallback, size_t buffer) {
    auto raw = ini.GetRaw(section, key);
    std::string bytes = raw ? *raw : platform::ToCp932(fallback);
    // Only a fallback loses its trailing spaces; a stored value is used as it was read, even when
    // empty.
    if (!raw) {
        while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
    }
    // The limit counts CP932 bytes and leaves one for a terminator, so the cut has to come before
    // the conversion: a buffer of 255 keeps 254 bytes.
    if (bytes.size() > buffer - 1) bytes = std::string(platform::CutCp932(bytes, buffer - 1));
    return platform::FromCp932(bytes);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char is needed because tolower is undefined for negative
               // char values, which bytes above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string ReadIniString(std::string_view section, std::string_view key, std::string_view fallback,
                          const std::filesystem::path& file) {
    return ReadIniString(section, key, fallback, OpenIni(file));
}

std::string ReadIniString(std::string_view section, std::string_view key, std::string_view fallback,
                          const platform::IniSnapshot& ini) {
    return ProfileValue(ini, section, key, fallback, kIniBuffer);
}

platform::IniSnapshot OpenIni(const std::filesystem::path& file) {
    return platform::IniSnapshot(platform::FindNoCase(file));
}

int16_t WholeNumber16Or(std::string_view text, int16_t fallback) {
    // The fallback serves twice: for text without a number, and for a number outside the range,
    // such as 40000 here.
    return platform::ToInt16(platform::ParseNumberOr(std::string(text).c_str(), fallback)).value_or(fallback);
}

int32_t WholeNumber32Or(std::string_view text, int32_t fallback) {
    return platform::ToInt32(platform::ParseNumberOr(std::string(text).c_str(), fallback)).value_or(fallback);
}

std::vector<std::string> GetTextureFolders(const App& app) {
    std::vector<std::string> list;
    const platform::IniSnapshot ini = OpenIni(app.dataFolder / "Heimen.ini");
    for (int i = 1;; ++i) {
        std::string value = ProfileValue(ini, "TextureFolder", "Folder" + std::to_string(i), "", 255);
        // The first missing or empty entry ends the list, so with Folder1 and Folder3 alone only
        // Folder1 is returned.
        if (value.empty()) break;
        list.push_back(value);
    }
    list.emplace_back();
    return list;
}

// Builds the result from the root one component at a time, so each folder listing is read under a
// path already resolved. A relative path gives "".
std::string CanonicalPath(std::string_view path) {
    std::filesystem::path p(platform::NativeFromWindows(path));
    if (!p.is_absolute()) return "";
    std::filesystem::path result = p.root_path();
    std::error_code ec;
    for (const auto& part : p.relative_path()) {
        if (part.empty()) continue;
        std::filesystem::path exact = result / part;
        // An exact match is taken first, which saves the listing and settles the choice between
        // names that differ only in case.
        if (std::filesystem::exists(exact, ec)) {
            result = exact;
            continue;
        }
        bool found = false;
        // With ec, a folder that cannot be opened yields an empty listing instead of throwing, and
        // the path then counts as missing.
        for (const auto& entry : std::filesystem::directory_iterator(result, ec)) {
            if (EqualNoCase(entry.path().filename().string(), part.string())) {
                result = entry.path();
                found = true;
                break;
            }
        }
        if (!found) return "";
    }
    return result.string();
}

bool IsFixedDrive(std::string_view path) {
    std::string native = platform::NativeFromWindows(path);
    platform::DriveType t = platform::DriveTypeOf(native);
    // The path itself may not be a known root, so its parent folder is tried once, with the
    // trailing slash kept: "/a/b" is asked again as "/a/".
    if (t == platform::DriveType::NoRootDirectory) {
        size_t slash = native.rfind('/');
        if (slash != std::string::npos) t = platform::DriveTypeOf(native.substr(0, slash + 1));
    }
    return t == platform::DriveType::Fixed;
}

int32_t CopyFileLZ(const std::filesystem::path& source, const std::filesystem::path& target) {
    int64_t r = platform::LzCopy(source, target);
    // A length above INT32_MAX does not fit the return type, so the copy is removed and reported
    // as an error.
    if (r > INT32_MAX) {
        std::error_code ec;
        std::filesystem::remove(target, ec);
        return platform::kLzBadValue;
    }
    return static_cast<int32_t>(r);
}

bool IsDigitKey(int16_t code) {
    return code >= '0' && code <= '9';
}

}  // namespace model
