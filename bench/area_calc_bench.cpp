// The areas from the drawing on a 3-floor plan of 300 rooms: the calculation that rebuilds the floor
// outlines after an edit, and the one that finds them current, beside Boost.Geometry summing the areas
// of the same room and outline polygons.
#include <benchmark/benchmark.h>

#include <vector>

#include "editor/plan_area_services.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "room_floors.h"
#include "summary/area_calc.h"
#include "summary/element_measures.h"

namespace {

using namespace room_floors;

// Builds one synthetic plan per benchmark and times summary::CalcMensekiList on it under two
// change-stamp regimes. HousePlan fills the plan, and Run wraps it with the services and state
// that the calculation needs. Bumping the TagRooms stamp inside the timed loop presents changed
// rooms on each pass, while bumping it once and calculating before the loop leaves the stamps
// untouched during timing. The Boost comparison also calculates once first, because the polygons
// it gathers include the outlines which that calculation leaves in the plan.
constexpr int kRoomsPerFloor = 100;

// Rooms as the room operations leave them; every fifth a 和室, every seventh a walled porch.
model::Plan HousePlan() {
    model::Plan plan;
    for (model::FloorIndex floor : model::kStoreys) {
        int n = 0;
        for (const Polygon& r : Floor(kRoomsPerFloor, RowEnds::Stepped)) {
            const auto e = model::NewElement(plan, model::KaiToRoomLayer(floor));
            model::PlanElement& el = plan.elements.At(e);
            el.Flags = model::KindCode(model::KindRoom);
            plan.elements.WritePoints(e) = r;
            // Count repeats the number of points just written, narrowed to 16 bits, and has to
            // agree with them.
            el.Count = static_cast<int16_t>(r.size());
            // Divisibility by five is tested first, so n = 35 takes 0x7B although seven divides it
            // too; n = 7 takes 0x21 and n = 8 takes 0x70. The counter restarts on each floor.
            el.SubType = static_cast<int16_t>(n % 5 == 0 ? 0x7B : n % 7 == 0 ? 0x21 : 0x70);
            const auto k = model::NewRoomRecord(plan, e);
            model::RoomRecord& room = plan.records.RoomRecords[k];
            // The helper returns the doubled area, hence the halving; TenjoM below is taken from
            // this result.
            room.Menseki = model::TwicePolygonArea(r) / 2;
            room.SyuiL = model::PolygonPerimeter(r);
            room.Module = 910;
            room.TenjoM = static_cast<float>(room.Menseki);
            el.KindIndex = k;
            ++n;
        }
    }
    return plan;
}

struct Run {
    model::Plan plan = HousePlan();
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;
    summary::QuantityState state;
    editor::PlanAreaServices services{plan, rows, stamps};
    // The services refer to plan, rows and stamps, which are therefore declared before them.
    // TagRooms is left out here because each benchmark decides when the rooms count as changed.
    Run() { model::BumpChangeStamp(plan, model::TagKabe), model::BumpChangeStamp(plan, model::TagYaneFaces); }
};

void BM_CalcMensekiListAfterEdit(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        model::BumpChangeStamp(run.plan, model::TagRooms);
        const platform::Status s = summary::CalcMensekiList(run.plan, run.state, run.services);
        if (!s.ok()) state.SkipWithError(s.error().message.c_str());
    }
    state.counters["m2"] = (*run.state.AreaItems)[42];
}

void BM_CalcMensekiListOutlinesCurrent(benchmark::State& state) {
    Run run;
    model::BumpChangeStamp(run.plan, model::TagRooms);
    // This untimed call does the work caused by the bump above, and nothing in the loop moves a
    // stamp again.
    if (!summary::CalcMensekiList(run.plan, run.state, run.services).ok()) state.SkipWithError("outline");
    for (auto _ : state) {
        const platform::Status s = summary::CalcMensekiList(run.plan, run.state, run.services);
        benchmark::DoNotOptimize(s);
    }
    state.counters["m2"] = (*run.state.AreaItems)[42];
}

// The same room and outline polygons as Boost.Geometry polygons, their areas summed.
void BM_BoostAreaSum(benchmark::State& state) {
    Run run;
    model::BumpChangeStamp(run.plan, model::TagRooms);
    if (!summary::CalcMensekiList(run.plan, run.state, run.services).ok()) state.SkipWithError("outline");
    std::vector<Polygon> polygons;
    for (int16_t l : {1, 2, 3, 7, 8, 9}) {
        const model::LayerIndex layer{l};
        for (model::ElementIndex i : model::LayerElements(run.plan, layer)) {
            const auto v = summary::ElementVertices(model::ElementAt(run.plan, i));
            polygons.emplace_back(v.begin(), v.end());
        }
    }
    std::vector<BPolygon> shapes;
    // Only the first part of each multi-polygon is kept, and front() needs at least one part to be
    // there.
    for (const BMulti& m : BoostParts(polygons)) shapes.push_back(m.front());
    double sum = 0;
    for (auto _ : state) {
        // Restarting from zero makes the sum the total of one pass rather than of the passes so
        // far.
        sum = 0;
        for (const BPolygon& p : shapes) sum += bg::area(p);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["polygons"] = double(shapes.size());
}

}  // namespace

BENCHMARK(BM_CalcMensekiListAfterEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalcMensekiListOutlinesCurrent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAreaSum)->Unit(benchmark::kMicrosecond);
