// What the pointer shows while a fitting is entered: the fitting seated on the nearest room edge or
// wall line at its drawn length (mode 0), the two width points on an edge (mode 1), then its opening
// side. On an axis-parallel edge the snapped end nearer to the pointer anchors the fitting and the
// other end keeps the exact length; on a diagonal edge it is centred on the pointer's foot, unsnapped.
#include "elements/fittings/tategu_echo.h"

#include <array>
#include <cmath>

#include "editor/canvas_arms.h"
#include "editor/plugins.h"
#include "editor/redraw/pointer_picks.h"
#include "editor/redraw/rubber_band.h"
#include "editor/redraw/size_labels.h"
#include "editor/selection/snapping.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/tategu_side.h"
#include "model/geometry/geometry.h"
#include "model/records/tategu_code.h"
#include "platform/numbers.h"

namespace fittings {
namespace {

using enum editor::EditorState;
using editor::EdgeFoot;
using editor::EdgeKinds;
using editor::GeneralNumber;
using editor::HalfOfRounded;
using editor::kRubberYellow;
using editor::MarkFirstPointOnEdge;
using editor::MoveEcho;
using editor::NearestRoomEdge;
using editor::PointerEvent;
using editor::PointerPoints;
using editor::SetLineEnd;
using editor::SetLineShape;
using editor::ShowMidpointLabel;
using editor::ShowPointMark;
using editor::SnapPoint;

constexpr int16_t kFittingNearEdge = 100;     // ten pixels
constexpr int16_t kFarEdge = 300;             // thirty pixels, for the second width point
constexpr double kFittingAxisLimit = 0.0001;  // a direction component below this counts as none
constexpr double kOnLine = 0.5;               // an end this near a line lies on it

using platform::Round32;

// The fitting's length along its edge: the opening and the wall it stands in, unless the palette
// takes widths as drawn; a corner bay window reaches half a wall past its opening.
int32_t DrawnLength(const editor::Editor& e) {
    const int32_t width = RunOf(e).CurTategu.Width;
    if (RunOf(e).CurTategu.Type == model::kTateguCornerDemado) return e.app.heimen.KabeHalfWidth + width;
    return e.app.heimen.TateguWidthModify != 0 ? width : e.app.heimen.KabeWidth + width;
}

// Along one axis: a and b are the snapped ends half a length before and after the foot f.
struct AxisSeat {
    int32_t first;
    int32_t second;
};
AxisSeat Anchor(float f, int32_t a, int32_t b, double length) {
    if (std::fabs(f - static_cast<double>(b)) >= std::fabs(f - static_cast<double>(a)))
        return {a, Round32(a + length)};
    return {b, Round32(b - length)};
}

void HideSeat(editor::Editor& e) {
    planview::OverlayItems& overlay = e.view.Overlay();
    overlay.LineShape[0].Visible = false;
    overlay.SizeLabel[0].Visible = false;
}

// Places FirstPoint and SecondPoint on the edge; false when the fitting may not stand there.
bool Seat(editor::Editor& e, const EdgeFoot& foot) {
    const model::DirectionAndLength u = model::UnitVectorAndLength(foot.a, foot.b);
    const double w = DrawnLength(e);
    const bool alongX = std::fabs(u.dx) >= kFittingAxisLimit;
    const bool alongY = std::fabs(u.dy) >= kFittingAxisLimit;
    if (alongX && alongY) {
        e.FirstPoint = {Round32(foot.x + w * u.dx / 2), Round32(foot.y + w * u.dy / 2)};
        e.SecondPoint = {Round32(foot.x - w * u.dx / 2), Round32(foot.y - w * u.dy / 2)};
        e.view.Overlay().rectShape.Visible = false;
    } else if (alongX) {
        const double length = w * std::fabs(u.dx);
        const float h = HalfOfRounded(length);
        const model::Point a = SnapPoint(e, foot.x - h, foot.y);
        const model::Point b = SnapPoint(e, foot.x + h, foot.y);
        const AxisSeat s = Anchor(foot.x, a.x, b.x, length);
        e.FirstPoint = {s.first, a.y};
        e.SecondPoint = {s.second, a.y};
        ShowPointMark(e, e.FirstPoint);
    } else {
        const double length = w * std::fabs(u.dy);
        const float h = HalfOfRounded(length);
        const model::Point a = SnapPoint(e, foot.x, foot.y - h);
        const model::Point b = SnapPoint(e, foot.x, foot.y + h);
        const AxisSeat s = Anchor(foot.y, a.y, b.y, length);
        e.FirstPoint = {a.x, s.first};
        e.SecondPoint = {a.x, s.second};
        ShowPointMark(e, e.FirstPoint);
    }
    if (RunOf(e).CurTategu.Type != model::kTateguCornerDemado) return true;
    const auto atCorner = [&](model::Point p) { return p == foot.a || p == foot.b; };
    return atCorner(e.FirstPoint) || atCorner(e.SecondPoint);
}

void FollowEdge(editor::Editor& e, const PointerEvent& event, model::Point r) {
    e.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
    planview::OverlayLine& line = e.view.Overlay().LineShape[0];
    line.BorderColor = kRubberYellow;
    const EdgeFoot foot = NearestRoomEdge(e, r, event.x, event.y, kFittingNearEdge, EdgeKinds::RoomsAndWalls);
    if (foot.element == model::kNoElement) {
        HideSeat(e);
        e.view.Overlay().rectShape.Visible = false;
        return;
    }
    if (!Seat(e, foot)) return HideSeat(e);
    SetLineShape(e, 0, e.FirstPoint, e.SecondPoint);
    e.view.Overlay().LineShape[0].BorderColor = kRubberYellow;
    ShowMidpointLabel(e, std::to_string(RunOf(e).CurTategu.Width));
    e.view.Refresh();
}

// The fitting input's own state, kept in the registry: the edge under the first width point, which holds
// the second one too.
struct WidthEdgeGesture {
    std::array<model::Point, 2> edge{};
};
std::array<model::Point, 2>& WidthEdge(editor::Editor& e) {
    return e.plugins->Keep<WidthEdgeGesture>().edge;
}

void FirstWidthPoint(editor::Editor& e, const PointerEvent& event, model::Point r) {
    const EdgeFoot foot = NearestRoomEdge(e, r, event.x, event.y, kFittingNearEdge, EdgeKinds::RoomsAndWalls);
    if (foot.element != model::kNoElement) WidthEdge(e) = {foot.a, foot.b};
    MarkFirstPointOnEdge(e, foot);
}

// An edge on the line of the first width point's edge: another room's side of the same wall counts.
bool OnWidthEdgeLine(editor::Editor& e, const EdgeFoot& foot) {
    const model::Point p = WidthEdge(e)[0];
    const model::Point q = WidthEdge(e)[1];
    if (p == q) return false;
    const auto off = [&](model::Point r) {
        return model::PointLineDistance(static_cast<float>(r.x), static_cast<float>(r.y), p, q);
    };
    return off(foot.a) <= kOnLine && off(foot.b) <= kOnLine;
}

// The second point stays on the first point's edge, so the fitting stands in one wall; away from
// that edge the width shown last stays.
void SecondWidthPoint(editor::Editor& e, const PointerEvent& event, model::Point r) {
    const EdgeFoot foot = NearestRoomEdge(e, r, event.x, event.y, kFarEdge, EdgeKinds::RoomsAndWalls);
    if (foot.element == model::kNoElement || !OnWidthEdgeLine(e, foot)) return;
    e.SecondPoint = SnapPoint(e, foot.x, foot.y);
    SetLineEnd(e, 0, e.SecondPoint);
    ShowPointMark(e, e.SecondPoint);
    const double d = model::DistanceDouble(e.FirstPoint, e.SecondPoint);
    ShowMidpointLabel(e, GeneralNumber(static_cast<float>(std::floor(d * 1000) / 1000)));
}

void MoveTategu(editor::Editor& e, const PointerEvent& event, const PointerPoints& points) {
    switch (e.CurStep) {
        case 0:
            return FollowEdge(e, event, points.raw);
        case 1:
            return TrackTateguSide(e, points.raw);
        case 2:
            return FirstWidthPoint(e, event, points.raw);
        case 3:
            return SecondWidthPoint(e, event, points.raw);
        default:
            return;
    }
}

constexpr std::array kTateguEchoes{
    MoveEcho{StateTateguInput, MoveTategu},
};

}  // namespace

std::span<const editor::MoveEcho> TateguEchoes() {
    return kTateguEchoes;
}

}  // namespace fittings
