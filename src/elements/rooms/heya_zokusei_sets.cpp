/*
 * Saves the room list, the room types and the category tables to a SQLite file and loads them
 * back. Both directions attach the file to an already open connection under one alias and run a
 * single transaction inside WithAttached, so that the transaction is over before the file is
 * detached. Saving runs from the save box through the export to WriteHeyaZokuseiSet; loading
 * checks every table before it refills the first. Set names become paths only through
 * HeyaZokuseiSetPath, whose empty result the callers must treat as a refusal.
 */
#include "elements/rooms/heya_zokusei_sets.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "elements/rooms/room_tables.h"
#include "elements/rooms/table_copies.h"
#include "model/file_utils.h"
#include "platform/atomic_file.h"

namespace rooms {

namespace fs = std::filesystem;

using platform::Error;
using platform::Result;
using platform::SqliteTransaction;
using platform::Status;

namespace {

constexpr std::string_view kSetAlias = "hzf";

// The table of the engine database or of the dialog that fills a table of the set.
std::string_view SourceOf(std::string_view setTable, SetSource source) {
    // Only the first two entries of kSetTables have a work copy, so this depends on their order:
    // the list first, then the types. The other tables come from the engine tables with either
    // source.
    switch (source) {
        case SetSource::WorkTables:
            if (setTable == kSetTables[0]) return kWorkHeyaList;
            if (setTable == kSetTables[1]) return kWorkHeyaTypes;
            return setTable;
        case SetSource::EngineTables:
            return setTable;
    }
    return setTable;
}

// Runs work on db with the file attached, and detaches it whatever happened. A set file may come from
// anyone, so the connection keeps to the defensive settings meanwhile.
template <typename Work>
Status WithAttached(platform::SqliteDb& db, const fs::path& file, Work work) {
    const platform::SqliteDefensive defensive(db);
    if (Status s = db.Attach(file, kSetAlias); !s) return s;
    // The detach runs even after a failed work, since the alias would otherwise still be taken at
    // the next call. The error of the work wins over that of the detach.
    Status done = work();
    Status detached = db.Detach(kSetAlias);
    return done ? detached : done;
}

Status CopyIntoSet(platform::SqliteDb& db, SetSource source) {
    Result<SqliteTransaction> tx = SqliteTransaction::Begin(db);
    if (!tx) return tx.error();
    // The tables get their engine names in the file whichever source fills them, so RefillFromSet
    // can read a set without knowing how it was written.
    for (std::string_view table : kSetTables)
        if (Status s =
                CopyTable(db, {.table = SourceOf(table, source)}, {.schema = kSetAlias, .table = table});
            !s)
            return s;
    return tx.value().Commit();
}

Status RefillFromSet(platform::SqliteDb& db) {
    // All tables are checked before the transaction begins, so a file that lacks a table or field
    // is refused before any engine table is touched.
    for (std::string_view table : kSetTables)
        if (Status s = CheckTableFields(db, {.schema = kSetAlias, .table = table}, {.table = table}); !s)
            return s;
    Result<SqliteTransaction> tx = SqliteTransaction::Begin(db);
    if (!tx) return tx.error();
    for (std::string_view table : kSetTables)
        if (Status s = RefillTable(db, {.schema = kSetAlias, .table = table}, {.table = table}); !s) return s;
    return tx.value().Commit();
}

}  // namespace

bool IsBareSetName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 4 is given because the last character searched for is a NUL, at which a plain
    // literal would end. The colon refuses drive forms such as "C:a".
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

fs::path HeyaZokuseiFolder(const fs::path& programFolder) {
    return programFolder / kSetFolderName;
}

fs::path HeyaZokuseiSetPath(const fs::path& programFolder, std::string_view name) {
    if (!IsBareSetName(name)) return {};
    return HeyaZokuseiFolder(programFolder) / name;
}

Status WriteHeyaZokuseiSet(platform::SqliteDb& db, const fs::path& path, SetSource source) {
    // A path without a folder, such as "a.hzf", has an empty parent, so "." stands in for it. The
    // temporary file is made beside the target, which keeps the replacement within one folder.
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    fs::path work = platform::MakeTempFile(folder, "." + path.filename().string());
    if (work.empty()) return Error{path.string() + ": no temporary file can be made"};
    Status s = WithAttached(db, work, [&] { return CopyIntoSet(db, source); });
    // The replacement comes only after WithAttached has detached the file, and only when copy and
    // detach both succeeded; otherwise an existing target stays as it was.
    if (s) s = platform::ReplaceFile(work, path);
    std::error_code ec;
    if (!s) fs::remove(work, ec);
    // SQLite names a rollback journal after its database file, so one left behind would carry the
    // temporary name. It is removed on success too, and a missing one does no harm because the
    // error code is ignored.
    fs::remove(work.string() + "-journal", ec);
    return s;
}

bool ExportHeyaZokuseiSet(platform::SqliteDb& heyaDb, const fs::path& path, platform::Prompt& prompt) {
    if (WriteHeyaZokuseiSet(heyaDb, path, SetSource::WorkTables)) return true;
    prompt.Message("書き込みに失敗しました。", platform::PromptIcon::Error);
    return false;
}

Status ImportHeyaZokuseiSet(platform::SqliteDb& engineDb, const fs::path& programFolder,
                            std::string_view EnvHeyaZokuseiFile, platform::Prompt& prompt) {
    if (EnvHeyaZokuseiFile.empty()) return {};
    fs::path file = HeyaZokuseiSetPath(programFolder, EnvHeyaZokuseiFile);
    Status s;
    if (file.empty()) {
        s = Error{"the set name is no bare file name"};
    } else {
        std::error_code ec;
        if (!fs::exists(file, ec)) return {};
        s = WithAttached(engineDb, file, [&] { return RefillFromSet(engineDb); });
    }
    if (!s)
        prompt.Message("部屋属性ファイル「" + std::string(EnvHeyaZokuseiFile) +
                           "」を読み込めませんでした。\r" + s.error().message,
                       platform::PromptIcon::Error);
    return s;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    std::string_view extension = pattern.starts_with("*") ? pattern.substr(1) : std::string_view();
    // The length is compared first because the subtraction below would wrap around for a name
    // shorter than the extension. For "*.hzf" the name "A.HZF" matches, "hzf" does not.
    if (name.size() < extension.size()) return false;
    std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
        // The casts matter for names outside ASCII: their bytes can be negative as char, which
        // std::tolower does not accept.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::optional<std::string> SaveBoxFileName(std::string_view typed, std::string_view pattern) {
    // The typed text is tested before the extension is added, since ".." would become "...hzf" and
    // pass the test below. Empty text is let through to that later test.
    if (!IsBareSetName(typed) && !typed.empty()) return std::nullopt;
    const std::string_view extension = pattern.starts_with("*") ? pattern.substr(1) : pattern;
    std::string name(typed);
    // Exact comparison: "a.HZF" is completed as well.
    if (model::ExtensionOfPath(name) != extension) name += extension;
    if (!IsBareSetName(name)) return std::nullopt;
    return name;
}

void SaveHeyaZokuseiSetAs(platform::SqliteDb& heyaDb, const fs::path& programFolder,
                          std::string& EnvHeyaZokuseiFile, FileSaveBox& box, platform::Prompt& prompt) {
    fs::path folder = HeyaZokuseiFolder(programFolder);
    std::error_code ec;
    // The folder must exist before the export, which makes its temporary file there. An error here
    // is not reported by itself.
    fs::create_directories(folder, ec);
    std::optional<std::string> name = box.Show(kSetPattern, folder, EnvHeyaZokuseiFile);
    if (!name) return;
    fs::path path = HeyaZokuseiSetPath(programFolder, *name);
    if (path.empty()) {
        prompt.Message("書き込みに失敗しました。", platform::PromptIcon::Error);
        return;
    }
    // The current set's name changes only after a successful write, so after a failure it still
    // names the earlier set.
    if (ExportHeyaZokuseiSet(heyaDb, path, prompt)) EnvHeyaZokuseiFile = *name;
}

}  // namespace rooms
