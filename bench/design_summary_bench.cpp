// The design summary's copy of the exterior rows: 10,000 kind-1 rows copied into Temp物件シート when the
// dialog opens and put back on Cancel, each in one transaction, beside the sqlite3 program doing the
// same two INSERT ... SELECT transactions on the same file (its start included). Goal: within 1.5 times
// the peer. The writes wait for the disk: wall-clock time.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine_bench_folder.h"
#include "model/plan.h"
#include "platform/prompt.h"
#include "summary/design_summary_state.h"
#include "summary/exterior_sheet_rows.h"

namespace {

// Fills a scratch engine database with exterior rows and times copying them aside and putting them
// back. ExteriorRowsEngine does the filling in its constructor, so each benchmark call starts from
// a database of its own. One benchmark goes through TakeSnapshot and RestoreOnCancel; the other
// hands an equivalent script to the sqlite3 program as a child process.
constexpr int kExteriorRows = 10000;

struct ExteriorRowsEngine : bench_support::EngineBenchFolder {
    ExteriorRowsEngine() : EngineBenchFolder("kest-summary-bench") {
        auto& sql = *db.mainConnection;
        // A single transaction surrounds the inserts; without it each row would be committed to
        // disk on its own.
        if (!sql.Exec("BEGIN").ok()) throw std::runtime_error("begin");
        auto insert = sql.Prepare(
            "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, "
            "積算数量, 計算式) "
            "VALUES (1, ?1, ?1, 'シート', ?2, 0, ?3, 1.5, 'k43*1.3')");
        for (int i = 0; i < kExteriorRows; ++i) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset comes first.
            insert.value().Reset();
            // The first value fills both ?1 places. Row i = 95 gets 16, 6 and 3095.
            insert.value().BindAll({int32_t{i % 80 + 1}, int32_t{i % 10 + 1}, int32_t{3000 + i}});
            if (!insert.value().Run().ok()) throw std::runtime_error("insert");
        }
        if (!sql.Exec("COMMIT").ok()) throw std::runtime_error("commit");
    }
};

void BM_SnapshotAndRestore(benchmark::State& state) {
    ExteriorRowsEngine engine;
    model::Plan plan;
    summary::SummarySnapshot snapshot;
    platform::SilentPrompt prompt;
    for (auto _ : state) {
        if (!summary::TakeSnapshot(engine.db, plan, snapshot, prompt).ok()) state.SkipWithError("snapshot");
        if (!summary::RestoreOnCancel(engine.db, plan, snapshot, prompt).ok()) state.SkipWithError("restore");
    }
    state.SetItemsProcessed(state.iterations() * kExteriorRows);
}
BENCHMARK(BM_SnapshotAndRestore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3ProgramSnapshotAndRestore(benchmark::State& state) {
    ExteriorRowsEngine engine;
    const std::string columns =
        "種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, 計算式";
    // WHERE 0 selects no rows, so the table is created with its columns only, and later passes
    // find it already there. The restore inserts as many rows as it deleted, so each pass starts
    // with the same count.
    const std::string script = "CREATE TABLE IF NOT EXISTS Temp物件シート AS SELECT " + columns +
                               " FROM 物件シート WHERE 0;"
                               "BEGIN; DELETE FROM Temp物件シート; INSERT INTO Temp物件シート SELECT " +
                               columns +
                               " FROM 物件シート WHERE 種別 = 1 ORDER BY シート属性, 積算ID; COMMIT;"
                               "BEGIN; DELETE FROM 物件シート WHERE 種別 = 1; INSERT INTO 物件シート (" +
                               columns + ") SELECT " + columns +
                               " FROM Temp物件シート ORDER BY rowid; COMMIT;";
    std::vector<std::string> args{"sqlite3", engine.db.EngineDbPath.string(), script};
    // The pointers refer to the strings in args, which must not change while argv is used. The
    // closing null ends the list for posix_spawnp.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        // The order of the tests matters: the wait is reached only after a successful spawn, and
        // the exit code is read only when the child exited normally.
        if (posix_spawnp(&pid, "sqlite3", nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("sqlite3");
    }
    state.SetItemsProcessed(state.iterations() * kExteriorRows);
}
// The work happens in a child process whose CPU time is not charged to this one, so real time is
// needed here.
BENCHMARK(BM_Sqlite3ProgramSnapshotAndRestore)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
