#pragma once
// An editor on a 910 grid with the room refresh and the roof/fixture calls faked: the refresh records
// the room and stores its area, the fitting marks of a deletion come from a list the test sets.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "editor/transform_services.h"
#include "editor_fixture.h"
#include "fake_rooms.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/records/kind_records.h"
#include "selection_fixture.h"
#include "subsystem_kind_rows.h"

namespace editor_testing {

class FakeTransformServices : public editor::TransformServices {
  public:
    void CalcYaneFacePlane(model::Plan&, model::ElementIndex face) override { planes.push_back(face); }
    void MoveAllHojyo(model::Plan&, int32_t dx, int32_t dy) override { hojyoMoves.emplace_back(dx, dy); }

    std::vector<model::ElementIndex> planes;
    std::vector<std::pair<int32_t, int32_t>> hojyoMoves;
};

struct TransformFixture : EditorFixture {
    TransformFixture() {
        plan.grid.GridModule = 910;
        plan.grid.SnapStep = 910;
        plan.grid.GridDivisor = 1;
        plan.grid.GridOrigin = {};
        editor.roomServices = &rooms;
        editor.transformServices = &services;
        editor.CurState = editor::EditorState::StateSelect;
        AddSubsystemKindRows(plugins);
    }

    model::ElementIndex AddRoom(std::vector<model::Point> outline,
                                model::LayerIndex layer = model::LayerRoom1) {
        const model::ElementIndex e = AddElement(plan, layer, model::KindRoom, std::move(outline));
        el(e).KindIndex = model::NewRoomRecord(plan, e);
        return e;
    }
    model::ElementIndex AddFitting(model::Point a, model::Point b, int16_t side = 0,
                                   model::LayerIndex layer = model::LayerTategu1) {
        const model::ElementIndex e = AddElement(plan, layer, model::KindTategu, {a, b}, side);
        el(e).KindIndex = model::NewTateguRecord(plan);
        plan.records.TateguRecords[el(e).KindIndex].Owner = e;
        return e;
    }
    // A group element heading a ring of the members, in order.
    model::ElementIndex Group(model::LayerIndex layer, std::vector<model::ElementIndex> members) {
        const model::ElementIndex g = AddElement(plan, layer, model::KindGroup, {});
        model::ElementIndex previous = g;
        for (model::ElementIndex m : members) {
            el(previous).GroupNext = m;
            previous = m;
            // A nested group's own members keep their owner; the ring passes through them.
            if (el(m).GroupParent == model::kNoElement) el(m).GroupParent = g;
            if (el(m).Kind() == model::KindGroup)
                for (model::ElementIndex n : Ring(plan, m))
                    if (n != m) previous = n;
        }
        el(previous).GroupNext = g;
        el(g).GroupParent = model::kNoElement;
        return g;
    }

    std::vector<model::Point> Points(model::ElementIndex e) {
        return {el(e).Points.begin(), el(e).Points.begin() + el(e).Count};
    }
    model::PlanElement& el(model::ElementIndex e) { return plan.elements.At(e); }

    FakeRooms rooms{plan};
    FakeTransformServices services;
};

}  // namespace editor_testing
