// Refreshing the estimation quantities of every room of a plan of three floors of 500 rooms, with
// 2,000 fittings on their edges: each room gathers the fittings on its outline grown by half a wall,
// sums their missing area and length, and measures its ceiling under the open rooms of the floor above.
// Beside it, Boost.Geometry's rtree of the same fittings' midpoints, built once as the element store's
// grid is kept, answers a within query of every grown room and sums the same widths. Goal: within
// twice the peer's time.
#include <benchmark/benchmark.h>

#include <iterator>
#include <utility>
#include <vector>

// Boost.Geometry trips GCC's optimised-build uninitialised-use warning in its own headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry/index/rtree.hpp>
#pragma GCC diagnostic pop

#include "elements/rooms/room_sekisan.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "plan_bench_setup.h"
#include "room_floors.h"

namespace {

constexpr int kFloors = 3;
constexpr int kRoomsPerFloor = 500;
constexpr int kFittings = 2000;
constexpr int16_t kSekisanHalfWall = 60;

struct SekisanFitting {
    int16_t floor;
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
        for (int16_t floor = 1; floor <= kFloors && int(out.size()) < kFittings; ++floor)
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
        rooms = room_floors::Floor(kRoomsPerFloor, room_floors::RowEnds::Flush);
        for (int16_t floor = 1; floor <= kFloors; ++floor)
            for (size_t i = 0; i < rooms.size(); ++i) {
                const model::ElementIndex e =
                    bench_support::Add(plan, model::KaiToRoomLayer(floor), model::KindRoom, rooms[i], 0);
                const model::RecordIndex r = model::NewRoomRecord(plan, e);
                model::RoomRecord& room = plan.records.RoomRecords[r];
                // Every seventh room of floors 2 and 3 is open to the floor below.
                room.Flag = floor > 1 && i % 7 == 0 ? 2 : 0;
                room.KabeHeight = 2400;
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

void BM_RefreshRoomQuantities(benchmark::State& state) {
    SekisanPlan p;
    double missing = 0;
    for (auto _ : state) {
        missing = 0;
        for (model::ElementIndex e : p.elements) {
            if (!rooms::UpdateRoomSekisan(p.plan, e, {kSekisanHalfWall, 0.0, nullptr}))
                state.SkipWithError("refresh");
            missing += p.plan.records.RoomRecords[p.plan.elements.At(e).KindIndex].KetujoL;
        }
        benchmark::DoNotOptimize(missing);
    }
    state.counters["missingLength"] = missing;
    state.SetItemsProcessed(state.iterations() * int64_t(p.elements.size()));
}
BENCHMARK(BM_RefreshRoomQuantities)->Unit(benchmark::kMillisecond);

void BM_BoostRtreeWithinRooms(benchmark::State& state) {
    namespace bg = room_floors::bg;
    namespace bgi = boost::geometry::index;
    using room_floors::BPoint;
    using Box = bg::model::box<BPoint>;
    using Entry = std::pair<BPoint, int16_t>;  // midpoint and width
    const std::vector<room_floors::Polygon> rooms =
        room_floors::Floor(kRoomsPerFloor, room_floors::RowEnds::Flush);
    std::vector<std::vector<Entry>> perFloor(kFloors + 1);
    for (const SekisanFitting& f : SekisanFittingsOf(rooms))
        perFloor[size_t(f.floor)].push_back({BPoint((f.a.x + f.b.x) / 2.0, (f.a.y + f.b.y) / 2.0), f.width});
    std::vector<bgi::rtree<Entry, bgi::quadratic<16>>> trees;
    for (const std::vector<Entry>& entries : perFloor) trees.emplace_back(entries.begin(), entries.end());
    std::vector<Entry> found;
    double missing = 0;
    for (auto _ : state) {
        missing = 0;
        for (int floor = 1; floor <= kFloors; ++floor)
            for (const room_floors::Polygon& r : rooms) {
                const Box grown(BPoint(r[0].x - kSekisanHalfWall, r[0].y - kSekisanHalfWall),
                                BPoint(r[2].x + kSekisanHalfWall, r[2].y + kSekisanHalfWall));
                found.clear();
                trees[size_t(floor)].query(bgi::within(grown), std::back_inserter(found));
                for (const Entry& f : found) missing += f.second;
            }
        benchmark::DoNotOptimize(missing);
    }
    state.counters["missingLength"] = missing;
    state.SetItemsProcessed(state.iterations() * int64_t(kFloors * rooms.size()));
}
BENCHMARK(BM_BoostRtreeWithinRooms)->Unit(benchmark::kMillisecond);

}  // namespace
