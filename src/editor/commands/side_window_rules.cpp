// CancelCommand's rule for the palette of the state being left: a palette stays open while the next
// state belongs to its family.
#include "editor/commands/cancel_steps.h"
#include "editor/selection/selection_clear.h"
#include "editor/services/fitting_inputs.h"
#include "editor/state_table.h"
#include "planview/overlay_items.h"

namespace editor {
namespace {

using enum EditorState;
using enum SideWindow;

void Unload(Editor& e, SideWindow window) {
    e.windows.Palette(window).Unload();
}

// The select state has no palette of its own, but the palettes a selection opens go with it.
void LeaveSelect(Editor& e) {
    for (SideWindow w : {RoomSelectForm, TateguSelectForm, BihinSelectForm, TextSelectForm}) Unload(e, w);
    if (CloseInPlaceText(e)) DrawZumen(e);
}

// Fitting input entered again from the fitting family starts afresh here, in the input mode in force.
void LeaveTategu(Editor& e, EditorState next) {
    if (next == StateTateguSelect) return;
    if (next != StateTateguInput) return Unload(e, TateguSelectForm);
    const int16_t mode = e.services.fittingInputs->InputMode(e);
    if (mode == 1) e.CurStep = 2;
    e.CurState = StateTateguInput;
    e.ClearOnRedraw = true;
    e.services.fittingInputs->ReopenInputPalette(e);
}

void LeaveOperation(Editor& e, EditorState next) {
    if (e.CurOperation) e.CurOperation->CancelCommand();
    // Kept while the next command is a delegated input too: it decides whether to reuse the object.
    if (next != StateOperation) e.CurOperation.reset();
}

}  // namespace

void LeaveSideWindow(Editor& e, EditorState next) {
    const EditorState old = e.CurState;
    if (old == StateSelect) return LeaveSelect(e);
    if (old == StateOperation) return LeaveOperation(e, next);
    const std::optional<SideWindow> family = FamilyOf(old);
    if (!family) return;
    const bool staysInFamily = FamilyOf(next) == family;
    switch (*family) {
        case TateguSelectForm:
            return LeaveTategu(e, next);
        case HojyoForm:
            return;  // the auxiliary lines' cancel row keeps or closes their palette
        case TextSelectForm:
            if (staysInFamily) return;
            CloseInPlaceText(e);
            Unload(e, TextSelectForm);
            return DrawZumen(e);
        case GaikouSelectForm:
            if (staysInFamily) return;
            Unload(e, GaikouSelectForm);
            return e.view.SetMiniToolVisible(true);
        case RoomSelectForm:
        case YaneSelectForm:
        case KabeSelectForm:
        case BihinSelectForm:
        case PatternSelectForm:
        case LineSelectForm:
            if (!staysInFamily) Unload(e, *family);
            return;
    }
}

}  // namespace editor
