// The estimation quantities of every room of a plan of three floors of 500 rooms, with 2,000 fittings on
// their edges, timed in two parts each beside its peer:
// - the geometry: each room gathers the fittings on its outline grown by half a wall, sums their missing
//   length and area, and measures its ceiling under the open rooms of the floor above. Peer:
//   Boost.Geometry rtrees of the same fittings and open rooms, built once as the element store's grid is
//   kept, a covered_by query of every grown room (both ends of a fitting inside; within refuses a flat
//   box) summing the same widths and areas, and an intersects query of the open rooms above with the
//   area of each overlap. Goal: within twice the peer's time.
// - the whole refresh of a plan whose rooms have no estimation rows yet, which writes each room's rows
//   into the engine database as the program's refresh of every room does (all rooms' rows in one
//   transaction), and the same refresh with each room's rows a transaction of their own. Peers: the
//   Boost.Geometry work above writing the same rows to 物件シート beside each room in one transaction
//   (the whole refresh's peer), and the rows alone by plain sqlite3 prepared statements. The writes wait for
//   the disk: wall-clock time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Boost.Geometry trips GCC's optimised-build uninitialised-use warning in its own headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry/index/rtree.hpp>
#pragma GCC diagnostic pop

#include "elements/rooms/engine_room_sheet_rows.h"
#include "elements/rooms/room_sekisan.h"
#include "elements/rooms/room_sekisan_batch.h"
#include "engine_bench_folder.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "plan_bench_setup.h"
#include "room_floors.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"
#include "summary/sheet_row_owners.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFloors = 3;
constexpr int kRoomsPerFloor = 500;
constexpr int kFittings = 2000;
constexpr int16_t kSekisanHalfWall = 60;
constexpr int16_t kSekisanRoomSheet = 104;  // a room sheet of the shipped catalogue

struct SekisanFitting {
    model::FloorIndex floor;
    model::Point a;
    model::Point b;
    int16_t type;
    int16_t width;
    int16_t height;
};

// A door on the top edge of every room, then windows on the left edges until there are kFittings.
std::vector<SekisanFitting> SekisanFittingsOf(const std::vector<room_floors::Polygon>& rooms) {
    std::vector<SekisanFitting> out;
    for (int pass = 0; int(out.size()) < kFittings; ++pass)
        for (model::FloorIndex floor = model::kFloor1;
             floor.value() <= kFloors && int(out.size()) < kFittings; ++floor)
            for (const room_floors::Polygon& r : rooms) {
                if (int(out.size()) == kFittings) break;
                const model::Point lo = r[0];
                if (pass == 0)
                    out.push_back({floor, {lo.x + 455, lo.y}, {lo.x + 455 + 800, lo.y}, 6, 800, 2000});
                else
                    out.push_back({floor, {lo.x, lo.y + 455}, {lo.x, lo.y + 455 + 1690}, 0, 1690, 1100});
            }
    return out;
}

