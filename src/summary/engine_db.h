#pragma once
// The engine database jx_Engine3.mfl in the data folder: finding it, making it from its template
// jx_Engine3.ebf when it is missing, and the main connection that is kept while the program runs.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prompt.h"
#include "platform/result.h"
#include "platform/sqlite_db.h"
#include "summary/bukken_sheet_row.h"

namespace summary {

inline constexpr std::string_view kEngineDbFileName = "jx_Engine3.mfl";

struct EngineDatabase {
    std::filesystem::path EngineDbPath;
    // The main connection: the estimation rows, the design summary and the room dialogs run on it.
    std::optional<platform::SqliteDb> mainConnection;
    // The row table of the plan-file hand-over (BukkenSheetRows, BukkenSheetRowCount).
    BukkenSheetTable sheetRows;
};

// The data folder followed by jx_Engine3.mfl.
std::filesystem::path MakeEngineDbPath(const std::filesystem::path& dataFolder);
// The database path with its last three characters replaced by "ebf".
std::filesystem::path EngineTemplatePath(const std::filesystem::path& engineDbPath);

// True when the database exists, or when its template existed and was copied in its place. False,
// after telling the user, when the template is missing or the copy failed.
bool DatabaseFileCheck(const EngineDatabase& db, platform::Prompt& prompt);

// Checks the file (whatever the check says) and opens the main connection.
platform::Status OpenEngineDatabase(EngineDatabase& db, platform::Prompt& prompt);

// The start-up step: the path from the data folder, then the check and the open.
platform::Status InitEngineDatabase(EngineDatabase& db, const std::filesystem::path& dataFolder,
                                    platform::Prompt& prompt);

// A connection of its own for one operation or one dialog, on the same file.
platform::Result<platform::SqliteDb> OpenEngineConnection(const std::filesystem::path& engineDbPath);

// The main connection, or an error when the database has not been opened.
platform::Result<platform::SqliteDb*> MainConnectionOf(EngineDatabase& db);

}  // namespace summary
