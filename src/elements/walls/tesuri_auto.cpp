/*
 * Adds handrail lines around rooms drawn without walls. For each storey the qualifying rooms are
 * collected, their edges are cut against the floor outline, and an edge becomes a handrail unless
 * a wall line already lies near its midpoint. The number made is passed back up, and
 * AutoTesuriFor3D uses it to take an undo snapshot only when something was added.
 */
#include "elements/walls/tesuri_auto.h"

#include <vector>

#include "editor/selection/nearest_search.h"
#include "editor/services/wall_inputs.h"
#include "elements/walls/kabe_line.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_types.h"
#include "model/outline/floor_outline.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_record_types.h"
#include "platform/numbers.h"

namespace walls {
namespace {

constexpr int16_t kRoomSubtypeMask = 0x0F;
constexpr int32_t kTesuriHeight = 1200;
constexpr int16_t kOutsideMargin = -5;
// The duplicate test reads ten pixels at the 1:100 screen zoom: 270 mm, whatever the view shows.
constexpr double kDuplicateZoom = 27.0;

struct Edge {
    model::Point a;
    model::Point b;
};

// The whole Flags field is compared, so a room with a further flag bit set does not qualify. The
// low four bits of SubType must be 5 or 6.
bool Qualifies(const model::PlanElement& room) {
    const int16_t subtype = static_cast<int16_t>(room.SubType & kRoomSubtypeMask);
    return room.Flags == model::KindCode(model::KindRoom) && (room.SubType & model::kRoomFlagNoKabe) != 0 &&
           (subtype == 5 || subtype == 6);
}

std::vector<Edge> CandidateEdges(const model::Plan& plan, model::FloorIndex floor,
                                 std::span<const model::Point> room) {
    std::vector<Edge> out;
    const model::ElementIndex outline = model::FindGaisyuElement(plan, floor);
    const std::size_t n = room.size();
    if (outline == model::kNoElement) {
        // Without an outline the whole room is free, closing edge included: with four points, i 3
        // joins room[3] to room[0].
        for (std::size_t i = 0; i < n; ++i) out.push_back({room[i], room[(i + 1) % n]});
        return out;
    }
    const auto edge = model::ElementVertices(model::ElementAt(plan, outline));
    model::GaisyuSet set;
    model::InitGaisyu(set);
    model::AddGaisyuPolygon(set, edge, 0);
    model::AddGaisyuPolygon(set, room, 1);
    model::SplitGaisyuSegments(set);
    // The margin is meant for the inside test alone, so the old one is put back right after it.
    const int16_t old = model::SetGaisyuMargin(set, kOutsideMargin);
    model::RemoveGaisyuInside(set, edge, 0);
    model::SetGaisyuMargin(set, old);
    model::Point a, b;
    while (model::PopGaisyuSegment(set, a, b)) out.push_back({a, b});
    model::EraseGaisyu(set);
    return out;
}

int32_t AutoTesuriAroundRoom(model::Plan& plan, editor::WallInputs& inputs, model::ElementIndex room) {
    const model::PlanElement& el = model::ElementAt(plan, room);
    // Room layers 1 to 3 are floors 1 to 3; a room elsewhere gets no handrail.
    const model::FloorIndex floor{el.Layer.value()};
    if (!model::IsStorey(floor)) return 0;
    const std::vector<model::Point> points(model::ElementVertices(el).begin(),
                                           model::ElementVertices(el).end());
    if (points.size() < 2) return 0;
    std::vector<Edge> edges;
    try {
        // The edges are copied out before any line is added, and a failure here costs only this
        // room; the others are still handled.
        edges = CandidateEdges(plan, floor, points);
    } catch (const model::GeometryError&) {
        // A room the outline engine cannot cut gets no handrails this time.
        return 0;
    }
    int32_t made = 0;
    for (const Edge& c : edges) {
        // Added in double, so two large coordinates cannot overflow: 1000 and 4640 give 2820.
        const model::Point m{platform::Round32((double(c.a.x) + c.b.x) / 2),
                             platform::Round32((double(c.a.y) + c.b.y) / 2)};
        editor::Segment near;
        if (editor::PickNearestEdge(plan, m, model::KaiToGaisyuLayer(floor), model::KindKabe, 0, near, 0,
                                    kDuplicateZoom) != model::kNoElement)
            continue;
        // A line that could not be made is not counted, so a result above zero means the plan did
        // change.
        if (AddKabeLine(plan, inputs, {floor, c.a, c.b, model::KabeTypeTesuri, kTesuriHeight}) !=
            model::kNoElement)
            ++made;
    }
    return made;
}

}  // namespace

int32_t AutoPlaceTesuri(model::Plan& plan, editor::WallInputs& inputs) {
    int32_t made = 0;
    for (model::FloorIndex floor : model::kStoreys) {
        // Collected first, so the walk over the layer is finished before AddKabeLine starts
        // changing the plan.
        std::vector<model::ElementIndex> rooms;
        for (model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(floor)))
            if (Qualifies(model::ElementAt(plan, i))) rooms.push_back(i);
        for (model::ElementIndex room : rooms) made += AutoTesuriAroundRoom(plan, inputs, room);
    }
    return made;
}

void AutoTesuriFor3D(editor::Editor& e) {
    if (AutoPlaceTesuri(e.plan, editor::WallInputsOf(e)) > 0) e.view.UndoPoint();
}

}  // namespace walls