struct SekisanPlan {
    SekisanPlan() {
        // As the program's plans: the element store keeps its grid.
        plan.elements.Grid.Enable(true);
        rooms = room_floors::Floor(kRoomsPerFloor, room_floors::RowEnds::Flush);
        for (model::FloorIndex floor = model::kFloor1; floor.value() <= kFloors; ++floor)
            for (size_t i = 0; i < rooms.size(); ++i) {
                const model::ElementIndex e =
                    bench_support::Add(plan, model::KaiToRoomLayer(floor), model::KindRoom, rooms[i], 0);
                const model::RecordIndex r = model::NewRoomRecord(plan, e);
                model::RoomRecord& room = plan.records.RoomRecords[r];
                // Every seventh room of floors 2 and 3 is open to the floor below.
                room.Flag = floor > model::kFloor1 && i % 7 == 0 ? 2 : 0;
                room.KabeHeight = 2400;
                room.SheetID = kSekisanRoomSheet;
                const double w = rooms[i][2].x - rooms[i][0].x, d = rooms[i][2].y - rooms[i][0].y;
                room.Menseki = w * d;
                room.SyuiL = 2 * (w + d);
                plan.elements.At(e).KindIndex = r;
                plan.elements.At(e).SubType = room.Flag;
                elements.push_back(e);
            }
        for (const SekisanFitting& f : SekisanFittingsOf(rooms)) {
            const model::ElementIndex e =
                bench_support::Add(plan, model::KaiToTateguLayer(f.floor), model::KindTategu, {f.a, f.b}, 0);
            const model::RecordIndex r = model::NewTateguRecord(plan);
            plan.elements.At(e).KindIndex = r;
            model::TateguRecord& t = plan.records.TateguRecords[r];
            t.Owner = e;
            t.Type = f.type;
            t.Width = f.width;
            t.Height = f.height;
        }
    }
    std::vector<room_floors::Polygon> rooms;
    model::Plan plan;
    std::vector<model::ElementIndex> elements;
};

bool SekisanTall(int16_t type, int16_t height) {
    return (type >= 4 && type <= 10) || height >= 1800;
}

void BM_SekisanGeometry(benchmark::State& state) {
    SekisanPlan p;
    double missing = 0, area = 0, deduct = 0;
    for (auto _ : state) {
        missing = area = deduct = 0;
        for (model::ElementIndex e : p.elements) {
            const model::PlanElement& el = p.plan.elements.At(e);
            const model::RoomRecord& room = p.plan.records.RoomRecords[el.KindIndex];
            const std::vector<model::ElementIndex> openings =
                rooms::CollectRoomOpenings(p.plan, e, kSekisanHalfWall);
            missing += rooms::CalcKetujoNagasa(p.plan, openings);
            area += rooms::CalcKetujoMenseki(p.plan, openings, 0.0);
            const platform::Result<double> under =
                rooms::CalcTenjoDeduct(p.plan, model::FloorAbove(model::LayerToKai(el.Layer)), room.Menseki,
                                       model::ElementVertices(el));
            if (!under) state.SkipWithError("ceiling");
            deduct += under ? under.value() : 0.0;
        }
        benchmark::DoNotOptimize(missing + area + deduct);
    }
    state.counters["missingLength"] = missing;
    state.counters["missingArea"] = area;
    state.counters["ceilingDeduct"] = deduct;
    state.SetItemsProcessed(state.iterations() * int64_t(p.elements.size()));
}
BENCHMARK(BM_SekisanGeometry)->Unit(benchmark::kMillisecond);

// An engine database made from the shipped SQL in a temporary folder.
struct SekisanEngine : bench_support::EngineBenchFolder {
    SekisanEngine() : EngineBenchFolder("kest-sekisan-bench") {}
    int64_t Rows() {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db.mainConnection->handle(), "SELECT COUNT(*) FROM 物件シート", -1, &s, nullptr);
        const int64_t n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_finalize(s);
        return n;
    }
    void Clear() {
        sqlite3_exec(db.mainConnection->handle(), "DELETE FROM 物件シート", nullptr, nullptr, nullptr);
    }
};

constexpr const char* kPeerRoomRows =
    "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 計算式) "
    "SELECT 2, ?1, s.シートID, m.シート名, COALESCE(m.シート属性, 0), s.部位ID, s.部材ID, s.計算式 "
    "FROM 積算部屋マスタ s LEFT JOIN 部屋マスタ m ON m.シートID = s.シートID "
    "WHERE s.シートID = ?2 ORDER BY s.部位ID, s.積算ID";

