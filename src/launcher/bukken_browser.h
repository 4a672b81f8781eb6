#pragma once
// The property browser's view of the disk: the property folders under the root, the plans of one
// folder with their sizes and dates, and the names the user gives new folders and renamed entries.
#include <QDateTime>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prompt.h"

namespace launcher {

namespace fs = std::filesystem;

// The first item of the property list: "..\" and the root's own name.
std::string RootItemText(const fs::path& root);
// The folders directly under the root, in the order the file system gives them.
std::vector<std::string> ListBukkenFolders(const fs::path& root);

struct PlanEntry {
    std::string name;
    std::uintmax_t bytes = 0;
    QDateTime modified;
};
// A plan file's name ends in ".jxz", in any case.
bool IsPlanFileName(std::string_view name);
// The plan files directly in the folder, in the order the file system gives them.
std::vector<PlanEntry> ListPlans(const fs::path& folder);
// Kilobytes, rounded, with thousands separators: "0 KB" below one, "2 KB" for 2000 bytes, "1,234 KB".
std::string PlanSizeText(std::uintmax_t bytes);
// "yyyy/mm/dd hh:mm".
std::string PlanDateText(const QDateTime& modified);

// "新規物件" and the date as mm-dd-yyyy.
std::string NewBukkenName(QDate today);

inline constexpr std::string_view kCannotCreateFolder =
    "同じ名前のフォルダを作成できません　違う名前で新たに作成してください";
inline constexpr std::string_view kCannotRename = "名前を変更できません";

// A new property folder directly under the root; false after telling the user why not (characters
// a file name cannot hold, "." or "..", a name already taken, a folder that cannot be made).
bool CreateBukkenFolder(const fs::path& root, std::string_view name, platform::Prompt& prompt);
// Renames an entry of the folder; never onto an existing file or folder. False after telling the user.
bool RenameEntry(const fs::path& folder, std::string_view oldName, std::string_view newName,
                 platform::Prompt& prompt);

}  // namespace launcher
