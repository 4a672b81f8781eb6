/*
 * Shows the half held in CornerHalf as a green XOR preview, and drops it again while
 * StateTateguInput has one pending.
 */
#include "editor/input/corner_half.h"

#include "editor/redraw/preview_drawing.h"
#include "planview/plan_colours.h"
#include "planview/plan_painters.h"
#include "platform/canvas_state.h"

namespace editor {

void ShowCornerHalf(Editor& e) {
    const CornerHalfRecord& half = e.CornerHalf;
    const planview::TateguSymbol symbol{half.record.Type,  half.p1,           half.p2, half.side,
                                        half.record.Maisu, e.CurTategu.Flags, 0,       model::kNoRecord};
    // The symbol is captured by value, so the drawing stays valid after this call returns and does
    // not follow later changes to CornerHalf.
    ShowPreview(e, StepBit(0) | StepBit(2) | StepBit(3), [symbol](planview::DrawContext& ctx) {
        platform::CanvasState keep(ctx.target);
        ctx.target.SetDrawMode(platform::RasterOp::XorPen);
        ctx.painters->DrawTateguSymbol(ctx, symbol, planview::kGreen);
    });
}

void DropCornerHalf(Editor& e) {
    if (e.CurState != EditorState::StateTateguInput || !e.CornerHalfPending) return;
    // Cleared before the refresh, so nothing drawn by it finds the half still pending.
    e.CornerHalfPending = false;
    HidePreview(e);
    e.view.Refresh();
}

}  // namespace editor