// With an engine, the peer of the whole refresh: each room's rows are written beside its geometry, all in
// one transaction, as the refresh writes them.
void BoostSekisan(benchmark::State& state, SekisanEngine* engine) {
    namespace bg = room_floors::bg;
    namespace bgi = boost::geometry::index;
    using room_floors::BPoint;
    using Box = bg::model::box<BPoint>;
    using Fitting = std::pair<Box, size_t>;  // the box of the fitting's ends and its place in the list
    using Upper = std::pair<Box, size_t>;    // an open room's box and its place in the floor
    const std::vector<room_floors::Polygon> rooms =
        room_floors::Floor(kRoomsPerFloor, room_floors::RowEnds::Flush);
    const std::vector<SekisanFitting> fittings = SekisanFittingsOf(rooms);
    std::vector<room_floors::BPolygon> polygons;
    for (const room_floors::BMulti& m : room_floors::BoostParts(rooms)) polygons.push_back(m[0]);
    std::vector<bgi::rtree<Fitting, bgi::quadratic<16>>> fittingTrees(kFloors + 2);
    std::vector<bgi::rtree<Upper, bgi::quadratic<16>>> openTrees(kFloors + 2);
    for (size_t i = 0; i < fittings.size(); ++i) {
        const SekisanFitting& f = fittings[i];
        const Box ends(BPoint(std::min(f.a.x, f.b.x), std::min(f.a.y, f.b.y)),
                       BPoint(std::max(f.a.x, f.b.x), std::max(f.a.y, f.b.y)));
        fittingTrees[f.floor.slot()].insert({ends, i});
    }
    for (int floor = 2; floor <= kFloors; ++floor)
        for (size_t i = 0; i < rooms.size(); i += 7)
            openTrees[size_t(floor)].insert(
                {Box(BPoint(rooms[i][0].x, rooms[i][0].y), BPoint(rooms[i][2].x, rooms[i][2].y)), i});
    std::vector<Fitting> found;
    std::vector<Upper> above;
    std::vector<room_floors::BPolygon> common;
    sqlite3_stmt* insert = nullptr;
    if (engine != nullptr && sqlite3_prepare_v2(engine->db.mainConnection->handle(), kPeerRoomRows, -1,
                                                &insert, nullptr) != SQLITE_OK)
        state.SkipWithError("prepare");
    double missing = 0, area = 0, deduct = 0;
    for (auto _ : state) {
        missing = area = deduct = 0;
        if (engine != nullptr) {
            state.PauseTiming();
            engine->Clear();
            state.ResumeTiming();
            sqlite3_exec(engine->db.mainConnection->handle(), "BEGIN", nullptr, nullptr, nullptr);
        }
        int owner = 0;
        for (int floor = 1; floor <= kFloors; ++floor)
            for (size_t k = 0; k < rooms.size(); ++k) {
                const room_floors::Polygon& r = rooms[k];
                if (insert != nullptr) {
                    sqlite3_bind_int(insert, 1, owner++);
                    sqlite3_bind_int(insert, 2, kSekisanRoomSheet);
                    if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("insert");
                    sqlite3_reset(insert);
                }
                const Box grown(BPoint(r[0].x - kSekisanHalfWall, r[0].y - kSekisanHalfWall),
                                BPoint(r[2].x + kSekisanHalfWall, r[2].y + kSekisanHalfWall));
                found.clear();
                fittingTrees[size_t(floor)].query(bgi::covered_by(grown), std::back_inserter(found));
                for (const Fitting& hit : found) {
                    const SekisanFitting& f = fittings[hit.second];
                    if (SekisanTall(f.type, f.height)) missing += f.width;
                    area += double(f.width) * f.height;
                }
                const Box own(BPoint(r[0].x, r[0].y), BPoint(r[2].x, r[2].y));
                above.clear();
                openTrees[size_t(floor + 1)].query(bgi::intersects(own), std::back_inserter(above));
                for (const Upper& u : above) {
                    common.clear();
                    bg::intersection(polygons[k], polygons[u.second], common);
                    for (const room_floors::BPolygon& c : common) deduct += bg::area(c);
                }
            }
        if (engine != nullptr)
            sqlite3_exec(engine->db.mainConnection->handle(), "COMMIT", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(missing + area + deduct);
    }
    sqlite3_finalize(insert);
    state.counters["missingLength"] = missing;
    state.counters["missingArea"] = area;
    state.counters["ceilingDeduct"] = deduct;
    if (engine != nullptr) state.counters["rows"] = double(engine->Rows());
    state.SetItemsProcessed(state.iterations() * int64_t(kFloors * rooms.size()));
}

void BM_BoostSekisanGeometry(benchmark::State& state) {
    BoostSekisan(state, nullptr);
}
BENCHMARK(BM_BoostSekisanGeometry)->Unit(benchmark::kMillisecond);

void BM_BoostSekisanGeometryAndRows(benchmark::State& state) {
    SekisanEngine engine;
    BoostSekisan(state, &engine);
}
BENCHMARK(BM_BoostSekisanGeometryAndRows)->Unit(benchmark::kMillisecond)->UseRealTime();

enum class SekisanWrites { RoomByRoom, Batch };

// Batch: the rooms' rows written in one transaction, as the program's refresh of every room writes
// them; RoomByRoom: each room's rows commit on their own, as a single room's refresh writes them.
void RefreshRoomQuantities(benchmark::State& state, SekisanWrites writes) {
    SekisanPlan p;
    SekisanEngine engine;
    rooms::EngineRoomSheetRows rows(engine.db);
    double missing = 0;
    int64_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Clear();
        for (model::ElementIndex e : p.elements)
            p.plan.records.RoomRecords[p.plan.elements.At(e).KindIndex].HasSheet = 0;
        state.ResumeTiming();
        missing = 0;
        std::optional<rooms::RoomSheetRowsBatch> batch;
        if (writes == SekisanWrites::Batch) batch.emplace(*engine.db.mainConnection, rows);
        rooms::RoomSheetRows* sheetRows = batch ? static_cast<rooms::RoomSheetRows*>(&*batch) : &rows;
        for (model::ElementIndex e : p.elements) {
            if (!rooms::UpdateRoomSekisan(p.plan, e, {kSekisanHalfWall, 0.0, sheetRows}))
                state.SkipWithError("refresh");
            missing += p.plan.records.RoomRecords[p.plan.elements.At(e).KindIndex].KetujoL;
        }
        if (batch && !batch->Finish(p.plan)) state.SkipWithError("commit");
        benchmark::DoNotOptimize(missing);
        state.PauseTiming();
        written = engine.Rows();
        state.ResumeTiming();
    }
    state.counters["missingLength"] = missing;
    state.counters["rows"] = double(written);
    state.SetItemsProcessed(state.iterations() * int64_t(p.elements.size()));
}
void BM_RefreshRoomQuantities(benchmark::State& state) {
    RefreshRoomQuantities(state, SekisanWrites::Batch);
}
BENCHMARK(BM_RefreshRoomQuantities)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RefreshRoomQuantitiesRoomByRoom(benchmark::State& state) {
    RefreshRoomQuantities(state, SekisanWrites::RoomByRoom);
}
BENCHMARK(BM_RefreshRoomQuantitiesRoomByRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3RoomRowsInOneTransaction(benchmark::State& state) {
    SekisanEngine engine;
    sqlite3* db = engine.db.mainConnection->handle();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, kPeerRoomRows, -1, &insert, nullptr) != SQLITE_OK)
        state.SkipWithError("prepare");
    const int rooms = kFloors * kRoomsPerFloor;
    int64_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Clear();
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < rooms; ++i) {
            sqlite3_bind_int(insert, 1, i);
            sqlite3_bind_int(insert, 2, kSekisanRoomSheet);
            if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("insert");
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        written = engine.Rows();
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    state.counters["rows"] = double(written);
    state.SetItemsProcessed(state.iterations() * rooms);
}
BENCHMARK(BM_Sqlite3RoomRowsInOneTransaction)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
