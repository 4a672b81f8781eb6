/*
 * Finds the engine database, creates it from its template when it is absent, and owns the main
 * connection. At start-up the path is set first, then the file check runs, then the open; until an
 * open has succeeded, MainConnectionOf answers with an error that callers pass on.
 */
#include "summary/engine_db.h"

#include <system_error>

#include "platform/atomic_file.h"

namespace summary {

namespace fs = std::filesystem;

fs::path MakeEngineDbPath(const fs::path& dataFolder) {
    return dataFolder / kEngineDbFileName;
}

fs::path EngineTemplatePath(const fs::path& engineDbPath) {
    // Only the extension's three letters are cut, so the dot stays: "jx_Engine3.mfl" becomes
    // "jx_Engine3." and then "jx_Engine3.ebf". A shorter text becomes empty first.
    std::string text = engineDbPath.string();
    text.resize(text.size() >= 3 ? text.size() - 3 : 0);
    return text + "ebf";
}

namespace {

// The result is false in every case, so a caller can report and fail in one return statement.
bool FileCheckFailed(platform::Prompt& prompt, const std::string& description) {
    prompt.Message("DatabaseFileCheck\r" + description, platform::PromptIcon::Error);
    return false;
}

}  // namespace

bool DatabaseFileCheck(const EngineDatabase& db, platform::Prompt& prompt) {
    std::error_code ec;
    bool present = fs::exists(db.EngineDbPath, ec);
    // A failed lookup is kept apart from an absent file, since absence leads on to writing the
    // template's copy at this path.
    if (ec) return FileCheckFailed(prompt, db.EngineDbPath.string() + ": " + ec.message());
    if (present) return true;
    fs::path templatePath = EngineTemplatePath(db.EngineDbPath);
    bool templatePresent = fs::exists(templatePath, ec);
    if (ec) return FileCheckFailed(prompt, templatePath.string() + ": " + ec.message());
    if (!templatePresent) {
        prompt.Message("ファイル「" + templatePath.string() + "」が見つかりません。",
                       platform::PromptIcon::Error);
        return false;
    }
    if (!fs::is_regular_file(templatePath, ec))
        return FileCheckFailed(prompt, templatePath.string() + ": not a file");
    // Copied through a temporary file, so that a failed copy never leaves a partial database that a
    // later start would take for a good one.
    platform::Result<std::string> bytes = platform::ReadWholeFile(templatePath);
    if (!bytes) return FileCheckFailed(prompt, bytes.error().message);
    platform::Status copied = platform::AtomicSaveBytes(db.EngineDbPath, bytes.value());
    if (!copied) return FileCheckFailed(prompt, copied.error().message);
    return true;
}

platform::Result<platform::SqliteDb> OpenEngineConnection(const fs::path& engineDbPath) {
    return platform::SqliteDb::Open(engineDbPath);
}

platform::Status OpenEngineDatabase(EngineDatabase& db, platform::Prompt& prompt) {
    DatabaseFileCheck(db, prompt);
    // The old connection goes first. If the open then fails, there is no main connection, rather
    // than one that may belong to an earlier path.
    db.mainConnection.reset();
    platform::Result<platform::SqliteDb> connection = OpenEngineConnection(db.EngineDbPath);
    if (!connection) return connection.error();
    db.mainConnection.emplace(std::move(connection.value()));
    return {};
}

platform::Status InitEngineDatabase(EngineDatabase& db, const fs::path& dataFolder,
                                    platform::Prompt& prompt) {
    db.EngineDbPath = MakeEngineDbPath(dataFolder);
    return OpenEngineDatabase(db, prompt);
}

platform::Result<platform::SqliteDb*> MainConnectionOf(EngineDatabase& db) {
    if (!db.mainConnection) return platform::Error{"the engine database is not open"};
    // The pointer leads into the optional, so it must not be kept across another
    // OpenEngineDatabase.
    return &*db.mainConnection;
}

}  // namespace summary
