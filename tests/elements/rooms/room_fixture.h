#pragma once
// A program folder for the room tests: data/jx_Engine3.mfl built from the schema and the small room
// catalogue of data/small_rooms.sql (or other row scripts), opened as the program opens it, and the
// sqlite3 program as an outside reader of the files the code writes.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sqlite_db.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"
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

// The output of a program run with an argument vector (no shell).
inline std::string RunProgram(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (rc == 0) waitpid(pid, nullptr, 0);
    return text;
}

// Rows of a query as the sqlite3 program prints them, values quoted as SQL literals.
inline std::string Sqlite3(const fs::path& file, const std::string& sql) {
    return RunProgram({"sqlite3", "-batch", "-cmd", ".mode quote", file.string(), sql});
}

// The rows of a table in insertion order.
inline std::string DumpTable(const fs::path& file, const std::string& table) {
    return Sqlite3(file, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
}

}  // namespace rooms_testing
