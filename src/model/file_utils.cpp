/*
 * Takes paths apart by text search alone, checks names, searches text, and leaves temporary files,
 * the trash and font lists to the platform layer. FolderOfPath and PathWithoutExtension first cut
 * their input to kPathBuffer bytes; the other path functions take it whole. The only state kept
 * between calls is the font list in App. The shorter InStrNoCase overloads end in the one with
 * four arguments.
 */
#include "model/file_utils.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/desktop.h"
#include "platform/font_faces.h"
#include "platform/text_codec.h"

namespace model {
namespace {

constexpr std::string_view kForbiddenChars = "\\/:,;*?\"<>|";
constexpr size_t kPathBuffer = 256;

std::string Upper(std::string_view s) {
    std::string u(s);
    // The unsigned char matters: toupper is not defined for negative values. Bytes are replaced
    // one for one, so positions in the result match the original text.
    std::transform(u.begin(), u.end(), u.begin(), [](unsigned char c) { return std::toupper(c); });
    return u;
}

std::string Cut(std::string_view path) {
    return std::string(path.substr(0, kPathBuffer));
}

size_t NameStart(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace

std::string FolderOfPath(std::string_view path) {
    std::string p = Cut(path);
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return "";
    // For "/b.txt" the folder is the root itself; the general case would return "", which means no
    // folder.
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

std::string PathWithoutExtension(std::string_view path) {
    std::string p = Cut(path);
    // Taken from the cut path, so the extension is never longer than the text it is removed from.
    std::string ext = ExtensionOfPath(p);
    return p.substr(0, p.size() - ext.size());
}

std::string FileNameOfPath(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string ExtensionOfPath(std::string_view path) {
    std::string_view name = path.substr(NameStart(path));
    size_t dot = name.rfind('.');
    // A blank after the last dot means the dot belongs to the name: "plan 1. old" has no
    // extension.
    if (dot == std::string_view::npos || name.find(' ', dot) != std::string_view::npos) return "";
    return std::string(name.substr(dot));
}

bool FileExists(std::string_view path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(std::filesystem::path(path), ec);
}

std::string AnsiBufferToString(const char* bytes, std::size_t length) {
    std::string_view raw(bytes, length);
    // Cut before decoding, so that leftover bytes behind the NUL are not converted.
    return platform::FromCp932(raw.substr(0, raw.find('\0')));
}

std::string MakeTempFileName(std::string_view folder, std::string_view prefix) {
    return platform::MakeTempFile(std::filesystem::path(folder), prefix).string();
}

platform::Status DeleteToRecycleBin(std::string_view path) {
    return platform::MoveToTrash(std::filesystem::path(path));
}

bool CheckFileNameChars(std::string_view name, platform::Prompt& prompt) {
    if (name.empty()) return true;
    for (char c : kForbiddenChars) {
        if (name.find(c) == std::string_view::npos) continue;
        prompt.Message(std::string("ファイル名には次の文字は使えません。\r\n") + std::string(kForbiddenChars),
                       platform::PromptIcon::Error);
        return false;
    }
    return true;
}

std::vector<std::string> FillFontList(App& app, bool includeVertical) {
    if (!app.fontNameCache) {
        std::vector<std::string> names = platform::WindowsFaceNames();
        for (auto& f : platform::SystemFontFamilies()) {
            // Windows face names come first, and a system family is added only if not yet listed.
            if (std::find(names.begin(), names.end(), f) == names.end()) names.push_back(f);
        }
        app.fontNameCache = std::move(names);
    }
    std::vector<std::string> out;
    for (const auto& n : *app.fontNameCache) {
        if (includeVertical || n.empty() || n[0] != '@') out.push_back(n);
    }
    return out;
}

std::string TrimAtNull(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

int InStrNoCase(std::string_view text, std::string_view find) {
    return InStrNoCase(1, text, find, 1);
}

int InStrNoCase(int start, std::string_view text, std::string_view find) {
    return InStrNoCase(start, text, find, 1);
}

int InStrNoCase(int start, std::string_view text, std::string_view find, int compare) {
    // A start one past the end is allowed: in "abc", 4 finds only an empty text, and 5 gives 0.
    if (start < 1 || static_cast<size_t>(start) > text.size() + 1) return 0;
    std::string a = compare == 0 ? std::string(text) : Upper(text);
    std::string b = compare == 0 ? std::string(find) : Upper(find);
    size_t pos = a.find(b, static_cast<size_t>(start - 1));
    return pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
}

}  // namespace model
