#pragma once
// Plans of rooms and fittings for the room-operation tests, with the refresh's neighbours faked: label
// sizes from the text length, tatami counts from a table or from the area at a 910 module, and a log
// of the estimation refreshes.
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "elements/rooms/room_refresh.h"
#include "model/element_builders.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/recording_sheet_rows.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"

namespace rooms_testing {

using model::Point;

inline std::vector<Point> Box(int32_t x, int32_t y, int32_t w, int32_t h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// Ten plan units per byte of the label's visible text, 300 high.
class FakeMetrics : public rooms::LabelMetrics {
  public:
    Size MeasureLabel(std::string_view label) override {
        measured.emplace_back(label);
        const size_t mark = label.find('\x01');
        const size_t visible = mark == std::string_view::npos ? label.size() : mark;
        return {10.0 * double(visible) + 0.5, 300.4};
    }
    std::vector<std::string> measured;
};

class FakeQuantities : public rooms::RoomQuantities {
  public:
    // One mat per 1.6562 m² (910 × 1820) unless a count is set.
    float CalcRoomJyousu(const model::Plan&, double area, model::ElementIndex element) override {
        if (fixedJyousu) return *fixedJyousu;
        (void)element;
        return static_cast<float>(area / (910.0 * 1820.0));
    }
    void UpdateRoomSekisan(model::Plan&, model::ElementIndex element) override { sekisan.push_back(element); }
    // Each batch as the rooms refreshed before it began and when it ended.
    void BeginSekisanBatch() override { batches.push_back({sekisan.size(), sekisan.size()}); }
    void EndSekisanBatch(model::Plan&) override { batches.back().second = sekisan.size(); }

    std::optional<float> fixedJyousu;
    std::vector<model::ElementIndex> sekisan;
    std::vector<std::pair<size_t, size_t>> batches;
};

struct RoomPlan {
    model::Plan plan;
    rooms::RoomEnvSettings env;
    FakeMetrics metrics;
    FakeQuantities quantities;
    model_test::RecordingSheetRows rows;
    rooms::RoomRefresh refresh{plan, env, metrics, quantities};

    RoomPlan() { plan.grid.GridModule = 910; }

    model::ElementIndex AddRoom(std::vector<Point> outline, std::string name = "洋室",
                                model::FloorIndex floor = model::kFloor1,
                                int16_t sizeDisp = model::SizeDispNameOnly) {
        const auto e = model_testing::AddElement(plan, model::KaiToRoomLayer(floor), model::KindRoom,
                                                 std::move(outline));
        const auto r = model::NewRoomRecord(plan, e);
        element(e).KindIndex = r;
        room(e).Name = std::move(name);
        room(e).SizeDisp = sizeDisp;
        return e;
    }
    model::ElementIndex AddFitting(Point a, Point b, model::FloorIndex floor = model::kFloor1) {
        const auto e =
            model_testing::AddElement(plan, model::KaiToTateguLayer(floor), model::KindTategu, {a, b});
        element(e).KindIndex = model::NewTateguRecord(plan);
        return e;
    }

    model::PlanElement& element(model::ElementIndex e) { return plan.elements.At(e); }
    model::RoomRecord& room(model::ElementIndex e) { return plan.records.RoomRecords[element(e).KindIndex]; }
    std::vector<Point> outline(model::ElementIndex e) {
        const model::PlanElement& el = element(e);
        return {el.Points.begin(), el.Points.begin() + el.Count};
    }
};

}  // namespace rooms_testing
