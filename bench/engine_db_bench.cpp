// The estimation rows' hand-over with plan-file block 15: 10,000 rows read from 物件シート into a
// block (save) and a block written back into 物件シート (load), each in one transaction with prepared
// statements. Goal: the pair under 100 ms. Row-by-row autocommit inserts are measured as the peer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine_bench_folder.h"
#include "summary/engine_sheet_row_store.h"
#include "summary/engine_template.h"
#include "summary/sheet_rows.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 10000;

summary::BukkenSheetTable MakeRows() {
    summary::BukkenSheetTable t;
    t.BukkenSheetRows.clear();
    for (int i = 0; i < kRows; ++i) {
        int16_t kind = static_cast<int16_t>(2 + i % 4);
        // Varied but repeatable rows, eight to a シートNo: row 9 gets 種別 3, シートNo 1, シートID 10, 部位ID
        // 10, 部材ID 1109, quantity 0 and an empty formula.
        t.BukkenSheetRows.push_back({kind, static_cast<int16_t>(i / 8), static_cast<int16_t>(1 + i % 40),
                                     i % 5 == 0 ? "" : "洋室 無垢フローリング", 1,
                                     static_cast<int16_t>(10 * (i % 8)), 1100 + i % 50,
                                     0.5f * static_cast<float>(i % 9), i % 3 == 0 ? "" : "k1002*1.05"});
    }
    t.BukkenSheetRowCount = kRows;
    // A blank row follows the counted ones, so the vector holds 10,001 while the count says
    // 10,000; loops have to go by the count.
    t.BukkenSheetRows.emplace_back();
    return t;
}

// A fresh engine database in a temporary folder with the rows in 物件シート.
struct Bench : bench_support::EngineBenchFolder {
    Bench() : EngineBenchFolder("kest-engine-bench") {
        // The base has already opened the database here. If the write throws, the base destructor
        // still runs and removes the folder.
        db.sheetRows = MakeRows();
        if (!summary::WriteBukkenSheetTable(db)) throw std::runtime_error("rows not written");
    }
};

void BM_SaveBlock(benchmark::State& state) {
    Bench b;
    summary::EngineSheetRowStore store(b.db);
    for (auto _ : state) {
        // A new writer in each iteration, or the blocks would pile up in one buffer.
        platform::ByteWriter out;
        if (!store.SaveSheetRowBlock(out)) state.SkipWithError("save failed");
        benchmark::DoNotOptimize(out.Size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_LoadBlock(benchmark::State& state) {
    Bench b;
    summary::EngineSheetRowStore store(b.db);
    platform::ByteWriter out;
    // One block saved before the loop serves every iteration, so only loading is timed.
    if (!store.SaveSheetRowBlock(out).ok()) state.SkipWithError("the row block could not be saved");
    for (auto _ : state) {
        platform::ByteReader in(out.Bytes());
        // The || stops at the first failure, so ApplyLoadedSheetRows runs only on a block that was
        // read.
        if (!store.LoadSheetRowBlock(in) || !store.ApplyLoadedSheetRows(28))
            state.SkipWithError("load failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_SaveAndLoadPair(benchmark::State& state) {
    Bench b;
    summary::EngineSheetRowStore store(b.db);
    for (auto _ : state) {
        platform::ByteWriter out;
        if (!store.SaveSheetRowBlock(out)) state.SkipWithError("save failed");
        platform::ByteReader in(out.Bytes());
        if (!store.LoadSheetRowBlock(in) || !store.ApplyLoadedSheetRows(28))
            state.SkipWithError("load failed");
    }
    // A row saved and loaded counts as one item, so the rate is for the pair.
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The peer: the same rows inserted one statement, one commit each.
void BM_AutocommitInsertPeer(benchmark::State& state) {
    Bench b;
    summary::BukkenSheetTable rows = MakeRows();
    for (auto _ : state) {
        // Removes the rows that Bench or an earlier iteration left, so that the table does not
        // grow; the delete and the preparation are timed too.
        if (!b.db.mainConnection->Exec("DELETE FROM 物件シート").ok()) state.SkipWithError("delete");
        auto s = b.db.mainConnection->Prepare(
            "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, "
            "積算数量, 計算式) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        for (int i = 0; i < kRows; ++i) {
            const auto& r = rows.BukkenSheetRows[i];
            // SQLite takes new values only once a statement that has run is reset. With no
            // transaction open, each Run commits by itself.
            s.value().Reset();
            s.value().BindAll({r.種別, r.シートNo, r.シートID, platform::DbValue::TextOrNull(r.シート名),
                               r.シート属性, r.部位ID, r.部材ID, r.積算数量,
                               platform::DbValue::TextOrNull(r.計算式)});
            if (!s.value().Run()) state.SkipWithError("insert failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK(BM_SaveBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndLoadPair)->Unit(benchmark::kMillisecond);
// One iteration already makes 10,000 commits, so the library is not left to choose a larger
// number.
BENCHMARK(BM_AutocommitInsertPeer)->Unit(benchmark::kMillisecond)->Iterations(1);
