/*
 * Shows on which side a fitting will open while the pointer moves. TrackTateguSide turns the
 * pointer position into a side of the line from FirstPoint to SecondPoint, and
 * ShowTateguSidePreview gathers the editor's values into a drawing input.
 */
#include "editor/input/tategu_side.h"

#include "editor/redraw/preview_drawing.h"
#include "model/geometry/line_rect.h"
#include "planview/same_kind_passes.h"
#include "platform/canvas_state.h"

namespace editor {

void ShowTateguSidePreview(Editor& e) {
    planview::TateguInputPreview input;
    input.FirstPoint = e.FirstPoint;
    input.SecondPoint = e.SecondPoint;
    input.TateguSide = e.TateguSide;
    input.CurTateguType = e.CurTategu.Type;
    input.CurTateguMaisu = e.CurTategu.Maisu;
    input.CurTateguFlag = e.CurTategu.Flags;
    // The waiting first part of a corner bay window shows beside the second part's side.
    input.TateguPairPending = e.CurState == EditorState::StateTateguInput && e.CornerHalfPending;
    input.TateguPairFirst = {e.CornerHalf.p1, e.CornerHalf.p2, e.CornerHalf.side, e.CornerHalf.record.Type,
                             e.CornerHalf.record.Maisu};
    // The input is captured by value, so the drawing does not depend on this function's local or
    // on later changes in the editor.
    ShowPreview(e, StepBit(e.CurStep), [input](planview::DrawContext& ctx) {
        platform::CanvasState keep(ctx.target);
        planview::DrawAtTateguInputTime(ctx, input);
    });
}

void TrackTateguSide(Editor& e, model::Point r) {
    const int16_t side = model::GetLineQuadrant(e.FirstPoint, e.SecondPoint, r);
    // Moves within the same side cost no redraw.
    if (side == e.TateguSide) return;
    // Stored first, since the preview reads TateguSide from the editor.
    e.TateguSide = side;
    ShowTateguSidePreview(e);
    e.view.Refresh();
}

}  // namespace editor
