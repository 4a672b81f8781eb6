/*
 * Finds the element under a press by running an ordered list of searches chosen by the editor
 * state. PickOfSelectState gathers the press, the zoom and the current floor's layers into a Hit,
 * finds the state's row in kStatePicks and calls its pick function, which usually hands a search
 * table to FirstFound. Picking can also change the plan: an Alt press may insert a vertex into a
 * selected outline, and the roof and exterior states apply values still pending from their
 * windows.
 */
#include "editor/selection/select_hits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "editor/selection/column_search.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/selection_lists.h"
#include "editor/services/fixture_inputs.h"
#include "editor/services/roof_inputs.h"
#include "editor/services/room_hits.h"
#include "editor/services/stairs_picks.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "platform/numbers.h"

namespace editor {
namespace {

using enum EditorState;

// What one search needs: the press and the layers of the current floor.
struct Hit {
    Editor& e;
    model::Point p;
    double zoom;
    model::LayerIndex rooms;
    model::LayerIndex fittings;
    model::LayerIndex walls;
};

using Search = model::ElementIndex (*)(Hit& h);

// The tolerance of 0 asks for the default of ten view pixels: at a ZoomX of 12.5 that is 125 plan
// units. The edge itself is dropped, as only the element matters here.
model::ElementIndex Edge(Hit& h, model::LayerIndex layer, model::ElementKind kind, int16_t subType) {
    Segment edge;
    return PickNearestEdge(h.e.plan, h.p, layer, kind, subType, edge, 0, h.zoom);
}

// Compares the whole Flags word, so an element already selected is not found here and the press
// goes on to the later searches.
model::ElementIndex KindLine(Hit& h, int16_t flags) {
    Segment picked;
    return PickNearestKindLine(h.e.plan, h.p, h.rooms, flags, h.zoom, picked);
}

model::ElementIndex Sunpou(Hit& h) {
    return PickSunpou(h.e.plan, h.p, h.rooms, h.zoom);
}
model::ElementIndex LineEdge(Hit& h) {
    return Edge(h, h.rooms, model::KindLine, 0);
}
model::ElementIndex LineSegment(Hit& h) {
    return KindLine(h, model::KindCode(model::KindLine));
}
model::ElementIndex Hasira(Hit& h) {
    return PickHasira(h.e.plan, h.p, h.walls, h.zoom);
}
model::ElementIndex WallEdge(Hit& h) {
    return Edge(h, h.walls, model::KindKabe, 0);
}
model::ElementIndex Fitting(Hit& h) {
    return PickNearestLine(h.e.plan, h.p, h.fittings, 0, h.zoom);
}
model::ElementIndex Kabeatu(Hit& h) {
    return KindLine(h, model::KindCode(model::KindKabeatu));
}
model::ElementIndex RoomBihin(Hit& h) {
    return h.e.services.fixtures->PickBihin(h.e, h.p, h.rooms);
}
model::ElementIndex Kaidan(Hit& h) {
    return h.e.services.stairs->PickKaidan(h.e, h.p, h.rooms);
}
model::ElementIndex GaikouBihin(Hit& h) {
    return h.e.services.fixtures->PickBihin(h.e, h.p, model::LayerGaikou);
}
model::ElementIndex GaikouPart(Hit& h) {
    return h.e.services.fixtures->PickGaikouPart(h.e, h.p);
}
model::ElementIndex Room(Hit& h) {
    return PickElementOfKind(h.e.plan, h.p, h.rooms, model::KindRoom);
}
model::ElementIndex AnyOfRooms(Hit& h) {
    return PickElement(h.e.plan, h.p, h.rooms);
}
model::ElementIndex RoomName(Hit& h) {
    return h.e.services.rooms->FindRoomNameAt(h.e, h.p, h.rooms, model::KindRoom);
}
model::ElementIndex GaikouArea(Hit& h) {
    return PickElementOfKind(h.e.plan, h.p, model::LayerGaikou, model::KindGaikouArea);
}
model::ElementIndex YaneBuhin(Hit& h) {
    return PickYaneBuhin(h.e.plan, h.p, h.e.CurKai);
}
// Roof elements carry their floor in the subtype, so the floor number serves as the subtype
// searched for.
model::ElementIndex YaneOfFloor(Hit& h) {
    return PickElementOfSub(h.e.plan, h.p, model::LayerYane, h.e.CurKai.value());
}

// The order is the priority. Lines, columns and walls come before rooms, because a press near them
// usually lies inside a room too: within ten pixels of a dimension in a room, Sunpou answers and
// Room is not asked. AnyOfRooms follows Room as a wider net over the same layer.
constexpr std::array<Search, 15> kSelectSearches{
    Sunpou, LineEdge,    LineSegment, Hasira, WallEdge,   Fitting,  Kabeatu,    RoomBihin,
    Kaidan, GaikouBihin, GaikouPart,  Room,   AnyOfRooms, RoomName, GaikouArea,
};
constexpr std::array<Search, 1> kRoomSearches{AnyOfRooms};
constexpr std::array<Search, 2> kYaneSearches{YaneBuhin, YaneOfFloor};
constexpr std::array<Search, 1> kTateguSearches{Fitting};
constexpr std::array<Search, 2> kKabeSearches{Hasira, WallEdge};
constexpr std::array<Search, 3> kGaikouSearches{GaikouPart, GaikouBihin, GaikouArea};

// Stops at the first hit, so later searches do not run at all.
model::ElementIndex FirstFound(Hit& h, std::span<const Search> searches) {
    for (Search search : searches)
        if (const model::ElementIndex found = search(h); found != model::kNoElement) return found;
    return model::kNoElement;
}

// The Alt press: the nearest outline edge of the kind; a selected outline gets the vertex.
model::ElementIndex PickEdgeForVertex(Hit& h, model::LayerIndex layer, model::ElementKind kind,
                                      int16_t subType) {
    Segment edge;
    const model::ElementIndex found = PickNearestEdge(h.e.plan, h.p, layer, kind, subType, edge, 0, h.zoom);
    // The element is returned whether or not a vertex went in: an unselected outline is simply
    // picked, and a failed insertion does not turn the hit into a miss.
    if (found != model::kNoElement && IsSelected(model::ElementAt(h.e.plan, found)))
        InsertVertexAtFoot(h.e.plan, found, edge, h.p);
    return found;
}

model::ElementIndex PickSelect(Hit& h, bool alt) {
    // Alt is only a first try here. With no room edge in reach the press goes on as a plain one;
    // the subtype -1 admits rooms of any subtype.
    if (alt)
        if (const model::ElementIndex found = PickEdgeForVertex(h, h.rooms, model::KindRoom, -1);
            found != model::kNoElement)
            return found;
    return FirstFound(h, kSelectSearches);
}

model::ElementIndex PickYane(Hit& h, bool alt) {
    // Unlike in PickSelect, an Alt press that finds no edge ends here with nothing picked, and it
    // leaves the roof window's pending change waiting.
    if (alt) return PickEdgeForVertex(h, model::LayerYane, model::KindYaneFace, h.e.CurKai.value());
    // Runs before the searches, so the change is applied even when the press then finds nothing.
    h.e.services.roofs->ApplyPendingYane(h.e);
    return FirstFound(h, kYaneSearches);
}

model::ElementIndex PickRoomSelect(Hit& h, bool) {
    return FirstFound(h, kRoomSearches);
}
model::ElementIndex PickTategu(Hit& h, bool) {
    return FirstFound(h, kTateguSearches);
}
model::ElementIndex PickKabe(Hit& h, bool) {
    return FirstFound(h, kKabeSearches);
}

model::ElementIndex PickGaikou(Hit& h, bool) {
    const model::ElementIndex found = FirstFound(h, kGaikouSearches);
    // The searches above have already run on the plan as it was before this change. EditElement is
    // cleared only after ChangeGaikouInfo, and clearing it keeps the next press from applying the
    // same values again.
    if (h.e.EditElement != model::kNoElement) {
        h.e.services.fixtures->ChangeGaikouInfo(h.e);
        h.e.EditElement = model::kNoElement;
    }
    return found;
}

// One row per select state. Pick functions with no use for Alt still take it, so that they share
// one signature.
struct StatePick {
    EditorState state;
    model::ElementIndex (*pick)(Hit& h, bool alt);
};

constexpr std::array kStatePicks{
    StatePick{StateSelect, PickSelect},   StatePick{StateRoomSelect, PickRoomSelect},
    StatePick{StateYaneSelect, PickYane}, StatePick{StateTateguSelect, PickTategu},
    StatePick{StateKabeSelect, PickKabe}, StatePick{StateGaikouSelect, PickGaikou},
};

}  // namespace

model::ElementIndex PickOfSelectState(Editor& e, model::Point p, bool alt) {
    Hit h{e,
          p,
          e.view.PlanContext().ZoomX,
          model::KaiToRoomLayer(e.CurKai),
          model::KaiToTateguLayer(e.CurKai),
          model::KaiToGaisyuLayer(e.CurKai)};
    for (const StatePick& row : kStatePicks)
        if (row.state == e.CurState) return row.pick(h, alt);
    // A state without a row picks nothing.
    return model::kNoElement;
}

bool InsertVertexAtFoot(model::Plan& plan, model::ElementIndex element, const Segment& edge, model::Point p) {
    const model::LineEquation line = model::LineCoefficients(edge.a, edge.b);
    const double a = line.a, b = line.b, c = line.c;
    // The squared length of the line's normal, which divides both coordinates of the foot. It is
    // near zero when both ends of the edge coincide, and then there is no direction to project on.
    const double n = a * a + b * b;
    if (std::abs(n) <= 0.001) return false;
    const double x = p.x, y = p.y;
    // For the edge (0,0)-(10,0) and a press at (4,3), a and c are 0, so the foot is (4,0).
    const model::Point foot{platform::Round32((b * b * x - a * b * y - a * c) / n),
                            platform::Round32((a * a * y - a * b * x - b * c) / n)};
    model::PlanElement& el = model::ElementAt(plan, element);
    const size_t count = model::ElementVertices(el).size();
    // Searches only the first `count` points, as the list may be longer than the outline and hold
    // leftovers behind it.
    const auto start = std::find(el.Points.begin(), el.Points.begin() + count, edge.a);
    if (start == el.Points.begin() + count) return false;
    const size_t at = static_cast<size_t>(start - el.Points.begin()) + 1;
    model::PointList& points = plan.elements.WritePoints(element);
    if (points.size() < count + 1) points.resize(count + 1);
    // Copies from the back because the ranges overlap. With vertices A B C D and the edge B-C,
    // `at` is 2: C and D move to 3 and 4 and the foot takes 2. For an edge starting at D nothing
    // moves and the foot is appended.
    std::copy_backward(points.begin() + at, points.begin() + count, points.begin() + count + 1);
    points[at] = foot;
    ++el.Count;
    return true;
}

}  // namespace editor
