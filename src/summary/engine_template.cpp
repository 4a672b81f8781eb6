/*
 * Builds a new SQLite file from SQL scripts and swaps it in for the target. The scripts run in the
 * order given, inside one transaction on a temporary file, and the target is replaced only after
 * the commit, so a failing script leaves an existing target untouched.
 */
#include "summary/engine_template.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/sqlite_db.h"

namespace summary {

namespace fs = std::filesystem;

std::vector<fs::path> EngineScriptFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code the iterator does not throw on a folder it cannot open; the list stays
    // empty, and BuildEngineTemplate refuses an empty list.
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".sql") files.push_back(e.path());
    // Directory iteration has no fixed order. Names compare as text, so "10.sql" sorts before
    // "2.sql".
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

platform::Status RunScripts(const std::vector<fs::path>& scripts, const fs::path& file) {
    // With a rollback journal the committed data lies in the one file that is moved afterwards,
    // not in a separate log beside it.
    platform::Result<platform::SqliteDb> db = platform::SqliteDb::Open(
        file, {.create = platform::SqliteCreate::Yes, .journal = platform::SqliteJournal::Rollback});
    if (!db) return db.error();
    platform::Result<platform::SqliteTransaction> tx = platform::SqliteTransaction::Begin(db.value());
    if (!tx) return tx.error();
    for (const fs::path& script : scripts) {
        platform::Result<std::string> sql = platform::ReadWholeFile(script);
        if (!sql) return sql.error();
        if (platform::Status s = db.value().ExecScript(sql.value()); !s)
            return platform::Error{script.filename().string() + ": " + s.error().message};
    }
    return tx.value().Commit();
}

}  // namespace

platform::Status BuildEngineTemplate(const std::vector<fs::path>& scripts, const fs::path& target) {
    if (scripts.empty()) return platform::Error{"no SQL scripts for " + target.string()};
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // Made in the target's own folder, so that the replacement stays within one file system.
    fs::path work = platform::MakeTempFile(folder, "." + target.filename().string());
    if (work.empty()) return platform::Error{target.string() + ": no temporary file can be made"};
    platform::Status s = RunScripts(scripts, work);
    std::error_code ec;
    if (s) s = platform::ReplaceFile(work, target);
    if (!s) fs::remove(work, ec);
    // Removing a journal that does not exist is no error, so this runs on both outcomes.
    fs::remove(work.string() + "-journal", ec);
    return s;
}

}  // namespace summary
