#pragma once
// The room category tool's run: the settings handed over in roomroster.ini, the engine database
// opened shared beside the program that started the tool, the backup tables that make Cancel
// possible, and the end that writes back how the user closed the dialog.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace roomroster {

namespace fs = std::filesystem;

inline constexpr std::string_view kProgramTitle = "roomroster";
inline constexpr std::string_view kCategoryTable = "分類リスト部屋";
inline constexpr std::string_view kMemberTable = "分類属性部屋";
inline constexpr std::string_view kRoomTable = "部屋リスト";
inline constexpr std::string_view kBackupPrefix = "temp";
inline constexpr std::string_view kDatabaseName = "jx_Engine3.mfl";

struct RosterSettings {
    fs::path iniFile;
    int64_t ownerWindow = 0;  // 0: no owner
    fs::path databaseFile;    // FileName as given ("" when missing), a native path
};

// <program folder>/roomroster.ini, read as the caller left it; missing keys take their defaults.
RosterSettings ReadRosterSettings(const fs::path& programFolder);

// Opens the database shared and writable, and checks that it holds the three tables with the fields
// the tool uses.
platform::Result<platform::SqliteDb> OpenRosterDatabase(const fs::path& file);

// The package's own engine database: jx_Engine3.mfl in the data folder the program folder's
// heimen.ini names, where the editor keeps it.
fs::path DefaultRosterDatabase(const fs::path& programFolder);

// The database the settings name when that file exists, else the default; either must pass the check
// (the default made from its template jx_Engine3.ebf when it is missing, as the editor makes it). A
// failure names every file tried.
platform::Result<platform::SqliteDb> OpenSettingsDatabase(const RosterSettings& settings,
                                                          const fs::path& programFolder);

class RosterSession {
  public:
    // Settings, database and fresh backup tables; a failure leaves the category tables as they were.
    static platform::Result<RosterSession> Start(const fs::path& programFolder);

    platform::SqliteDb& db() { return db_; }
    const RosterSettings& settings() const { return settings_; }
    // Drops stale copies and copies both category tables anew.
    platform::Status CreateBackupTables();
    // Both category tables as the backups hold them, whole.
    platform::Status RestoreFromBackupTables();
    void DropBackupTables();

    // Set by every edit that writes to the database.
    void MarkChanged() { changed_ = true; }
    bool Changed() const { return changed_; }
    // The unload: restores when cancelled after a change and writes Setting/Modified ("True" after
    // OK, else "False"); then the end: backups dropped. A failed restore is handed back.
    platform::Status Finish(bool cancelled);

  private:
    RosterSession(RosterSettings settings, platform::SqliteDb db)
        : settings_(std::move(settings)), db_(std::move(db)) {}

    RosterSettings settings_;
    platform::SqliteDb db_;
    std::vector<std::string> backupList_{std::string(kCategoryTable), std::string(kMemberTable)};
    bool changed_ = false;
};

}  // namespace roomroster
