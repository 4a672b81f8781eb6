/*
 * Runs a full redraw: the editor state is turned into a RedrawRequest, DrawZumen draws the plan
 * from it, and what belongs on top is then put back. RedrawPlanScreen holds the order: preview,
 * running operation and plugin passes through AfterPlanDrawn, then vertex and grid-base marks,
 * then handles, name mark and window controls. The screen, services, controls and renewals come in
 * by reference in ScreenRedraw, so they must outlive the call.
 */
#include "editor/redraw/screen_redraw.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "editor/command_keys.h"
#include "editor/plugins.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/selection/handle_marks.h"
#include "editor/selection/name_label.h"
#include "editor/selection/selection_lists.h"
#include "editor/services/auxiliary_snapping.h"
#include "editor/services/text_inputs.h"
#include "planview/grid_base_marks.h"
#include "planview/snap_step_text.h"
#include "planview/vertex_marks.h"

namespace editor {
namespace {

using enum EditorState;
using planview::LayerProgramme;

// Kept apart from IsExteriorPart because the request carries the two as separate flags; these
// states show the Reference programme, the part states Plan.
bool IsExteriorArea(EditorState s) {
    return s == StateGaikouBox || s == StateGaikouPolygon;
}

bool IsExteriorPart(EditorState s) {
    return s == StateGaikouInput || s == StateGaikouSelect || s == StateHoui || s == StateSymbol;
}

// Steps 16 to 23 of the redraw's end: the label, the undo, redo and delete controls.
void UpdateControls(Editor& e, ScreenRedraw& r, UndoState undo) {
    r.controls.SetSnapLabel(planview::SnapStepText(e.plan.grid.SnapStep));
    r.controls.SetButtonEnabled(keys::kUndo, undo.canUndo);
    r.controls.SetButtonEnabled(keys::kRedo, undo.canRedo);
    // Read back from the buttons rather than taken from undo, so each menu item follows what its
    // button reports.
    r.controls.SetItemEnabled(keys::kMnuUndo2, r.controls.ButtonEnabled(keys::kUndo));
    r.controls.SetItemEnabled(keys::kMnuRedo, r.controls.ButtonEnabled(keys::kRedo));
    // In any other state the delete button keeps the setting it has.
    if (e.CurState == StateSelect)
        r.controls.SetButtonEnabled(keys::kDelete, CountAllSelectData(e.plan) != 0);
    if (e.view.Overlay().txtInput.Visible) r.renewals.TextInputRedraw(e);
    r.screen.gDispChangeFlag = false;
}

}  // namespace

// Without a default label, a compiler that checks enum switches can report a state added to the
// list but not placed here.
LayerProgramme ProgrammeOf(EditorState state) {
    switch (state) {
        case StateYaneOutlineBox:
        case StateYaneOutlinePolygon:
        case StateYaneSelect:
        case StateDouma:
        case StateKeraba:
        case StateEntotu:
        case StateRoofWindow:
        case StateNokiBox:
        case StateNokiPolygon:
        case StateYaneBox:
        case StateYanePolygon:
            return LayerProgramme::Roof;
        case StateKabeAttr:
        case StateGridBase:
        case StateHojyoSelect:
        case StateHojyoInput:
        case StateHojyoOffset:
        case StateGaikouBox:
        case StateGaikouPolygon:
            return LayerProgramme::Reference;
        case StateSelect:
        case StateRoomBox:
        case StateRoomPolygon:
        case StateRoomSelect:
        case StateTateguInput:
        case StateTateguSelect:
        case StateKabeInput:
        case StateBihinInput:
        case StateBihinSelect:
        case StateKabeSelect:
        case StateRoomDivide:
        case StateHasira:
        case StateGaikouInput:
        case StateGaikouSelect:
        case StatePointMove:
        case StateHoui:
        case StateSymbol:
        case StateRoomArc:
        case StateText:
        case StateOperation:
            return LayerProgramme::Plan;
    }
    return LayerProgramme::Plan;  // a value outside the list: the plain plan
}

planview::RedrawRequest RedrawRequestOf(const Editor& e, const ScreenSwitches& switches) {
    planview::RedrawRequest r;
    r.programme = ProgrammeOf(e.CurState);
    r.floor = e.CurKai;
    r.GridDispOn = e.ClearOnRedraw;
    r.ShitaeDispOn = switches.ShitaeDispOn;
    r.HojyoSnapOn = e.services.hojyo->SnapOn();
    r.gDispSunpouFlag = switches.gDispSunpouFlag;
    r.DebugMode = switches.DebugMode;
    r.ExteriorArea = IsExteriorArea(e.CurState);
    r.KabeAttr = e.CurState == StateKabeAttr;
    r.HojyoSelect = e.CurState == StateHojyoSelect;
    r.ExteriorParts = IsExteriorPart(e.CurState);
    return r;
}

planview::FitRequest FitRequestOf(const Editor& e) {
    const bool exterior = IsExteriorArea(e.CurState) || IsExteriorPart(e.CurState);
    return {e.CurKai, exterior ? planview::FitLayers::ExteriorLayers : planview::FitLayers::PlanLayers,
            e.services.hojyo->SnapOn()};
}

void RedrawPlanScreen(Editor& e, ScreenRedraw& r, UndoState undo) {
    const planview::RedrawRequest request = RedrawRequestOf(e, r.switches);
    // On false the steps below are skipped: no preview, marks or control updates.
    if (!planview::DrawZumen(r.screen, e.plan, e.app.env, request, r.services)) return;
    AfterPlanDrawn(e);
    platform::Canvas& canvas = r.screen.Canvas();
    // MoveVertexCount is held between 0 and the container's size, so the span stays inside it:
    // with 8 entries, a count of 12 gives 8 and a count of -1 gives 0.
    if (e.CurState == StatePointMove)
        planview::DrawPoints(
            canvas, std::span(e.MoveVertices.data(),
                              std::min(e.MoveVertices.size(),
                                       static_cast<size_t>(std::max<int16_t>(e.MoveVertexCount, 0)))));
    if (e.GridBase.MarkOn)
        planview::DrawCurGridBaseMark(canvas, e.plan.grid, e.GridBase.Type, e.CurState == StateGridBase,
                                      e.FirstPoint);
    planview::OverlayItems& overlay = e.view.Overlay();
    if (overlay.MarkCount != 0) r.renewals.RemakeHandleMarks(e);
    // The label's Tag holds the room's element index as text; atoi turns text without a leading
    // number into 0.
    if (overlay.NameLabel.Visible)
        r.renewals.MakeRoomNameMark(
            e, model::ElementIndex{static_cast<int16_t>(std::atoi(overlay.NameLabel.Tag.c_str()))});
    UpdateControls(e, r, undo);
}

int32_t CountAllSelectData(const model::Plan& plan) {
    int32_t n = 0;
    // Both end layers are included. The counts come from the list heads, so no list is walked.
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        n += plan.elements.PickHeads[layer].Count;
    return n;
}

void RedrawRenewals::RemakeHandleMarks(Editor& e) {
    // The redraw wiped the XOR squares: every handle is made again at the view's zoom.
    editor::HideHandleMarks(e);
    // The editor:: prefix is needed: inside this member the plain name means the member itself,
    // and the call would never end. The same holds for MakeRoomNameMark below.
    editor::RemakeHandleMarks(e);
}

void RedrawRenewals::MakeRoomNameMark(Editor& e, model::ElementIndex room) {
    editor::MakeRoomNameMark(e, room);
}
void RedrawRenewals::TextInputRedraw(Editor& e) {
    e.services.texts->Text_SetInput(e, TextInputMode::Redraw);
}

RedrawRenewals& DefaultRedrawRenewals() {
    // Built once, on the first call, and shared by all callers; the class declares no data, so
    // they share no state through it.
    static RedrawRenewals none;
    return none;
}

void AfterPlanDrawn(Editor& e) {
    ReplayPreview(e);
    // Runs after the preview, so an operation's echo is drawn over it, and the plugin passes come
    // last. CurOperation can be empty, hence the test before Redraw.
    if (Value(e.CurState) > 60 && e.CurOperation) e.CurOperation->Redraw();
    for (const Plugins::RedrawPass& pass : e.plugins->RedrawPasses()) pass(e);
}

}  // namespace editor
