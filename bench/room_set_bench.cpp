// Importing a room-attribute set of 1,000 room-list entries into the engine database: our import
// (attach, check the four tables and their fields, replace them in one transaction, detach) against
// the sqlite3 program doing the same ATTACH and DELETE + INSERT … SELECT of the four tables in one
// transaction. Goal: within twice the sqlite3 program's time. The program is measured twice: a run
// per import as a user would start it, and its start-up alone, so that its statements' own time is
// the difference.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "elements/rooms/heya_zokusei_sets.h"
#include "platform/prompt.h"
#include "platform/sqlite_db.h"
#include "summary/engine_template.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 1000;

void Check(const platform::Status& s) {
    if (!s) throw std::runtime_error(s.error().message);
}

// A program folder with the engine database and, in 部屋属性, a set of 1,000 entries.
struct Bench {
    Bench() {
        std::string pattern = (fs::temp_directory_path() / "kest-room-set-bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
        engine = folder / "jx_Engine3.mfl";
        Check(summary::BuildEngineTemplate(
            summary::EngineScriptFiles(fs::path(KEST_SOURCE_DIR) / "data" / "engine"), engine));
        auto opened = platform::SqliteDb::Open(engine);
        if (!opened) throw std::runtime_error(opened.error().message);
        db.emplace(std::move(opened.value()));
        Check(db->ExecScript(
            "BEGIN; DELETE FROM 部屋リスト;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
            "INSERT INTO 部屋リスト (部屋ID, 部屋名, 壁高, 床高, デフォルト, ｽﾀｲﾙ, 描画色, ｻｲｽﾞ表示, フラグ, "
            "備品, "
            "備品名, 画像, 分類ID, DispCode) "
            "SELECT i, '部屋' || i, 2400, i % 3 * 50, i, i % 7, 16777215 - i, i % 4, 112, -1, NULL, "
            "CASE WHEN i % 5 = 0 THEN 'texture\\床' || i || '.jpg' END, 1 + i % 12, i FROM n; COMMIT;"));
        fs::create_directories(rooms::HeyaZokuseiFolder(folder));
        set = rooms::HeyaZokuseiFolder(folder) / "bench.hzf";
        Check(rooms::WriteHeyaZokuseiSet(*db, set, rooms::SetSource::EngineTables));
    }
    ~Bench() {
        db.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path folder;
    fs::path engine;
    fs::path set;
    std::optional<platform::SqliteDb> db;
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

// Runs the sqlite3 program on the engine database with one argument of statements.
void RunSqlite3(const fs::path& database, const std::string& sql) {
    std::vector<std::string> args = {"sqlite3", "-batch", database.string(), sql};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // What the program prints is of no interest here.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "sqlite3", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) throw std::runtime_error("sqlite3 cannot be started");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("sqlite3 failed");
}

std::string CliImport(const fs::path& set) {
    std::string quoted;
    for (char c : set.string()) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    std::string sql = "ATTACH '" + quoted + "' AS s; BEGIN;";
    for (const char* t : {"部屋リスト", "部屋タイプ", "分類リスト部屋", "分類属性部屋"})
        sql += std::string(" DELETE FROM ") + t + "; INSERT INTO " + t + " SELECT * FROM s." + t + ";";
    return sql + " COMMIT; DETACH s;";
}

void BM_ImportHeyaZokuseiSet(benchmark::State& state) {
    Bench& b = Shared();
    platform::SilentPrompt prompt(platform::PromptAnswer::Ok);
    for (auto _ : state) Check(rooms::ImportHeyaZokuseiSet(*b.db, b.folder, "bench.hzf", prompt));
    if (prompt.messages) state.SkipWithError("the import reported a failure");
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ImportHeyaZokuseiSet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3ProgramImport(benchmark::State& state) {
    Bench& b = Shared();
    std::string sql = CliImport(b.set);
    for (auto _ : state) RunSqlite3(b.engine, sql);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_Sqlite3ProgramImport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's start and open alone, to be taken off the run above.
void BM_Sqlite3ProgramStart(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) RunSqlite3(b.engine, "SELECT 1;");
}
BENCHMARK(BM_Sqlite3ProgramStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
