#pragma once
// A program folder for the room tests: data/jx_Engine3.mfl built from the schema and the small room
// catalogue of data/small_rooms.sql (or other row scripts), opened as the program opens it, and the
// sqlite3 program as an outside reader of the files the code writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sqlite_db.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"
#include "support/run_program.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

extern char** environ;

namespace rooms_testing {

namespace fs = std::filesystem;

inline fs::path SourceFolder() {
    return fs::path(KEST_SOURCE_DIR);
}
inline fs::path SmallRooms() {
    return SourceFolder() / "tests" / "elements" / "rooms" / "data" / "small_rooms.sql";
}
inline fs::path Schema() {
    return SourceFolder() / "data" / "engine" / "00_schema.sql";
}

struct RoomFixture {
    explicit RoomFixture(std::vector<fs::path> rowScripts = {SmallRooms()}) {
        fs::create_directories(dataFolder());
        rowScripts.insert(rowScripts.begin(), Schema());
        auto built = summary::BuildEngineTemplate(rowScripts, dataFolder() / "jx_Engine3.ebf");
        if (!built) throw std::runtime_error(built.error().message);
        auto opened = summary::InitEngineDatabase(db, dataFolder(), prompt);
        if (!opened) throw std::runtime_error(opened.error().message);
    }

    fs::path programFolder() const { return dir.path(); }
    fs::path dataFolder() const { return dir / "data"; }
    platform::SqliteDb& sql() { return *db.mainConnection; }

    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    summary::EngineDatabase db;
};

using testing_support::RunProgram;

// Rows of a query as the sqlite3 program prints them, values quoted as SQL literals.
inline std::string Sqlite3(const fs::path& file, const std::string& sql) {
    return RunProgram({"sqlite3", "-batch", "-cmd", ".mode quote", file.string(), sql});
}

// The rows of a table in insertion order.
inline std::string DumpTable(const fs::path& file, const std::string& table) {
    return Sqlite3(file, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
}

}  // namespace rooms_testing
