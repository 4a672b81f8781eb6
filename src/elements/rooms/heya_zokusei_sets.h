#pragma once
// Room-attribute sets: SQLite files in the folder 部屋属性 of the program folder holding the room list,
// the room types and both category tables. A set is written whole into a temporary file that replaces
// the target only when complete, and read only after its four tables and their fields are checked,
// in one transaction, so a failed import leaves the engine's tables as they were.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prompt.h"
#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace rooms {

inline constexpr std::string_view kSetFolderName = "部屋属性";
inline constexpr std::string_view kSetPattern = "*.hzf";

// A set is named by a bare file name: no separators, no drive, not "." or "..".
bool IsBareSetName(std::string_view name);
// The folder of the sets.
std::filesystem::path HeyaZokuseiFolder(const std::filesystem::path& programFolder);
// The file of a set; empty for a name that is not bare.
std::filesystem::path HeyaZokuseiSetPath(const std::filesystem::path& programFolder, std::string_view name);

// Where a set's room list and room types come from: the dialog's work tables, or the engine tables.
enum class SetSource { WorkTables, EngineTables };

// Writes the set file at path (in an existing folder) from the tables of db.
platform::Status WriteHeyaZokuseiSet(platform::SqliteDb& db, const std::filesystem::path& path,
                                     SetSource source);
// The same on the dialog's connection from its work tables; a failure says "書き込みに失敗しました。".
bool ExportHeyaZokuseiSet(platform::SqliteDb& heyaDb, const std::filesystem::path& path,
                          platform::Prompt& prompt);

// Replaces the four tables of the engine database by those of the current set. An empty name or a set
// that is not there changes nothing silently; any other failure changes nothing and is told once.
platform::Status ImportHeyaZokuseiSet(platform::SqliteDb& engineDb,
                                      const std::filesystem::path& programFolder,
                                      std::string_view EnvHeyaZokuseiFile, platform::Prompt& prompt);

// The modal save box over one folder's files (pattern "*.ext"): the name typed and confirmed, with the
// extension added when missing; none when cancelled.
class FileSaveBox {
  public:
    virtual ~FileSaveBox() = default;
    virtual std::optional<std::string> Show(std::string_view pattern, const std::filesystem::path& folder,
                                            std::string_view fileName) = 0;
};

// True when the name ends with the pattern's extension (after its "*"), letters without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The name a save box takes for the typed text: the text with the pattern's extension (after its "*")
// added unless it ends in exactly that extension; none for a name with a folder separator, "." or "..".
std::optional<std::string> SaveBoxFileName(std::string_view typed, std::string_view pattern);

// "ファイルに保存": asks for a name in 部屋属性 proposing the current set, writes the work tables there,
// and on success makes that name the current set (in memory).
void SaveHeyaZokuseiSetAs(platform::SqliteDb& heyaDb, const std::filesystem::path& programFolder,
                          std::string& EnvHeyaZokuseiFile, FileSaveBox& box, platform::Prompt& prompt);

}  // namespace rooms
