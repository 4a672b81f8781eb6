/*
 * Reads and edits ini files as lists of raw lines, so that comments, blank lines and order outside
 * the edited place survive. The file's text is in code page 932: names are converted to it before
 * they are compared, and values when they are written. A lookup finds the section's line range
 * first and then the key within it. Writers read the whole file, change the list and save all of
 * it; the free functions read afresh at each call, while IniSnapshot answers from the lines it
 * read when constructed.
 */
#include "platform/ini_file.h"

#include <algorithm>
#include <cctype>

#include "platform/atomic_file.h"
#include "platform/capped_file.h"
#include "platform/log.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Ignores case byte by byte. The casts are needed because bytes from 0x80 up may be negative as
// char, which tolower does not accept.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A missing or unreadable file has no lines; one beyond the cap is refused, so that no write replaces
// what could not be read.
Result<std::vector<std::string>> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    auto content = ReadCappedFile(file, kIniFileCap);
    if (!content) {
        if (content.error().kind != ErrorKind::Limit) return lines;
        LogRefusal(LogCategory(), "ini file", content.error());
        return content.error();
    }
    std::string_view rest = content.value();
    // Takes both kinds of line end. A final newline adds no empty line: "a\r\nb\n" gives "a" and
    // "b".
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return lines;
}

// Ends each line with CR LF, so a file that used bare LF is converted throughout, and a last line
// without an ending gains one.
Status WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return AtomicSaveBytes(file, out);
}

// Section header name of a line, if it is one.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    // What follows the first closing bracket is ignored: "[ A ] x" names the section "A".
    size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Key of a line within a section, if it is a key line.
std::optional<std::string_view> KeyName(std::string_view line) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';') return std::nullopt;
    // The first equals sign divides the line, so "a = b=c" has the key "a" and the value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trim(t.substr(0, eq));
}

// Expects a line in which KeyName found a key. One matching pair of quotes is removed after
// trimming, so quotes preserve blanks at the ends: k=" a " gives the value with both its spaces.
std::string_view ValueOf(std::string_view line) {
    std::string_view v = Trim(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// [first, last) line range of a section's body; first == npos when absent. first points at the header.
struct Range {
    size_t header = std::string::npos;
    size_t end = 0;
};

// The first section of the name counts, and the next header of whatever name ends it. For the
// lines "[A]", "x=1", "[B]", section A has header 0 and end 2; the last section ends at the line
// count.
Range FindSection(const std::vector<std::string>& lines, std::string_view sectionCp) {
    Range r;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionName(lines[i]);
        if (!name) continue;
        if (r.header != std::string::npos) {
            r.end = i;
            return r;
        }
        if (SameName(*name, sectionCp)) r.header = i;
    }
    r.end = lines.size();
    return r;
}

// A file beyond the cap reads as one without keys.
std::vector<std::string> LinesOrNone(const std::filesystem::path& file) {
    Result<std::vector<std::string>> lines = ReadLines(file);
    return lines ? std::move(lines.value()) : std::vector<std::string>{};
}

}  // namespace

IniSnapshot::IniSnapshot(const std::filesystem::path& file) : lines_(LinesOrNone(file)) {}

// The value comes back in the file's own code page, undecoded. Of several equal keys the first
// wins.
std::optional<std::string> IniSnapshot::GetRaw(std::string_view section, std::string_view key) const {
    std::string sec = ToCp932(section), k = ToCp932(key);
    Range r = FindSection(lines_, sec);
    if (r.header == std::string::npos) return std::nullopt;
    for (size_t i = r.header + 1; i < r.end; ++i) {
        auto name = KeyName(lines_[i]);
        if (name && SameName(*name, k)) return std::string(ValueOf(lines_[i]));
    }
    return std::nullopt;
}

std::optional<std::string> IniGetRaw(const std::filesystem::path& file, std::string_view section,
                                     std::string_view key) {
    return IniSnapshot(file).GetRaw(section, key);
}

