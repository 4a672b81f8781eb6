// The room operations that run over whole floors: relabelling every room of a three-floor plan (the
// refresh after a change of the label settings) with labels measured on a picture-box canvas, the
// refresh of the 100 rooms a copy makes (no estimation rows yet) through the window's room services, all
// in one transaction as a copy, mirror, rotate or drag now refreshes them, beside the room-by-room form
// with a commit per room (wall-clock time: the writes wait for the disk), and the fitting marks of a
// merge or deletion of 200 rooms over 500 fittings beside Boost.Geometry's `within` on the same grown
// outlines.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QGuiApplication>
#include <memory>
#include <vector>

#include "editor/room_services.h"
#include "editor/selection/selection_lists.h"
#include "elements/rooms/engine_room_sheet_rows.h"
#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/room_refresh.h"
#include "elements/rooms/room_sekisan.h"
#include "elements/rooms/room_sekisan_batch.h"
#include "elements/rooms/tategu_marks.h"
#include "engine_bench_folder.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/polygon_offset.h"
#include "model/plan.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "model/sheet_row_store.h"
#include "platform/canvas_painter.h"
#include "qt_bench_main.h"
#include "room_floors.h"
#include "room_refresh_setup.h"

namespace {

using model::Point;

using bench_support::AreaQuantities;
using bench_support::CanvasMetrics;

model::ElementIndex AddRoom(model::Plan& plan, model::LayerIndex layer, const std::vector<Point>& outline) {
    const auto e = model::NewElement(plan, layer);
    model::PlanElement& el = plan.elements.At(e);
    plan.elements.WritePoints(e).assign(outline.begin(), outline.end());
    el.Count = static_cast<int16_t>(outline.size());
    el.Flags = model::KindCode(model::KindRoom);
    el.KindIndex = model::NewRoomRecord(plan, e);
    plan.records.RoomRecords[el.KindIndex].Name = "洋室";
    plan.records.RoomRecords[el.KindIndex].SizeDisp = model::SizeDispJyousuWithUnit;
    return e;
}

// Every fourth room an L: its far corner cut back, so the label point takes the clipping path.
std::vector<Point> Shaped(std::vector<Point> box, size_t i) {
    if (i % 4 != 0) return box;
    const Point c = box[2];
    return {box[0], box[1], {c.x, c.y - 910}, {c.x - 910, c.y - 910}, {c.x - 910, c.y}, box[3]};
}

void BM_RelabelAllRooms(benchmark::State& state) {
    model::Plan plan;
    plan.grid.GridModule = 910;
    std::vector<model::ElementIndex> all;
    for (model::FloorIndex floor : model::kStoreys) {
        const auto rooms = room_floors::Floor(100, room_floors::RowEnds::Stepped);
        for (size_t i = 0; i < rooms.size(); ++i)
            all.push_back(AddRoom(plan, model::KaiToRoomLayer(floor), Shaped(rooms[i], i)));
    }
    platform::ImageCanvas canvas(QSize(1200, 900));
    canvas.Scale(0, 0, 1200 * 27.0f, 900 * 27.0f);
    CanvasMetrics metrics(canvas);
    AreaQuantities quantities;
    rooms::RoomEnvSettings env;
    rooms::RoomRefresh refresh{plan, env, metrics, quantities};
    for (auto _ : state)
        for (model::ElementIndex e : all) rooms::UpdateRoomInfo(refresh, e);
    state.counters["rooms"] = double(all.size());
}
BENCHMARK(BM_RelabelAllRooms)->Unit(benchmark::kMillisecond);

// The mat count as the area over one tatami; the estimation rows written into the engine database, one
// transaction for the rooms between the batch's ends as the window's quantities write them.
class EngineQuantities final : public rooms::RoomQuantities {
  public:
    explicit EngineQuantities(summary::EngineDatabase& db) : db_(db), rows_(db) {}
    float CalcRoomJyousu(const model::Plan&, double area, model::ElementIndex) override {
        return static_cast<float>(area / (910.0 * 1820.0));
    }
    void UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element) override {
        rooms::RoomSheetRows* rows = batch_ ? static_cast<rooms::RoomSheetRows*>(batch_.get()) : &rows_;
        if (!rooms::UpdateRoomSekisan(plan, element, {60, 0.0, rows})) failed = true;
    }
    void BeginSekisanBatch() override {
        batch_ = std::make_unique<rooms::RoomSheetRowsBatch>(*db_.mainConnection, rows_);
    }
    void EndSekisanBatch(model::Plan& plan) override {
        if (!batch_->Finish(plan)) failed = true;
        batch_.reset();
    }
    bool failed = false;

  private:
    summary::EngineDatabase& db_;
    rooms::EngineRoomSheetRows rows_;
    std::unique_ptr<rooms::RoomSheetRowsBatch> batch_;
};

enum class TouchedRooms { OneTransaction, RoomByRoom };

