/*
 * Shows the waiting half of a corner bay window as an XOR preview and takes it off again when it
 * is dropped. Both functions work on the fitting run's state.
 */
#include "elements/fittings/corner_half.h"

#include "editor/redraw/preview_drawing.h"
#include "elements/fittings/fittings_run.h"
#include "planview/plan_colours.h"
#include "planview/plan_painters.h"
#include "platform/canvas_state.h"

namespace fittings {

using editor::StepBit;

void ShowCornerHalf(editor::Editor& e) {
    const CornerHalfRecord& half = RunOf(e).CornerHalf;
    // Built by value and captured by value, so a later repaint draws this half even if the run's
    // record has changed by then.
    const planview::TateguSymbol symbol{
        half.record.Type,         half.p1, half.p2,         half.side, half.record.Maisu,
        RunOf(e).CurTategu.Flags, 0,       model::kNoRecord};
    editor::ShowPreview(e, StepBit(0) | StepBit(2) | StepBit(3), [symbol](planview::DrawContext& ctx) {
        platform::CanvasState keep(ctx.target);
        ctx.target.SetDrawMode(platform::RasterOp::XorPen);
        ctx.painters->DrawTateguSymbol(ctx, symbol, planview::kGreen);
    });
}

void DropCornerHalf(editor::Editor& e) {
    if (e.CurState != editor::EditorState::StateTateguInput || !RunOf(e).CornerHalfPending) return;
    RunOf(e).CornerHalfPending = false;
    editor::HidePreview(e);
    e.view.Refresh();
}

}  // namespace fittings
