/*
 * Gathers the points, the side and the current settings into one preview input and hands it to the
 * editor with a drawing function. Pointer moves come in through TrackTateguSide, which stores a
 * new side before it asks for the preview again.
 */
#include "elements/fittings/tategu_side.h"

#include "editor/redraw/preview_drawing.h"
#include "elements/fittings/fittings_run.h"
#include "model/geometry/line_rect.h"
#include "planview/same_kind_passes.h"
#include "platform/canvas_state.h"

namespace fittings {

void ShowTateguSidePreview(editor::Editor& e) {
    planview::TateguInputPreview input;
    input.FirstPoint = e.FirstPoint;
    input.SecondPoint = e.SecondPoint;
    input.TateguSide = RunOf(e).TateguSide;
    input.CurTateguType = RunOf(e).CurTategu.Type;
    input.CurTateguMaisu = RunOf(e).CurTategu.Maisu;
    input.CurTateguFlag = RunOf(e).CurTategu.Flags;
    // The waiting first part of a corner bay window shows beside the second part's side.
    input.TateguPairPending =
        e.CurState == editor::EditorState::StateTateguInput && RunOf(e).CornerHalfPending;
    input.TateguPairFirst = {RunOf(e).CornerHalf.p1, RunOf(e).CornerHalf.p2, RunOf(e).CornerHalf.side,
                             RunOf(e).CornerHalf.record.Type, RunOf(e).CornerHalf.record.Maisu};
    // The lambda holds its own copy of input, so a later drawing does not depend on the run state
    // of that moment. A change of settings therefore needs a new call of this function.
    editor::ShowPreview(e, editor::StepBit(e.CurStep), [input](planview::DrawContext& ctx) {
        platform::CanvasState keep(ctx.target);
        planview::DrawAtTateguInputTime(ctx, input);
    });
}

void TrackTateguSide(editor::Editor& e, model::Point r) {
    const int16_t side = model::GetLineQuadrant(e.FirstPoint, e.SecondPoint, r);
    if (side == RunOf(e).TateguSide) return;
    RunOf(e).TateguSide = side;
    ShowTateguSidePreview(e);
    e.view.Refresh();
}

}  // namespace fittings