void RefreshTouchedRooms(benchmark::State& state, TouchedRooms how) {
    model::Plan plan;
    plan.grid.GridModule = 910;
    std::vector<model::ElementIndex> touched;
    const auto outlines = room_floors::Floor(100, room_floors::RowEnds::Stepped);
    for (size_t i = 0; i < outlines.size(); ++i) {
        touched.push_back(AddRoom(plan, model::LayerRoom1, Shaped(outlines[i], i)));
        plan.records.RoomRecords[plan.elements.At(touched.back()).KindIndex].SheetID = 104;
    }
    bench_support::EngineBenchFolder engine("kest-room-ops-bench");
    platform::ImageCanvas canvas(QSize(1200, 900));
    canvas.Scale(0, 0, 1200 * 27.0f, 900 * 27.0f);
    CanvasMetrics metrics(canvas);
    EngineQuantities quantities(engine.db);
    rooms::RoomEnvSettings env;
    model::NoSheetRows sheets;
    rooms::PlanRoomServices services(rooms::RoomRefresh{plan, env, metrics, quantities}, sheets);
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(engine.db.mainConnection->handle(), "DELETE FROM 物件シート", nullptr, nullptr, nullptr);
        for (model::ElementIndex e : touched)
            plan.records.RoomRecords[plan.elements.At(e).KindIndex].HasSheet = 0;
        state.ResumeTiming();
        if (how == TouchedRooms::OneTransaction) {
            const editor::RoomRefreshBatch batch(services);
            for (model::ElementIndex e : touched) services.UpdateRoomInfo(e);
        } else {
            for (model::ElementIndex e : touched) services.UpdateRoomInfo(e);
        }
    }
    if (quantities.failed) state.SkipWithError("the rows could not be written");
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(engine.db.mainConnection->handle(), "SELECT COUNT(*) FROM 物件シート", -1, &count,
                       nullptr);
    state.counters["rows"] = sqlite3_step(count) == SQLITE_ROW ? double(sqlite3_column_int64(count, 0)) : -1;
    sqlite3_finalize(count);
    state.counters["rooms"] = double(touched.size());
}

void BM_RefreshTouchedRooms(benchmark::State& state) {
    RefreshTouchedRooms(state, TouchedRooms::OneTransaction);
}
BENCHMARK(BM_RefreshTouchedRooms)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RefreshTouchedRoomsRoomByRoom(benchmark::State& state) {
    RefreshTouchedRooms(state, TouchedRooms::RoomByRoom);
}
BENCHMARK(BM_RefreshTouchedRoomsRoomByRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200 rooms in rows and 500 fittings, each on a room's edge (doors on shared walls, windows outside).
struct MarkPlan {
    model::Plan plan;
    std::vector<model::ElementIndex> rooms;
    std::vector<std::vector<Point>> outlines;
    std::vector<std::pair<Point, Point>> fittings;

    MarkPlan() {
        outlines = room_floors::Floor(200, room_floors::RowEnds::Flush);
        for (const auto& o : outlines) rooms.push_back(AddRoom(plan, model::LayerRoom1, o));
        for (size_t i = 0; i < 500; ++i) {
            const auto& o = outlines[i % outlines.size()];
            const Point a = o[i % 4], b = o[(i + 1) % 4];
            const Point m{(a.x + b.x) / 2, (a.y + b.y) / 2};
            const Point p{(a.x + m.x) / 2, (a.y + m.y) / 2};
            fittings.push_back({p, m});
            const auto f = model::NewElement(plan, model::LayerTategu1);
            model::PlanElement& el = plan.elements.At(f);
            plan.elements.WritePoints(f) = {p, m};
            el.Count = 2;
            el.Flags = model::KindCode(model::KindTategu);
        }
        for (model::ElementIndex r : rooms) editor::ToggleSelect(plan, r);
    }
};

void BM_MarkTateguBetweenRooms(benchmark::State& state) {
    MarkPlan m;
    for (auto _ : state) rooms::MarkTateguBetweenRooms(m.plan, model::kFloor1);
}
BENCHMARK(BM_MarkTateguBetweenRooms)->Unit(benchmark::kMillisecond);

void BM_MarkTateguOfDeletedRooms(benchmark::State& state) {
    MarkPlan m;
    // Half the rooms stay, so the second pass has remaining rooms to test.
    for (size_t i = 0; i < m.rooms.size(); i += 2) editor::ToggleSelect(m.plan, m.rooms[i]);
    for (auto _ : state) rooms::MarkTateguOfDeletedRooms(m.plan, model::kFloor1);
}
BENCHMARK(BM_MarkTateguOfDeletedRooms)->Unit(benchmark::kMillisecond);

// The same test of the same fittings against the same grown outlines by Boost.Geometry.
void BM_BoostWithinPeer(benchmark::State& state) {
    MarkPlan m;
    namespace bg = boost::geometry;
    using BPoint = bg::model::d2::point_xy<double>;
    using BPolygon = bg::model::polygon<BPoint>;
    std::vector<int16_t> marks(m.fittings.size());
    for (auto _ : state) {
        std::fill(marks.begin(), marks.end(), 0);
        for (const auto& outline : m.outlines) {
            std::vector<Point> grown(outline.size());
            model::OffsetPolygon(outline, grown, rooms::kTateguMargin);
            BPolygon polygon;
            for (const Point& v : grown) bg::append(polygon.outer(), BPoint(v.x, v.y));
            bg::correct(polygon);
            for (size_t f = 0; f < m.fittings.size(); ++f) {
                const auto& [a, b] = m.fittings[f];
                if (bg::within(BPoint(a.x, a.y), polygon) && bg::within(BPoint(b.x, b.y), polygon))
                    ++marks[f];
            }
        }
        benchmark::DoNotOptimize(marks.data());
    }
}
BENCHMARK(BM_BoostWithinPeer)->Unit(benchmark::kMillisecond);

}  // namespace

// The labels are measured with fonts: the application runs for the whole program.
int main(int argc, char** argv) {
    return bench_support::RunWithApplication<QGuiApplication>(argc, argv);
}
