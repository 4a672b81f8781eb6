// What the pointer shows while an object is placed along a base line (fixtures, the compass, symbols
// and exterior parts: the first point fixes it, the second its direction and length), and while the
// fitting whose height an exterior part takes is picked.
#include <array>

#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/nearest_search.h"
#include "elements/placed_parts/bihin_preview.h"
#include "elements/placed_parts/fixture_arms.h"
#include "model/floor_levels.h"
#include "planview/draw_element.h"
#include "platform/canvas_state.h"

namespace fixtures {
namespace {

using editor::Editor;
using editor::MoveEcho;
using editor::PointerEvent;
using editor::PointerPoints;
using editor::PreviewDrawing;
using editor::StepBit;
using enum editor::EditorState;
using enum editor::EditStep;

// Both kinds of object show their preview in XOR along the base line p-q.
using PreviewOf = PreviewDrawing (*)(Editor& e, model::Point p, model::Point q);

void FollowBaseLine(Editor& e, model::Point s, PreviewOf preview) {
    const uint32_t steps = StepBit(StepIdle) | StepBit(1);
    switch (e.CurStep) {
        case StepIdle:
            if (s != e.FirstPoint) {
                e.FirstPoint = s;
                ShowPreview(e, steps, preview(e, e.FirstPoint, e.FirstPoint));
                e.view.Refresh();
            }
            e.SecondPoint = e.FirstPoint;
            ShowPointMark(e, e.FirstPoint);
            return;
        case 1:
            if (s == e.SecondPoint) return;
            e.SecondPoint = s;
            ShowPreview(e, steps, preview(e, e.FirstPoint, e.SecondPoint));
            e.view.Refresh();
            return;
        default:
            return;
    }
}

void MoveFixture(Editor& e, const PointerEvent&, const PointerPoints& points) {
    FollowBaseLine(e, points.snapped, BihinPreviewDrawing);
}

PreviewDrawing HighlightedFitting(const model::Plan& plan, model::ElementIndex fitting) {
    return [&plan, fitting](planview::DrawContext& ctx) {
        planview::ZumenDrawModeScope highlight(ctx, planview::ZumenDrawMode::Highlight);
        planview::DrawElement(ctx, plan, fitting, planview::GroupDraw::WholeGroup);
    };
}

// Drawn over dotted, a fitting no longer highlighted.
PreviewDrawing DottedFitting(const model::Plan& plan, model::ElementIndex fitting) {
    return [&plan, fitting](planview::DrawContext& ctx) {
        platform::CanvasState keep(ctx.target);
        ctx.target.SetDrawStyle(platform::LineStyle::Dot);
        planview::DrawElement(ctx, plan, fitting, planview::GroupDraw::WholeGroup);
        ctx.target.SetDrawStyle(platform::LineStyle::Solid);
    };
}

// The fitting nearest to the pointer is highlighted; the one before is drawn over dotted.
void PickFittingForHeight(Editor& e, model::Point s) {
    if (s == e.FirstPoint) return;
    e.FirstPoint = s;
    HidePreview(e);
    e.EditElement = editor::PickNearestLine(e.plan, e.FirstPoint, model::KaiToTateguLayer(e.CurKai), 0,
                                            e.view.PlanContext().ZoomX);
    if (e.EditElement == model::kNoElement) return;
    ShowPreview(e, StepBit(2), HighlightedFitting(e.plan, e.EditElement),
                DottedFitting(e.plan, e.EditElement));
    e.view.Refresh();
}

void MoveGaikouPart(Editor& e, const PointerEvent&, const PointerPoints& points) {
    if (e.CurStep == 2) return PickFittingForHeight(e, points.snapped);
    FollowBaseLine(e, points.snapped, GaikouPreviewDrawing);
}

constexpr std::array kBaseLineEchoes{
    MoveEcho{StateBihinInput, MoveFixture},
    MoveEcho{StateHoui, MoveFixture},
    MoveEcho{StateSymbol, MoveFixture},
    MoveEcho{StateGaikouInput, MoveGaikouPart},
};

}  // namespace

std::span<const MoveEcho> BaseLineEchoes() {
    return kBaseLineEchoes;
}

}  // namespace fixtures
