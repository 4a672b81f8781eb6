/*
 * Shows the opening side of a fitting as an XOR symbol and moves it as the pointer changes
 * quarter. The same symbol drawn twice in XOR cancels out, so erasing is a second draw with the
 * old side. This works only while the end points and CurTategu stay the same between the two
 * draws.
 */
#include "editor/tategu_side.h"

#include "model/geometry/line_rect.h"
#include "planview/plan_painters.h"
#include "platform/canvas_state.h"

namespace editor {
namespace {

constexpr platform::Color kSidePreviewCyan = platform::Rgb(0, 255, 255);

}  // namespace

void DrawTateguSidePreview(Editor& e, int16_t side) {
    planview::DrawContext& ctx = e.view.PlanContext();
    platform::CanvasState keep(ctx.target);
    ctx.target.SetDrawMode(platform::RasterOp::XorPen);
    planview::TateguSymbol symbol;
    symbol.type = e.CurTategu.Type;
    symbol.p1 = e.FirstPoint;
    symbol.p2 = e.SecondPoint;
    symbol.side = side;
    symbol.leaves = e.CurTategu.Maisu;
    symbol.options = e.CurTategu.Flags;
    symbol.kindIndex = model::kNoRecord;  // the standard wall thickness: the fitting has no record yet
    ctx.painters->DrawTateguSymbol(ctx, symbol, kSidePreviewCyan);
}

void TrackTateguSide(Editor& e, model::Point r) {
    const int16_t side = model::GetLineQuadrant(e.FirstPoint, e.SecondPoint, r);
    if (side == e.TateguSide) return;
    // Must come before the new side is stored: going from side 1 to 2 draws 1 again to remove it,
    // then draws 2.
    DrawTateguSidePreview(e, e.TateguSide);
    e.TateguSide = side;
    DrawTateguSidePreview(e, e.TateguSide);
    e.view.Refresh();
}

}  // namespace editor
