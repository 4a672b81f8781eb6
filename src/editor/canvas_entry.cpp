#include "editor/canvas_entry.h"

#include "editor/cancel_command.h"
#include "editor/grid_base_mode.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"

namespace editor {
namespace {

using enum EditorState;

// Exactly one element selected on the current floor's rooms layer, and it is a text.
void OpenSelectedText(Editor& e) {
    const model::LayerIndex layer = model::KaiToRoomLayer(e.CurKai);
    const model::ElementLayerHead& pick = e.plan.elements.PickHeads[layer];
    if (pick.Count != 1 || !model::IsTextBihin(e.plan, pick.Head)) return;
    TextPalette& palette = e.windows.Text();
    if (!palette.IsVisible()) {
        e.windows.Dock(SideWindow::TextSelectForm);
        palette.Show();
    }
    // FIXME: open the in-place text editor on the element once texts are edited in place.
    palette.SetText(pick.Head);
}

}  // namespace

void mainCanvas_MouseDown(Editor& e, const PointerEvent& event) {
    // An area zoom under way takes every press.
    if (e.AreaZoomStep != 0) return;
    if (IsDelegated(e.CurState)) {
        if (e.CurOperation) e.CurOperation->MouseDown(event);
        return;
    }
    if (e.CurState == StateGridBase) GridBasePress(e, event);
}

void mainCanvas_MouseMove(Editor& e, const PointerEvent& event) {
    GuideMessage(e, e.CurState);
    if (e.AreaZoomStep != 0) return;
    if (IsDelegated(e.CurState)) {
        if (e.CurOperation) e.CurOperation->MouseMove(event);
        return;
    }
}

void mainCanvas_MouseUp(Editor&, const PointerEvent&) {}

void mainCanvas_DblClick(Editor& e) {
    if (e.CurState == StateOperation && e.CurOperation &&
        e.CurOperation->Class() == OperationClass::OpKaidanClass)
        e.CurOperation->DoubleClick();
    if (e.CurState == StateSelect) OpenSelectedText(e);
}

void AfterPlanDrawn(Editor& e) {
    if (Value(e.CurState) > 60 && e.CurOperation) e.CurOperation->Redraw();
}

}  // namespace editor
