#pragma once
// Plans of rooms on one, two or three floors for the rebuild tests, and a snapshot of the roof layer that
// two runs can be compared by.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "editor/gaisyu_refresh.h"
#include "elements/roofs/roof_rebuild.h"
#include "model/element_store.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "summary/area_fixture.h"

namespace roofs_testing {

struct RebuildFixture {
    model::Plan plan;
    model::NoSheetRows rows;
    editor::GaisyuStamps stamps;

    void Room(model::FloorIndex floor, std::vector<model::Point> points) {
        area_test::AddRoom(plan, floor, std::move(points), area_test::Living);
    }
    roofs::YaneRebuildLog Remake() {
        roofs::YaneRebuildLog log;
        roofs::RemakeAllYane(plan, rows, stamps, 60, log);
        return log;
    }
    std::vector<model::ElementIndex> Of(model::LayerIndex layer, model::ElementKind kind,
                                        model::FloorIndex floor) const {
        std::vector<model::ElementIndex> found;
        for (model::ElementIndex i = plan.elements.LayerHeads[layer].Head; i != model::kNoElement;
             i = plan.elements.At(i).LayerNext) {
            const model::PlanElement& e = plan.elements.At(i);
            if (e.Kind() == kind && (floor == model::kFoundation || e.SubTypeFloor() == floor))
                found.push_back(i);
        }
        return found;
    }
    std::vector<model::Point> Points(model::ElementIndex e) const {
        const auto v = model::ElementVertices(plan.elements.At(e));
        return {v.begin(), v.end()};
    }
    // Kind, floor, origin and points of every element of the layer, in a fixed order.
    using Entry = std::tuple<int16_t, int16_t, int16_t, std::vector<std::pair<int32_t, int32_t>>>;
    std::vector<Entry> Snapshot(model::LayerIndex layer) const {
        std::vector<Entry> all;
        for (model::ElementIndex i = plan.elements.LayerHeads[layer].Head; i != model::kNoElement;
             i = plan.elements.At(i).LayerNext) {
            const model::PlanElement& e = plan.elements.At(i);
            std::vector<std::pair<int32_t, int32_t>> points;
            for (const model::Point p : model::ElementVertices(e)) points.emplace_back(p.x, p.y);
            all.emplace_back(e.Flags, e.SubType, e.Generated, points);
        }
        std::sort(all.begin(), all.end());
        return all;
    }
};

}  // namespace roofs_testing
