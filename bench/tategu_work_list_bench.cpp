// The fitting attribute dialog's work copy of a catalogue of 10,000 kinds: made when the dialog opens
// (the copy and every row) and written back by "OK" (all rows replaced in one transaction). Goal:
// within twice the peer, the sqlite3 program running the same statements in one transaction each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "elements/fittings/tategu_work_list.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTateguBenchRows = 10000;

struct TateguListBench {
    TateguListBench() {
        std::string pattern = (fs::temp_directory_path() / "kest-tategu-bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
        db = folder / "engine.mfl";
        platform::SqliteOpenOptions create;
        create.create = platform::SqliteCreate::Yes;
        auto sql = platform::SqliteDb::Open(db, create);
        if (!sql) throw std::runtime_error(sql.error().message);
        std::string script =
            "CREATE TABLE 建具リスト (建具種別ID INT16 NOT NULL PRIMARY KEY, 建具種別 TEXT(50) NOT NULL, "
            "幅 TEXT(10), 高 TEXT(10), 画像 TEXT(255), DispCode INT32 NOT NULL);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kTateguBenchRows) +
            ") INSERT INTO 建具リスト SELECT i, '引違い窓 ' || i, '1820', '1170', "
            "CASE WHEN i % 3 = 0 THEN NULL ELSE 'texture\\window' || i || '.bmp' END, i FROM n;";
        if (!sql.value().ExecScript(script)) throw std::runtime_error("catalogue");
    }
    ~TateguListBench() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    fs::path db;
};

void BM_TateguWorkListOpenAndCommit(benchmark::State& state) {
    TateguListBench b;
    for (auto _ : state) {
        auto list = fittings::TateguWorkList::Open(b.db);
        if (!list || !list.value()->CommitTempList()) state.SkipWithError("work list");
        list.value().reset();
        if (!fittings::DropTateguWorkList(b.db)) state.SkipWithError("drop");
    }
    state.SetItemsProcessed(state.iterations() * kTateguBenchRows);
}
BENCHMARK(BM_TateguWorkListOpenAndCommit)->Unit(benchmark::kMillisecond);

// The peer: the sqlite3 program making the copy and writing it back, each in one transaction.
void BM_TateguWorkListSqlite3Peer(benchmark::State& state) {
    TateguListBench b;
    const std::string script =
        "BEGIN; CREATE TABLE Temp建具リスト (建具種別ID INT16, 建具種別 TEXT(50), 幅 TEXT(10), 高 TEXT(10), "
        "画像 TEXT(255), DispCode INT32); INSERT INTO Temp建具リスト SELECT * FROM 建具リスト; COMMIT;"
        "BEGIN; DELETE FROM 建具リスト; INSERT INTO 建具リスト SELECT * FROM Temp建具リスト; COMMIT;"
        "DROP TABLE Temp建具リスト;";
    for (auto _ : state) testing_support::RunProgram({"sqlite3", "-batch", b.db.string(), script});
    state.SetItemsProcessed(state.iterations() * kTateguBenchRows);
}
BENCHMARK(BM_TateguWorkListSqlite3Peer)->Unit(benchmark::kMillisecond);

}  // namespace
