// Relabelling every fitting of a floor of 100 rooms: 300 fittings on the rooms' edges, each with the
// one-room setting (how many rooms, grown to their wall centres, hold the midpoint), the host edge
// and the label's place. Beside it, Boost.Geometry's within answers the count alone on the same rooms
// grown once beforehand. Goal: within twice the peer's time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "elements/fittings/tategu_kosyou.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "plan_bench_setup.h"
#include "room_floors.h"

namespace {

constexpr int kRooms = 100;
constexpr int16_t kHalfWall = 60;
constexpr int16_t kBenchRoomLayer = 1;
constexpr int16_t kBenchTateguLayer = 4;

struct Fitting {
    model::Point a;
    model::Point b;
};

// Three fittings a room: on its top edge, its left edge and its bottom edge, off the corners.
std::vector<Fitting> FittingsOf(const std::vector<room_floors::Polygon>& rooms) {
    std::vector<Fitting> out;
    for (const room_floors::Polygon& r : rooms) {
        const model::Point lo = r[0];
        const model::Point hi = r[2];
        out.push_back({{lo.x + 455, lo.y}, {lo.x + 455 + 1365, lo.y}});
        out.push_back({{lo.x, lo.y + 455}, {lo.x, lo.y + 455 + 910}});
        out.push_back({{hi.x - 455, hi.y}, {hi.x - 455 - 910, hi.y}});
    }
    return out;
}

struct Floor {
    Floor() {
        rooms = room_floors::Floor(kRooms, room_floors::RowEnds::Flush);
        for (const room_floors::Polygon& r : rooms)
            bench_support::Add(plan, model::LayerIndex{kBenchRoomLayer}, model::KindRoom, r, 0);
        for (const Fitting& f : FittingsOf(rooms)) {
            const model::ElementIndex e = bench_support::Add(plan, model::LayerIndex{kBenchTateguLayer},
                                                             model::KindTategu, {f.a, f.b}, 0);
            const model::RecordIndex r = model::NewTateguRecord(plan);
            plan.elements.At(e).KindIndex = r;
            model::TateguRecord& t = plan.records.TateguRecords[r];
            t.Owner = e;
            t.Type = 0;
            t.SheetID = 180;
            fittings.push_back(e);
        }
        sources.kabeHalfWidth = kHalfWall;
        sources.callName = [](int16_t) { return std::string("AW1"); };
        sources.measure = [](std::string_view) { return fittings::KosyouTextSize{400, 200}; };
    }
    std::vector<room_floors::Polygon> rooms;
    model::Plan plan;
    std::vector<model::ElementIndex> fittings;
    fittings::KosyouSources sources;
};

void BM_RelabelFittings(benchmark::State& state) {
    const bool oneRoom = state.range(0) != 0;
    Floor f;
    int64_t shown = 0;
    for (auto _ : state) {
        shown = 0;
        for (model::ElementIndex e : f.fittings) {
            fittings::UpdateTateguKosyou(f.plan, e, oneRoom, f.sources);
            shown += f.plan.records.TateguRecords[f.plan.elements.At(e).KindIndex].KosyouFlag & 1;
        }
    }
    state.counters["labelled"] = double(shown);
    state.SetItemsProcessed(state.iterations() * int64_t(f.fittings.size()));
}
// 1: with the one-room setting, as compared; 0: the host edge and the label's place alone.
BENCHMARK(BM_RelabelFittings)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_BoostWithinGrownRooms(benchmark::State& state) {
    namespace bg = room_floors::bg;
    using room_floors::BPoint;
    const std::vector<room_floors::Polygon> rooms = room_floors::Floor(kRooms, room_floors::RowEnds::Flush);
    std::vector<room_floors::BPolygon> grown;
    for (const room_floors::Polygon& r : rooms) {
        room_floors::BPolygon p;
        const double x0 = r[0].x - kHalfWall, y0 = r[0].y - kHalfWall;
        const double x1 = r[2].x + kHalfWall, y1 = r[2].y + kHalfWall;
        for (const BPoint& v :
             {BPoint(x0, y0), BPoint(x1, y0), BPoint(x1, y1), BPoint(x0, y1), BPoint(x0, y0)})
            bg::append(p.outer(), v);
        bg::correct(p);
        grown.push_back(p);
    }
    std::vector<BPoint> middles;
    for (const Fitting& f : FittingsOf(rooms))
        middles.emplace_back((f.a.x + f.b.x) / 2.0, (f.a.y + f.b.y) / 2.0);
    int64_t single = 0;
    for (auto _ : state) {
        single = 0;
        for (const BPoint& m : middles) {
            int beside = 0;
            for (const room_floors::BPolygon& p : grown) beside += bg::within(m, p) ? 1 : 0;
            single += beside == 1;
        }
        benchmark::DoNotOptimize(single);
    }
    state.counters["labelled"] = double(single);
    state.SetItemsProcessed(state.iterations() * int64_t(middles.size()));
}
BENCHMARK(BM_BoostWithinGrownRooms)->Unit(benchmark::kMicrosecond);

}  // namespace
