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

namespace editor_testing {

class FakeTransformServices : public editor::TransformServices {
  public:
    void CalcYaneFacePlane(model::Plan&, int16_t face) override { planes.push_back(face); }
    void MoveAllHojyo(model::Plan&, int32_t dx, int32_t dy) override { hojyoMoves.emplace_back(dx, dy); }

    std::vector<int16_t> planes;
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
    }

    int16_t AddRoom(std::vector<model::Point> outline, int16_t layer = 1) {
        const int16_t e = AddElement(plan, layer, model::KindRoom, std::move(outline));
        el(e).KindIndex = model::NewRoomRecord(plan, e);
        return e;
    }
    int16_t AddFitting(model::Point a, model::Point b, int16_t side = 0, int16_t layer = 4) {
        const int16_t e = AddElement(plan, layer, model::KindTategu, {a, b}, side);
        el(e).KindIndex = model::NewTateguRecord(plan);
        plan.records.TateguRecords[el(e).KindIndex].Owner = e;
        return e;
    }
    // A group element heading a ring of the members, in order.
    int16_t Group(int16_t layer, std::vector<int16_t> members) {
        const int16_t g = AddElement(plan, layer, model::KindGroup, {});
        int16_t previous = g;
        for (int16_t m : members) {
            el(previous).GroupNext = m;
            previous = m;
            // A nested group's own members keep their owner; the ring passes through them.
            if (el(m).GroupParent == -1) el(m).GroupParent = g;
            if (el(m).Kind() == model::KindGroup)
                for (int16_t n : Ring(plan, m))
                    if (n != m) previous = n;
        }
        el(previous).GroupNext = g;
        el(g).GroupParent = -1;
        return g;
    }

    std::vector<model::Point> Points(int16_t e) {
        return {el(e).Points.begin(), el(e).Points.begin() + el(e).Count};
    }
    model::PlanElement& el(int16_t e) { return plan.elements.ElementPool[size_t(e)]; }

    FakeRooms rooms{plan};
    FakeTransformServices services;
};

}  // namespace editor_testing
