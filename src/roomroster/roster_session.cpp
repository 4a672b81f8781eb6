/*
 * Carries one run of the tool over its database, from the ini file to the closing of the dialog.
 * Start reads the settings, opens and checks a database and copies both category tables into
 * backups, so edits can go straight to the real tables. Finish then either puts the backup rows
 * back or leaves the edits, writes the outcome to the ini file and drops the backups. The changed
 * flag links the two ends: without it a cancel has nothing to restore.
 */
#include "roomroster/roster_session.h"

#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "model/program_folders.h"
#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "roomroster/roster_tables.h"

namespace roomroster {
namespace {

struct TableFields {
    std::string_view table;
    std::vector<std::string_view> fields;
};

const std::vector<TableFields>& UsedFields() {
    static const std::vector<TableFields> used = {
        {kCategoryTable, {"分類ID", "分類名", "DispCode"}},
        {kMemberTable, {"RecID", "分類ID", "リストID", "DispCode"}},
        {kRoomTable, {"部屋ID", "部屋名", "DispCode"}},
    };
    return used;
}

// Stops at the first missing table or field and names it together with the database path, so a
// wrong file is refused before anything is written to it. Extra tables and fields are accepted.
platform::Status CheckTables(platform::SqliteDb& db) {
    for (const TableFields& used : UsedFields()) {
        if (!TableExists(db, used.table))
            return platform::Error(db.path().string() + ": no table " + std::string(used.table));
        platform::Result<std::vector<platform::SqliteColumn>> columns = db.Columns(used.table);
        KEST_TRY(columns);
        for (std::string_view field : used.fields) {
            bool found = false;
            for (const platform::SqliteColumn& column : columns.value())
                found = found || column.name == field;
            if (!found)
                return platform::Error(db.path().string() + ": no field " + std::string(field) + " in " +
                                       std::string(used.table));
        }
    }
    return {};
}

// The template beside the database, as the editor copies it: whole, through a temporary file, so that
// a failed copy leaves no partial database behind.
platform::Status MakeFromTemplateWhenMissing(const fs::path& file) {
    std::error_code ec;
    // The link itself is examined, not its target, so a link pointing nowhere counts as present
    // and is not replaced by a copy of the template.
    if (fs::exists(fs::symlink_status(file, ec))) return {};
    fs::path templateFile = file;
    templateFile.replace_extension(".ebf");
    if (!fs::is_regular_file(templateFile, ec))
        return platform::Error(
            file.string() + ": no such database file, nor its template " + templateFile.filename().string(),
            platform::ErrorKind::Access);
    platform::Result<std::string> bytes = platform::ReadWholeFile(templateFile);
    KEST_TRY(bytes);
    return platform::AtomicSaveBytes(file, bytes.value());
}

}  // namespace

RosterSettings ReadRosterSettings(const fs::path& programFolder) {
    RosterSettings settings;
    settings.iniFile = programFolder / (std::string(kProgramTitle) + ".ini");
    const std::string owner = platform::IniGet(settings.iniFile, "App", "Parent_hWnd", "0");
    try {
        std::size_t used = 0;
        // Leading digits are enough: "12x" gives 12. Text without a leading number, or a number
        // too large for the type, throws and ends in the handler below.
        settings.ownerWindow = std::stoll(owner, &used, 10);
    } catch (const std::exception&) {
        settings.ownerWindow = 0;  // what the system's integer reading of a non-number gives
    }
    settings.databaseFile =
        platform::NativeFromWindows(platform::IniGet(settings.iniFile, "Database", "FileName", ""));
    return settings;
}

platform::Result<platform::SqliteDb> OpenRosterDatabase(const fs::path& file) {
    std::error_code ec;
    // Checked before opening so that a missing file is reported as an access error with its path.
    if (!fs::is_regular_file(file, ec))
        return platform::Error(file.string() + ": no such database file", platform::ErrorKind::Access);
    platform::Result<platform::SqliteDb> db = platform::SqliteDb::Open(file);
    KEST_TRY(db);
    KEST_TRY(CheckTables(db.value()));
    return db;
}

fs::path DefaultRosterDatabase(const fs::path& programFolder) {
    return model::ReadDataFolder(programFolder) / kDatabaseName;
}

// Tries the named file first, then the default. Only the default may be created from its template;
// a named file that is missing is never created. The second failure carries the first in front of
// it, so the user sees both paths.
platform::Result<platform::SqliteDb> OpenSettingsDatabase(const RosterSettings& settings,
                                                          const fs::path& programFolder) {
    std::string tried;
    if (!settings.databaseFile.empty()) {
        // A named file that exists is the database, whatever its check says; only a missing one falls back.
        std::error_code ec;
        // The result is returned even when it is an error: falling back here would let the user
        // edit a different database from the one the caller named.
        if (fs::is_regular_file(settings.databaseFile, ec)) return OpenRosterDatabase(settings.databaseFile);
        tried = settings.databaseFile.string() + ": no such database file\r";
    }
    const fs::path file = DefaultRosterDatabase(programFolder);
    platform::Status made = MakeFromTemplateWhenMissing(file);
    platform::Result<platform::SqliteDb> db =
        made ? OpenRosterDatabase(file) : platform::Result<platform::SqliteDb>(made.error());
    if (db) return db;
    platform::Error failed = db.error();
    failed.message = tried + failed.message;
    return failed;
}

// The backups must be complete before a session is handed out, since Finish relies on them to undo
// edits already written. When they cannot be made, no session is returned.
platform::Result<RosterSession> RosterSession::Start(const fs::path& programFolder) {
    RosterSettings settings = ReadRosterSettings(programFolder);
    platform::Result<platform::SqliteDb> db = OpenSettingsDatabase(settings, programFolder);
    KEST_TRY(db);
    RosterSession session(std::move(settings), std::move(db.value()));
    KEST_TRY(session.CreateBackupTables());
    return session;
}

// Both copies are committed together, so the backups describe the same moment. A backup is named
// by prefix plus table, for example "temp分類属性部屋".
platform::Status RosterSession::CreateBackupTables() {
    platform::Result<platform::SqliteTransaction> transaction = platform::SqliteTransaction::Begin(db_);
    KEST_TRY(transaction);
    for (const std::string& table : backupList_) {
        if (table.empty()) continue;
        const std::string backup = std::string(kBackupPrefix) + table;
        // The old copy must be gone first, because CREATE TABLE fails when the name is taken. A
        // copy left by an earlier run is therefore replaced, not reused.
        if (TableExists(db_, backup) && !DropTable(db_, backup))
            return platform::Error("the old backup " + backup + " cannot be dropped");
        KEST_TRY(CopyTableInto(db_, table, backup));
    }
    return transaction.value().Commit();
}

platform::Status RosterSession::RestoreFromBackupTables() {
    platform::Result<platform::SqliteTransaction> transaction = platform::SqliteTransaction::Begin(db_);
    KEST_TRY(transaction);
    for (const std::string& table : backupList_) {
        if (table.empty()) continue;
        // Rows are exchanged and the table itself is kept: a backup made with CREATE TABLE AS has
        // the data but not the keys and constraints, so renaming it into place would lose them.
        // Deleting first also prevents duplicates. One transaction covers both tables, so they go
        // back together.
        KEST_TRY(DeleteTableRows(db_, table, AllRows()));
        KEST_TRY(AppendTableRows(db_, std::string(kBackupPrefix) + table, table));
    }
    return transaction.value().Commit();
}

// Results are ignored because a leftover backup does no harm to the category tables and the next
// start replaces it.
void RosterSession::DropBackupTables() {
    for (const std::string& table : backupList_)
        if (!table.empty()) static_cast<void>(DropTable(db_, std::string(kBackupPrefix) + table));
}

// The restore status starts as success, so OK, and a cancel without changes, go straight to
// dropping the backups. Setting/Modified is written even when the restore failed, and the caller
// gets both outcomes joined.
platform::Status RosterSession::Finish(bool cancelled) {
    platform::Status restored;
    if (cancelled && changed_) restored = RestoreFromBackupTables();
    const platform::Status written =
        platform::IniSet(settings_.iniFile, "Setting", "Modified", std::string(cancelled ? "False" : "True"));
    // The backups stay when the restore failed: the next start replaces them, and until then they
    // hold the rows the user wanted back.
    if (restored) DropBackupTables();
    return restored.Join(written);
}

}  // namespace roomroster