std::string IniGet(const std::filesystem::path& file, std::string_view section, std::string_view key,
                   std::string_view fallback) {
    auto raw = IniGetRaw(file, section, key);
    // The fallback stands in for an absent key only; a key with nothing after the equals sign
    // gives an empty string.
    return raw ? FromCp932(*raw) : std::string(fallback);
}

// Keys come in file order, with duplicates kept; an absent section gives an empty list.
std::vector<std::string> IniKeys(const std::filesystem::path& file, std::string_view section) {
    std::vector<std::string> keys;
    const std::vector<std::string> lines = LinesOrNone(file);
    Range r = FindSection(lines, ToCp932(section));
    if (r.header == std::string::npos) return keys;
    for (size_t i = r.header + 1; i < r.end; ++i) {
        if (auto name = KeyName(lines[i])) keys.push_back(FromCp932(*name));
    }
    return keys;
}

// An empty optional removes the key. A file refused for its size is reported here before anything
// is changed, whereas the readers treat it as having no keys.
Status IniSet(const std::filesystem::path& file, std::string_view section, std::string_view key,
              const std::optional<std::string>& value) {
    Result<std::vector<std::string>> read = ReadLines(file);
    if (!read) return read.error();
    std::vector<std::string>& lines = read.value();
    std::string sec = ToCp932(section), k = ToCp932(key);
    Range r = FindSection(lines, sec);
    if (r.header == std::string::npos) {
        // Removing what is not there succeeds without writing the file.
        if (!value) return {};
        lines.push_back("[" + sec + "]");
        lines.push_back(k + "=" + ToCp932(*value));
        return WriteLines(file, lines);
    }
    for (size_t i = r.header + 1; i < r.end; ++i) {
        auto name = KeyName(lines[i]);
        // Only the first equal key is changed or removed. The line is rebuilt whole, so the key
        // takes the caller's spelling.
        if (!name || !SameName(*name, k)) continue;
        if (value)
            lines[i] = k + "=" + ToCp932(*value);
        else
            lines.erase(lines.begin() + i);
        // Returning at once also ends the loop, whose bounds no longer fit after an erase.
        return WriteLines(file, lines);
    }
    if (!value) return {};
    // Steps back over blank lines so that the new key joins the entries rather than the gap before
    // the next section. With "[A]", "x=1", an empty line and "[B]", the end is 3 and the key goes
    // in at 2. The header bounds the search, so an empty section gets its key right below it.
    size_t at = r.end;
    while (at > r.header + 1 && Trim(lines[at - 1]).empty()) --at;
    lines.insert(lines.begin() + at, k + "=" + ToCp932(*value));
    return WriteLines(file, lines);
}

Status IniDeleteSection(const std::filesystem::path& file, std::string_view section) {
    Result<std::vector<std::string>> read = ReadLines(file);
    if (!read) return read.error();
    std::vector<std::string>& lines = read.value();
    Range r = FindSection(lines, ToCp932(section));
    if (r.header == std::string::npos) return {};
    // Everything up to the next header goes, comments and blank lines included.
    lines.erase(lines.begin() + r.header, lines.begin() + r.end);
    return WriteLines(file, lines);
}

// Replaces the section's whole body, comments and blank lines too, with the entries in the order
// given. An absent section is appended at the end of the file, and an empty list leaves the bare
// header.
Status IniWriteSection(const std::filesystem::path& file, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
    Result<std::vector<std::string>> read = ReadLines(file);
    if (!read) return read.error();
    std::vector<std::string>& lines = read.value();
    std::string sec = ToCp932(section);
    Range r = FindSection(lines, sec);
    std::vector<std::string> body;
    for (const auto& [k, v] : entries) body.push_back(ToCp932(k) + "=" + ToCp932(v));
    if (r.header == std::string::npos) {
        lines.push_back("[" + sec + "]");
        lines.insert(lines.end(), body.begin(), body.end());
    } else {
        // The header line itself stays as the file spells it.
        lines.erase(lines.begin() + r.header + 1, lines.begin() + r.end);
        lines.insert(lines.begin() + r.header + 1, body.begin(), body.end());
    }
    return WriteLines(file, lines);
}

}  // namespace platform
