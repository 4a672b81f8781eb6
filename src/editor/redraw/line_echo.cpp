// What the pointer shows in the two-point line inputs: walls and handrails, porch columns, and the room
// with an arc side, whose arc follows the pointer's distance from the chord.
#include <array>
#include <cmath>

#include "editor/canvas_arms.h"
#include "editor/redraw/rubber_band.h"
#include "editor/redraw/size_labels.h"
#include "model/geometry/geometry.h"

namespace editor {
namespace {

using enum EditorState;

void FollowWithLine(Editor& e, const PointerPoints& points, bool markEnd) {
    switch (e.CurStep) {
        case StepIdle:
            e.FirstPoint = points.snapped;
            ShowPointMark(e, e.FirstPoint);
            return;
        case 1:
            e.SecondPoint = points.snapped;
            if (LineEnd(e, 0) == e.SecondPoint) return;
            SetLineEnd(e, 0, e.SecondPoint);
            if (markEnd) ShowPointMark(e, e.SecondPoint);
            return;
        default:
            return;
    }
}

void MoveKabe(Editor& e, const PointerEvent&, const PointerPoints& points) {
    FollowWithLine(e, points, true);
}

// The marker stays on the column's centre while its direction is pointed.
void MoveHasira(Editor& e, const PointerEvent&, const PointerPoints& points) {
    FollowWithLine(e, points, false);
}

void MoveRoomArc(Editor& e, const PointerEvent&, const PointerPoints& points) {
    const model::Point s = points.snapped;
    switch (e.CurStep) {
        case StepIdle:
            e.FirstPoint = s;
            ShowPointMark(e, e.FirstPoint);
            return;
        case 1:
            if (s == e.SecondPoint) return;
            e.SecondPoint = s;
            SetLineEnd(e, 0, e.SecondPoint);
            ShowPointMark(e, e.SecondPoint);
            ShowMidpointLabel(e, std::to_string(model::Distance(e.FirstPoint, e.SecondPoint)));
            e.view.Refresh();
            return;
        case 2: {
            // The bulge follows every move, also one that keeps the snapped point.
            const model::LineEquation chord = model::LineCoefficients(e.FirstPoint, e.SecondPoint);
            const double norm = std::sqrt(chord.a * chord.a + chord.b * chord.b);
            if (norm > 0) e.ArcBulge = static_cast<float>(-(chord.a * s.x + chord.b * s.y + chord.c) / norm);
            ShowArcPreview(e);
            e.view.Refresh();
            return;
        }
        default:
            return;
    }
}

constexpr std::array kLineEchoes{
    MoveEcho{StateKabeInput, MoveKabe},
    MoveEcho{StateHasira, MoveHasira},
    MoveEcho{StateRoomArc, MoveRoomArc},
};

}  // namespace

std::span<const MoveEcho> LineInputEchoes() {
    return kLineEchoes;
}

}  // namespace editor
