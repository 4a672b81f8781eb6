/*
 * Draws column symbols and picks the columns that belong to a floor's drawing. DrawHasiraOfKai
 * filters the walls layers by column kind and passes each match to the general element drawing.
 * DrawHasiraSymbol works in pixels: it scales the column's point and size by the zoom, turns the
 * square towards the second point, and adds the cross and circles that LookOf gives for the kind.
 */
#include "elements/walls/hasira_draw.h"

#include <array>
#include <cmath>

#include "editor/element_access.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/polygon_helpers.h"
#include "model/records/kabe_types.h"
#include "planview/draw_element.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"

namespace walls {
namespace {

constexpr platform::Color kWhite = 0xFFFFFF;

// The circles around a column's square, by kind: radius in mm, 0 for none.
struct HasiraLook {
    bool cross = false;
    std::array<int32_t, 2> circles{};
};

// A kind without a case gets the bare square. KabeTypeTokoHasira never gets here, as its symbol is
// finished earlier as a circle.
HasiraLook LookOf(int16_t kind) {
    switch (kind) {
        case model::KabeTypeToosiHasira2:
        case model::KabeTypeToosiHasira3:
            return {true, {150, 0}};
        case model::KabeTypeKudaHasira:
            return {true, {0, 0}};
        case model::KabeTypeKaidanHasira:
            return {false, {90, 0}};
        case model::KabeTypeToosiHasira:
            return {true, {150, 125}};
        default:
            return {};
    }
}

// The column elements of a walls layer whose type passes the test, handed to the element drawing alone.
template <typename Test>
void DrawColumnsOf(planview::DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer, Test test) {
    for (model::ElementIndex i : model::LayerElements(plan, layer)) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != model::KindKabe || el.SubType != 0) continue;
        const model::KabeRecord* r = editor::KindRecordOf(plan.records.KabeRecords, el);
        if (r != nullptr && test(r->Type)) planview::DrawElement(ctx, plan, i, planview::GroupDraw::Alone);
    }
}

void DrawToosiHasira2Ref(planview::DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer) {
    DrawColumnsOf(ctx, plan, layer, [](int16_t type) { return type == model::KabeTypeToosiHasira2; });
}

// The layer is fixed because a three-floor column can only start on floor 1; floors 2 and 3 both
// draw it from there.
void DrawToosiHasira3Ref(planview::DrawContext& ctx, const model::Plan& plan) {
    DrawColumnsOf(ctx, plan, model::LayerGaisyu1,
                  [](int16_t type) { return type == model::KabeTypeToosiHasira3; });
}

}  // namespace

void DrawHasiraSymbol(planview::DrawContext& ctx, int16_t kind, model::Point p, model::Point q,
                      platform::Color colour) {
    const double dx = double(q.x) - p.x;
    const double dy = double(q.y) - p.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The direction is divided by this length further down, so coinciding points have to leave
    // here.
    if (length < 0.001) return;
    platform::Canvas& dc = ctx.target;
    const int32_t cx = platform::Round32((p.x - dc.ScaleLeft()) / ctx.ZoomX);
    const int32_t cy = platform::Round32((p.y - dc.ScaleTop()) / ctx.ZoomY);
    // Half the side of the square. At 5 mm a pixel this is 11, so the symbol is 22 pixels wide.
    const int32_t m = platform::Round32(55 / ctx.ZoomX);
    std::array<model::Point, 4> c{model::Point{-m, -m}, {m, -m}, {m, m}, {-m, m}};
    // Passes the sine and cosine of the direction from p to q, then the centre. A q straight to
    // the right gives 0 and 1, which leaves the square unturned.
    model::RotateMovePoints(c, dy / length, dx / length, cx, cy);

    dc.SetDrawWidth(1);
    dc.SetForeColor(colour);
    platform::SelectedPen pen(dc,
                              platform::CreatePen(platform::PS_SOLID, planview::ThinLinePixels(dc), colour));
    platform::SelectedBrush brush(dc, platform::CreateSolidBrush(kWhite));
    // A circle looks the same at any angle, so the turned corners are not used.
    if (kind == model::KabeTypeTokoHasira) {
        dc.Ellipse(cx - m, cy - m, cx + m, cy + m);
        return;
    }
    // Drawn as a path so that the turned square can be filled; the white brush covers what was
    // drawn beneath it.
    dc.BeginPath();
    dc.MoveToEx(c[0].x, c[0].y);
    for (std::size_t i = 1; i < 4; ++i) dc.LineTo(c[i].x, c[i].y);
    dc.CloseFigure();
    dc.EndPath();
    dc.StrokeAndFillPath();
    const HasiraLook look = LookOf(kind);
    // The diagonals join opposite corners and must follow the fill, which would otherwise paint
    // over them.
    if (look.cross) {
        dc.MoveToEx(c[0].x, c[0].y);
        dc.LineTo(c[2].x, c[2].y);
        dc.MoveToEx(c[1].x, c[1].y);
        dc.LineTo(c[3].x, c[3].y);
    }
    for (const int32_t r : look.circles) {
        if (r == 0) continue;
        const int32_t u = platform::Round32(r / ctx.ZoomX);
        // Equal start and end points make Arc draw the whole circle, and it leaves the inside
        // unfilled, so the square stays visible.
        dc.Arc(cx - u, cy - u, cx + u, cy + u, cx + u, cy, cx + u, cy);
    }
}

void DrawHasiraOfKai(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                     bool porchOnly) {
    if (!model::IsStorey(floor)) return;
    // Through columns from below are drawn before the floor's own, which therefore lie on top.
    // Floor 3 takes two-floor columns from floor 2 only, since those from floor 1 end a storey
    // lower.
    if (!porchOnly && floor == model::kFloor2) {
        DrawToosiHasira2Ref(ctx, plan, model::LayerGaisyu1);
        DrawToosiHasira3Ref(ctx, plan);
    }
    if (!porchOnly && floor == model::kFloor3) {
        DrawToosiHasira3Ref(ctx, plan);
        DrawToosiHasira2Ref(ctx, plan, model::LayerGaisyu2);
    }
    const model::HasiraQuery query =
        porchOnly ? model::HasiraQuery::PorchOnly : model::HasiraQuery::AllColumns;
    DrawColumnsOf(ctx, plan, model::KaiToGaisyuLayer(floor),
                  [query](int16_t type) { return model::IsHasiraKind(type, query); });
}

}  // namespace walls
