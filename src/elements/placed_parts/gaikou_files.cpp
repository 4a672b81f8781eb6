/*
 * Lists the files of a folder by extension and finds the model file that belongs to a symbol file,
 * comparing extensions without regard to case.
 */
#include "elements/placed_parts/gaikou_files.h"

#include <algorithm>
#include <system_error>

#include "platform/paths.h"

namespace fixtures {
namespace {

bool EndsWithNoCase(std::string_view name, std::string_view tail) {
    if (name.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), name.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) {
                          // Only the letters A to Z are folded; other bytes must match exactly.
                          const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
                          return lower(a) == lower(b);
                      });
}

}  // namespace

std::vector<std::string> FilesWithExtensions(const std::filesystem::path& folder,
                                             std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> names;
    std::error_code ec;
    // Errors go to ec instead of being thrown: an unreadable folder gives an empty list, and a
    // failure midway keeps the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        const std::string name = it->path().filename().string();
        if (std::any_of(extensions.begin(), extensions.end(),
                        [&](std::string_view x) { return EndsWithNoCase(name, x); }))
            names.push_back(name);
    }
    // Directory order is unspecified, so sorting gives callers a stable list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string GaikouModelOfSymbol(const std::filesystem::path& folder, const std::string& symbolFile) {
    if (!EndsWithNoCase(symbolFile, ".jxp")) return symbolFile;
    const std::string stem = symbolFile.substr(0, symbolFile.size() - 4);
    // The order is the preference: for a.jxp, a.jx3 wins over a.tdd. The name is returned as
    // FindNoCase spells it, and without either file the symbol's own name comes back.
    for (const char* extension : {".jx3", ".tdd"}) {
        const std::filesystem::path model = platform::FindNoCase(folder / (stem + extension));
        std::error_code ec;
        if (std::filesystem::is_regular_file(model, ec)) return model.filename().string();
    }
    return symbolFile;
}

}  // namespace fixtures
