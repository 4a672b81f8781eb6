// CancelCommand's clean-up of the state being left: what the state put on the screen or left pending.
#include <algorithm>
#include <array>

#include "editor/commands/cancel_steps.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/selection/selection_clear.h"
#include "editor/services/fixture_inputs.h"
#include "editor/services/roof_inputs.h"
#include "model/element_store.h"

namespace editor {
namespace {

using enum EditorState;

// A fitting or fixture under change is hidden from the drawing while it changes; leaving shows it
// again as it was.
void ShowEditElementAgain(Editor& e) {
    const model::ElementIndex i = e.EditElement;
    // EditElement may name no live element; then there is nothing to show.
    if (!e.plan.elements.Holds(i)) return;
    model::PlanElement& el = e.plan.elements.At(i);
    el.Flags = static_cast<int16_t>(el.Flags & ~model::FlagHidden);
}

void CleanUpTateguSelect(Editor& e, EditorState) {
    // Only in this step is EditElement taken to be a hidden fitting; in other steps its flags are
    // left alone.
    if (e.CurStep == StepTateguModify) ShowEditElementAgain(e);
    ClearAllSelect(e);
}

// The general select state can be left during a change of either kind: a fixture is shown again
// here, while a fitting and the clearing of the selection are left to the fitting rule.
void CleanUpSelect(Editor& e, EditorState next) {
    if (e.CurStep == StepBihinChange) ShowEditElementAgain(e);
    CleanUpTateguSelect(e, next);
}

void ClearSelection(Editor& e, EditorState) {
    ClearAllSelect(e);
}

void ClearSelectionQuietly(Editor& e, EditorState) {
    // Lives to the end of the function, so the redraw is held during the whole clearing.
    HeldRedraw held(e.view);
    ClearAllSelect(e);
}

void CleanUpYaneSelect(Editor& e, EditorState) {
    // Pending roof input is applied rather than dropped, and this is done before the selection
    // goes.
    e.services.roofs->ApplyPendingYane(e);
    ClearAllSelect(e);
}

void CleanUpGaikouSelect(Editor& e, EditorState next) {
    // Must come before EditElement is reset below, since the pending heights belong to that
    // element.
    if (e.EditElement != model::kNoElement) e.services.fixtures->ChangeGaikouInfo(e);
    // Only entering the same select state again compacts the palette; for other states it is left
    // to the side window rule.
    if (next == StateGaikouSelect) e.services.fixtures->CompactGaikouPalette(e);
    e.EditElement = model::kNoElement;
    ClearAllSelect(e);
}

// Rubber-band lines of an input under way (LineShape(0) goes with the rest of the echoes).
void UnloadRubberBand(Editor& e, EditorState) {
    if (e.CurStep != StepIdle) UnloadExtraLineShapes(e.view.Overlay());
}

// The room shapes show size labels besides the rubber band, so both go. With the step idle neither
// is touched. Room division has only the rubber band rule in the table.
void CleanUpRoomInput(Editor& e, EditorState next) {
    if (e.CurStep == StepIdle) return;
    UnloadRubberBand(e, next);
    for (planview::OverlayLabel& label : e.view.Overlay().SizeLabel) label.Visible = false;
}

void HideWidthLabel(Editor& e, EditorState) {
    // Hidden whatever the step is, unlike the labels of the room inputs.
    e.view.Overlay().SizeLabel[0].Visible = false;
}

void CleanUpGaikouInput(Editor& e, EditorState next) {
    HideWidthLabel(e, next);
    // The element is forgotten without its heights being applied, unlike on leaving the exterior
    // select state.
    e.EditElement = model::kNoElement;
}

void EraseBihinPreview(Editor& e, EditorState) {
    HidePreview(e);
}

void ForgetMoveVertices(Editor& e, EditorState) {
    // Vertices gathered for a move do not carry over into the next use of the state.
    e.MoveVertexCount = 0;
}

void CleanUpText(Editor& e, EditorState) {
    // Closed whatever the next state is. The redraw below is needed only if an in-place text was
    // really closed.
    e.windows.Palette(SideWindow::TextSelectForm).Unload();
    if (CloseInPlaceText(e)) DrawZumen(e);
}

// Pairs a state with its rule. The rules share one signature, though only the exterior select rule
// decides by the next state.
struct CleanUpRow {
    EditorState state;
    void (*cleanUp)(Editor& e, EditorState next);
};

// States without a row leave nothing behind.
constexpr std::array kCleanUps{
    CleanUpRow{StateSelect, CleanUpSelect},
    CleanUpRow{StateTateguSelect, CleanUpTateguSelect},
    CleanUpRow{StateRoomBox, CleanUpRoomInput},
    CleanUpRow{StateRoomPolygon, CleanUpRoomInput},
    CleanUpRow{StateRoomArc, CleanUpRoomInput},
    CleanUpRow{StateRoomSelect, ClearSelectionQuietly},
    CleanUpRow{StateTateguInput, HideWidthLabel},
    CleanUpRow{StateYaneOutlineBox, UnloadRubberBand},
    CleanUpRow{StateYaneOutlinePolygon, UnloadRubberBand},
    CleanUpRow{StateRoomDivide, UnloadRubberBand},
    CleanUpRow{StateNokiBox, UnloadRubberBand},
    CleanUpRow{StateNokiPolygon, UnloadRubberBand},
    CleanUpRow{StateYaneBox, UnloadRubberBand},
    CleanUpRow{StateYanePolygon, UnloadRubberBand},
    CleanUpRow{StateGaikouPolygon, UnloadRubberBand},
    CleanUpRow{StateYaneSelect, CleanUpYaneSelect},
    CleanUpRow{StateKabeSelect, ClearSelection},
    CleanUpRow{StateBihinInput, EraseBihinPreview},
    CleanUpRow{StateHoui, EraseBihinPreview},
    CleanUpRow{StateSymbol, EraseBihinPreview},
    CleanUpRow{StateGaikouInput, CleanUpGaikouInput},
    CleanUpRow{StateGaikouSelect, CleanUpGaikouSelect},
    CleanUpRow{StatePointMove, ForgetMoveVertices},
    CleanUpRow{StateText, CleanUpText},
};

}  // namespace

// Looks up the rule by CurState, and the rules read CurStep and EditElement, so this has to run
// before the new state's values are set. Leaving StateRoomBox in mid-input, for instance, finds
// CleanUpRoomInput, which removes the rubber band and the labels; with no row found nothing
// happens.
void CleanUpState(Editor& e, EditorState next) {
    const auto* row = std::find_if(kCleanUps.begin(), kCleanUps.end(),
                                   [&](const CleanUpRow& r) { return r.state == e.CurState; });
    if (row != kCleanUps.end()) row->cleanUp(e, next);
}

}  // namespace editor
