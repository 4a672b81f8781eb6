/*
 * Reads the property folders and plans from disk for the launcher and makes or renames entries
 * there. The listing functions swallow file system errors and return what they had gathered. The
 * two changing functions check the typed name first, then the paths, then act, and answer false on
 * any failure. Nothing is cached, so each call sees the disk as it is at that moment.
 */
#include "launcher/bukken_browser.h"

#include <QFileInfo>
#include <system_error>

#include "launcher/launcher_files.h"
#include "launcher/launcher_log.h"
#include "model/file_utils.h"
#include "platform/atomic_file.h"
#include "platform/log.h"

namespace launcher {

namespace {

bool IsDotName(std::string_view name) {
    // An empty name counts too: joined to a folder it would give the folder itself.
    return name.empty() || name == "." || name == "..";
}

// A name the user typed for an entry directly in a folder: no separator, no "." or "..".
bool IsPlainEntryName(std::string_view name) {
    // Both separators are refused on every platform, though a backslash is an ordinary character
    // in a Linux file name.
    return !IsDotName(name) && name.find_first_of("/\\") == std::string_view::npos;
}

QString ToQ(const fs::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

std::string RootItemText(const fs::path& root) {
    fs::path tidy = root.lexically_normal();
    // A path with a trailing separator has an empty filename: "/data/plans/" becomes "/data/plans"
    // here, and the item reads "..\plans".
    if (!tidy.has_filename()) tidy = tidy.parent_path();
    return "..\\" + tidy.filename().string();
}

std::vector<std::string> ListBukkenFolders(const fs::path& root) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms do not throw. A root that cannot be opened gives an empty list, and an
    // error on the way ends the loop with the names found so far.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is left out without ending the
        // loop.
        std::error_code kind;
        if (it->is_directory(kind)) names.push_back(it->path().filename().string());
    }
    return names;
}

bool IsPlanFileName(std::string_view name) {
    // Without this the subtraction below would wrap around and substr would throw.
    if (name.size() < 4) return false;
    std::string tail(name.substr(name.size() - 4));
    // Only A to Z are lowered, so the result does not hang on the locale.
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".jxz";
}

std::vector<PlanEntry> ListPlans(const fs::path& folder) {
    std::vector<PlanEntry> plans;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        const std::string name = it->path().filename().string();
        // The type is tested as well as the name: a folder called "a.jxz" is no plan.
        if (!it->is_regular_file(kind) || !IsPlanFileName(name)) continue;
        const QFileInfo info(ToQ(it->path()));
        plans.push_back(PlanEntry{name, static_cast<std::uintmax_t>(info.size()), info.lastModified()});
    }
    return plans;
}

std::string PlanSizeText(std::uintmax_t bytes) {
    // Kilobytes rounded as the number format rounds; a plan under one shows 0, not an empty number.
    std::string digits = std::to_string(bytes < 1024 ? 0 : (bytes + 512) / 1024);
    // Works from the right, so an inserted comma does not shift the places still to come:
    // "1234567" gets one at 4, then at 1, giving "1,234,567". The index is signed so that it can
    // fall to zero or below and stop the loop.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits + " KB";
}

std::string PlanDateText(const QDateTime& modified) {
    // Case matters in the format: MM is the month, mm the minutes, and hh runs to 23 as no AM/PM
    // mark is asked for.
    return modified.toString(QStringLiteral("yyyy/MM/dd hh:mm")).toStdString();
}

std::string NewBukkenName(QDate today) {
    return "新規物件" + today.toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

bool CreateBukkenFolder(const fs::path& root, std::string_view name, platform::Prompt& prompt) {
    if (!model::CheckFileNameChars(name, prompt)) return false;
    const auto refuse = [&prompt] {
        prompt.Message(kCannotCreateFolder, platform::PromptIcon::Error, platform::PromptButtons::Ok,
                       kApplicationTitle);
        return false;
    };
    if (!IsPlainEntryName(name)) return refuse();
    const fs::path folder = root / std::string(name);
    std::error_code ec;
    // The root must come without a trailing separator: the parent of "/a/b" is "/a", which does
    // not compare equal to "/a/".
    if (folder.parent_path() != root || fs::exists(folder, ec)) return refuse();
    // Both results count: for a folder that already exists create_directory returns false with no
    // error set, which catches one made since the check above.
    if (!fs::create_directory(folder, ec) || ec) return refuse();
    return true;
}

bool RenameEntry(const fs::path& folder, std::string_view oldName, std::string_view newName,
                 platform::Prompt& prompt) {
    if (!model::CheckFileNameChars(newName, prompt)) return false;
    const auto refuse = [&prompt] {
        prompt.Message(kCannotRename, platform::PromptIcon::Error, platform::PromptButtons::Ok,
                       kApplicationTitle);
        return false;
    };
    // The old name is held to the same rule, so neither path can point outside the folder.
    if (!IsPlainEntryName(newName) || !IsPlainEntryName(oldName)) return refuse();
    const fs::path from = folder / std::string(oldName);
    const fs::path to = folder / std::string(newName);
    std::error_code ec;
    if (!fs::exists(from, ec)) return refuse();
    // One step, so that what is under the new name, or appears there meanwhile, is kept.
    if (platform::Status renamed = platform::RenameWithoutReplacing(from, to); !renamed) {
        // The cause goes to the log; the user gets the general message.
        platform::LogRefusal(LogCategory(), "rename of " + from.string(), renamed.error());
        return refuse();
    }
    return true;
}

}  // namespace launcher
