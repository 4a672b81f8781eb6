// What the pointer shows while an object is placed along a base line (fixtures, the compass, symbols
// and exterior parts: the first point fixes it, the second its direction and length), while the
// fitting whose height an exterior part takes is picked, and while a grid origin is moved.
#include <array>

#include "editor/canvas_arms.h"
#include "editor/nearest_search.h"
#include "editor/rubber_band.h"
#include "model/floor_levels.h"
#include "planview/draw_element.h"
#include "platform/canvas_state.h"

namespace editor {
namespace {

using enum EditorState;

// Both kinds of object draw their preview in XOR, once to show it and once more to take it away.
using PreviewDraw = void (*)(Editor& e, model::Point p, model::Point q, bool noRefresh);

void FixturePreview(Editor& e, model::Point p, model::Point q, bool) {
    DrawBihinPreview(e, p, q);
}

void PartPreview(Editor& e, model::Point p, model::Point q, bool noRefresh) {
    e.services->DrawGaikouPreview(e, p, q, noRefresh);
}

void FollowBaseLine(Editor& e, model::Point s, PreviewDraw draw) {
    switch (e.CurStep) {
        case StepIdle:
            if (s != e.FirstPoint) {
                draw(e, e.FirstPoint, e.FirstPoint, true);
                e.FirstPoint = s;
                draw(e, e.FirstPoint, e.FirstPoint, false);
            }
            e.SecondPoint = e.FirstPoint;
            ShowPointMark(e, e.FirstPoint);
            return;
        case 1:
            if (s == e.SecondPoint) return;
            draw(e, e.FirstPoint, e.SecondPoint, true);
            e.SecondPoint = s;
            draw(e, e.FirstPoint, e.SecondPoint, false);
            return;
        default:
            return;
    }
}

void MoveFixture(Editor& e, const PointerEvent&, const PointerPoints& points) {
    FollowBaseLine(e, points.snapped, FixturePreview);
}

void RenewFixture(Editor& e) {
    if (e.CurStep < 2) DrawBihinPreview(e, e.FirstPoint, e.SecondPoint);
}

void DrawHighlightedFitting(Editor& e) {
    planview::DrawContext& ctx = e.view.PlanContext();
    planview::ZumenDrawModeScope highlight(ctx, planview::ZumenDrawMode::Highlight);
    planview::DrawElement(ctx, e.plan, e.EditElement, planview::GroupDraw::WholeGroup);
}

// The fitting nearest to the pointer is highlighted; the one before is drawn over dotted.
void PickFittingForHeight(Editor& e, model::Point s) {
    if (s == e.FirstPoint) return;
    e.FirstPoint = s;
    planview::DrawContext& ctx = e.view.PlanContext();
    if (e.EditElement != model::kNoElement) {
        platform::CanvasState keep(ctx.target);
        ctx.target.SetDrawStyle(platform::LineStyle::Dot);
        planview::DrawElement(ctx, e.plan, e.EditElement, planview::GroupDraw::WholeGroup);
        ctx.target.SetDrawStyle(platform::LineStyle::Solid);
    }
    e.EditElement = PickNearestLine(e.plan, e.FirstPoint, model::KaiToTateguLayer(e.CurKai), 0, ctx.ZoomX);
    if (e.EditElement == model::kNoElement) return;
    DrawHighlightedFitting(e);
    e.view.Refresh();
}

void MoveGaikouPart(Editor& e, const PointerEvent&, const PointerPoints& points) {
    if (e.CurStep == 2) return PickFittingForHeight(e, points.snapped);
    FollowBaseLine(e, points.snapped, PartPreview);
}

void RenewGaikouPart(Editor& e) {
    if (e.CurStep < 2) e.services->DrawGaikouPreview(e, e.FirstPoint, e.SecondPoint, false);
    if (e.CurStep == 2 && e.EditElement != model::kNoElement) DrawHighlightedFitting(e);
}

constexpr std::array kEchoes{
    MoveEcho{StateBihinInput, MoveFixture, RenewFixture},
    MoveEcho{StateHoui, MoveFixture, RenewFixture},
    MoveEcho{StateSymbol, MoveFixture, RenewFixture},
    MoveEcho{StateGaikouInput, MoveGaikouPart, RenewGaikouPart},
};

}  // namespace

std::span<const MoveEcho> BaseLineEchoes() {
    return kEchoes;
}

}  // namespace editor
