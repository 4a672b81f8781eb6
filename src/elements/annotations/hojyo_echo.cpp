// What the pointer shows while auxiliary lines are entered: the line held to 0, 45 or 90 degrees unless
// Shift frees it, on grid points unless Ctrl lets the auxiliary lines attract; and the offset copy of a
// picked line on the pointer's side.
#include "elements/annotations/hojyo_echo.h"

#include <array>
#include <cmath>

#include "editor/canvas_arms.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/snapping.h"
#include "editor/services/auxiliary_snapping.h"
#include "elements/annotations/hojyo_palette.h"
#include "model/grid_pitch.h"
#include "platform/numbers.h"

namespace annotations {
namespace {

using enum editor::EditorState;

// Between these ratios of the pointer's run across and down from the first point the line is diagonal.
bool IsDiagonal(double dx, double dy) {
    const double ax = std::fabs(dx);
    const double ay = std::fabs(dy);
    return (ax + ay) / 4 > std::fabs(ax - ay);
}

model::Point HeldEnd(const editor::Editor& e, const editor::PointerEvent& event, model::Point p) {
    const double dx = static_cast<double>(event.x) - e.FirstPoint.x;
    const double dy = static_cast<double>(event.y) - e.FirstPoint.y;
    if (IsDiagonal(dx, dy)) {
        // The diagonal end follows the unsnapped pointer across, at 45 degrees down or up.
        const double down = dy < 0 ? -std::fabs(dx) : (dy > 0 ? std::fabs(dx) : 0);
        return {static_cast<int32_t>(platform::RoundHalfEven(e.FirstPoint.x + dx)),
                static_cast<int32_t>(platform::RoundHalfEven(e.FirstPoint.y + down))};
    }
    if (std::fabs(dy) >= std::fabs(dx)) return {e.FirstPoint.x, p.y};
    return {p.x, e.FirstPoint.y};
}

void MoveHojyoInput(editor::Editor& e, const editor::PointerEvent& event,
                    const editor::PointerPoints& points) {
    const model::Point p = event.modifiers.ctrl ? points.snapped
                                                : model::Point{model::OnXGrid(e.plan.grid, event.x),
                                                               model::OnYGrid(e.plan.grid, event.y)};
    switch (e.CurStep) {
        case editor::StepIdle:
            e.FirstPoint = p;
            editor::ShowPointMark(e, e.FirstPoint);
            return;
        case 1:
            e.SecondPoint = event.modifiers.shift ? p : HeldEnd(e, event, p);
            if (editor::LineEnd(e, 0) == e.SecondPoint) return;
            editor::SetLineEnd(e, 0, e.SecondPoint);
            editor::ShowPointMark(e, e.SecondPoint);
            return;
        default:
            return;
    }
}

void MoveHojyoOffset(editor::Editor& e, const editor::PointerEvent& event, const editor::PointerPoints&) {
    if (e.CurStep != 1) return;
    planview::OverlayLine& line = e.view.Overlay().LineShape[0];
    const std::optional<int32_t> distance = HojyoPaletteOf(e.windows).GetOffset();
    const std::optional<editor::HojyoOffsetLine> offset =
        distance ? e.services.hojyo->MakeHojyoOffsetLine(e, event.x, event.y, *distance) : std::nullopt;
    if (!offset) {
        line.Visible = false;
        return;
    }
    e.FirstPoint = offset->first;
    e.SecondPoint = offset->second;
    line.BorderColor = editor::kRubberYellow;
    line.BorderWidth = 1;
    line.BorderStyle = platform::LineStyle::DashDot;
    line.X1 = static_cast<float>(e.FirstPoint.x);
    line.Y1 = static_cast<float>(e.FirstPoint.y);
    line.X2 = static_cast<float>(e.SecondPoint.x);
    line.Y2 = static_cast<float>(e.SecondPoint.y);
    line.Visible = true;
}

constexpr std::array kHojyoEchoes{
    editor::MoveEcho{StateHojyoInput, MoveHojyoInput},
    editor::MoveEcho{StateHojyoOffset, MoveHojyoOffset},
};

}  // namespace

std::span<const editor::MoveEcho> HojyoEchoes() {
    return kHojyoEchoes;
}

}  // namespace annotations
