// The presses of the room divide: a polyline from a point on a room's outline, bending inside the room
// as often as wanted, to another point of the outline. Its first segment chooses the room; the finished
// polyline cuts that room in two, and the room itself goes.
#include <algorithm>
#include <array>
#include <span>

#include "editor/canvas_arms.h"
#include "editor/plugins.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/element_delete.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/overlay_upkeep.h"
#include "elements/rooms/room_presses.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/edge_pick.h"
#include "model/geometry/geometry.h"

namespace rooms {
namespace {

using editor::Editor;
using editor::MouseButton;
using editor::PointerEvent;
using editor::StepIdle;
using enum editor::EditorState;

constexpr int16_t kFirstPointCapacity = 10;
constexpr int16_t kPointGrowth = 10;
// The end must lie on the room's outline: within a fifth of a pixel (in tenths of a pixel).
constexpr int16_t kOnOutlineTenths = 2;

// The divide's own state, kept in the registry: the room its first segment lies in.
struct DivideGesture {
    // Set by the first segment and compared with the room under each later one.
    model::ElementIndex target = model::kNoElement;
};

model::ElementIndex& Target(Editor& e) {
    return e.plugins->Keep<DivideGesture>().target;
}

// The count is clamped to 0 up to the vector's size, so the span stays inside InputPoints even for
// a negative count.
std::span<const model::Point> Fixed(const Editor& e, int16_t count) {
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(count, 0)), e.InputPoints.size());
    return {e.InputPoints.data(), n};
}

std::span<const model::Point> OutlineOf(const Editor& e, model::ElementIndex room) {
    return model::ElementVertices(model::ElementAt(e.plan, room));
}

model::ElementIndex RoomAt(const Editor& e, model::Point p) {
    return editor::PickElementOfKind(e.plan, p, model::KaiToRoomLayer(e.CurKai), model::KindRoom);
}

// The reach is given in screen pixels, so the view's zoom goes into the pick; -1 means that no
// edge of the target room is near enough. The edge's end points a and b are not used.
bool EndsOnOutline(Editor& e, model::Point s) {
    model::EdgePick pick;
    pick.x = s.x;
    pick.y = s.y;
    pick.pixels = kOnOutlineTenths;
    pick.zoomX = e.view.PlanContext().ZoomX;
    model::Point a, b;
    return model::FindNearestEdgeOfElement(e.plan, Target(e), pick, a, b) != -1;
}

void Append(Editor& e, model::Point p) {
    if (e.InputPointCount >= e.InputPointCapacity) {
        e.InputPointCapacity = static_cast<int16_t>(e.InputPointCapacity + kPointGrowth);
        // The vector is one longer than the capacity: capacity 10 has indices 0 to 10. After any
        // Append the count is at most the capacity, so AddPoint can store the closing point
        // without growing the vector.
        e.InputPoints.resize(static_cast<size_t>(e.InputPointCapacity) + 1);
    }
    e.InputPoints[static_cast<size_t>(e.InputPointCount)] = p;
    ++e.InputPointCount;
}

// The halves replace the room: it goes alone, whatever else is selected or grouped with it.
void Divide(Editor& e) {
    const model::ElementIndex room = Target(e);
    // The halves are made as copies of the room, so it may be deleted only after they exist. When
    // the division is refused the room stays and no undo point is set.
    if (e.roomServices->DivideRoom(room, Fixed(e, e.InputPointCount))) {
        (void)editor::DeleteElementOutOfGroup(e.plan, e.rows, room);
        e.view.UndoPoint();
        DrawZumen(e);
    }
    // Runs after a refusal too, so the drawn polyline goes either way.
    ClearRubberBand(e);
}

void AddBend(Editor& e, model::Point p, model::Point s, int crossingsBefore) {
    const std::span<const model::Point> outline = OutlineOf(e, Target(e));
    // Outline vertices that coincide with an end of the segment are taken off the crossing count,
    // leaving the contacts that matter for the test below.
    const int touches = model::CountPolylineCrossings(outline, model::PolylineShape::Closed, p, s) -
                        model::CountPointOccurrences(outline, p) - model::CountPointOccurrences(outline, s);
    // The first segment starts on the outline, so one contact is allowed; a later one starts at a
    // bend inside the room and may have none.
    const bool leavesOnlyAtItsStart = e.CurStep == 1 ? touches <= 1 : touches == 0;
    // A refused bend changes neither the point count nor the step, so the next press tries again
    // from the same point.
    if (RoomAt(e, s) != Target(e) || crossingsBefore != 0 || !leavesOnlyAtItsStart) {
        e.view.Beep();
        return;
    }
    Append(e, s);
    // Taken by value, because a reference into LineShape would dangle if adding the next line
    // reallocates the vector.
    const planview::OverlayLine style = e.view.Overlay().LineShape[0];
    SetLineShape(e, e.CurStep, s, s);
    planview::OverlayLine& line = e.view.Overlay().LineShape[static_cast<size_t>(e.CurStep)];
    line.BorderStyle = style.BorderStyle;
    line.BorderWidth = style.BorderWidth;
    line.BorderColor = style.BorderColor;
    line.DrawMode = style.DrawMode;
    ++e.CurStep;
}

void AddPoint(Editor& e) {
    const model::Point s = e.SecondPoint;
    const model::Point p = e.InputPoints[static_cast<size_t>(e.InputPointCount - 1)];
    if (s == p) return;
    SetLineEnd(e, static_cast<int16_t>(e.CurStep - 1), s);
    // The sum is formed in 64 bits, since two large int32_t coordinates could overflow before the
    // halving.
    const model::Point m{static_cast<int32_t>((int64_t{p.x} + s.x) / 2),
                         static_cast<int32_t>((int64_t{p.y} + s.y) / 2)};
    // The start lies on an outline, where two rooms may meet, so the middle of the segment tells
    // which room is being cut.
    const model::ElementIndex roomAtMiddle = RoomAt(e, m);
    // Taking the line back to step 1 and pressing again therefore chooses the room anew.
    if (e.CurStep == 1) Target(e) = roomAtMiddle;
    if (roomAtMiddle != Target(e)) return e.view.Beep();
    // Reached without a room just on the first segment, which is then ignored without a beep.
    if (Target(e) == model::kNoElement) return;
    // Leaving out the last fixed point drops the segment that ends at p, which would always touch
    // the new one. With A, B and C fixed, the line from C is tested against A-B.
    const int crossingsBefore = model::CountPolylineCrossings(
        Fixed(e, static_cast<int16_t>(e.InputPointCount - 1)), model::PolylineShape::Open, p, s);
    // A first segment that also ends the polyline must meet the outline at both ends, hence two
    // crossings; a later one already starts inside.
    const bool across =
        e.CurStep > 1 ||
        model::CountPolylineCrossings(OutlineOf(e, Target(e)), model::PolylineShape::Closed, p, s) >= 2;
    if (EndsOnOutline(e, s) && crossingsBefore == 0 && across) {
        e.InputPoints[static_cast<size_t>(e.InputPointCount)] = s;  // the spare top index
        ++e.InputPointCount;
        return Divide(e);
    }
    AddBend(e, p, s, crossingsBefore);
}

void TakeBack(Editor& e) {
    // With just the start fixed, taking back ends the gesture and brings back the point mark.
    if (e.CurStep == 1) {
        e.view.Overlay().LineShape[0].Visible = false;
        ShowPointMark(e, e.SecondPoint);
        e.CurStep = StepIdle;
        return;
    }
    --e.CurStep;
    std::vector<planview::OverlayLine>& lines = e.view.Overlay().LineShape;
    if (lines.size() > static_cast<size_t>(e.CurStep)) lines.resize(static_cast<size_t>(e.CurStep));
    SetLineEnd(e, static_cast<int16_t>(e.CurStep - 1), e.SecondPoint);
    --e.InputPointCount;
}

// The start: only on an edge, where the moves showed the marker.
void Start(Editor& e) {
    e.InputPointCapacity = kFirstPointCapacity;
    e.InputPoints.assign(static_cast<size_t>(kFirstPointCapacity) + 1, model::Point{});
    e.InputPointCount = 1;
    e.InputPoints[0] = e.FirstPoint;
    LoadLineShape(e, 0, 1, platform::LineStyle::Solid, platform::RasterOp::XorPen, editor::kRubberYellow);
    planview::OverlayLine& line = e.view.Overlay().LineShape[0];
    line.X1 = line.X2 = static_cast<float>(e.FirstPoint.x);
    line.Y1 = line.Y2 = static_cast<float>(e.FirstPoint.y);
    line.Visible = true;
    e.CurStep = 1;
}

void PressDivide(Editor& e, const PointerEvent& event) {
    if (e.CurStep == StepIdle) {
        if (event.button == MouseButton::Left && e.view.Overlay().rectShape.Visible) Start(e);
        return;
    }
    if (event.button == MouseButton::Left) return AddPoint(e);
    if (event.button == MouseButton::Right) TakeBack(e);
}

// Lives for the whole program, so the span returned below stays valid.
constexpr std::array kRoomDividePresses{editor::PressArm{StateRoomDivide, PressDivide}};

}  // namespace

std::span<const editor::PressArm> RoomDividePresses() {
    return kRoomDividePresses;
}

}  // namespace rooms
