// The press arm of the six select states. CurStep says what a press means: a pick (or the start of a
// drag of the selection), the end of a rubber band, or the end of a fitting or fixture change. Every
// press ends with the side window of the selection.
#include <array>
#include <span>
#include <string_view>

#include "editor/canvas_arms.h"
#include "editor/command_keys.h"
#include "editor/handles/drag_move.h"
#include "editor/input/select_replace.h"
#include "editor/redraw/rubber_band.h"
#include "editor/redraw/select_disp.h"
#include "editor/selection/select_hits.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "editor/selection/selection_lists.h"
#include "editor/selection/snapping.h"
#include "editor/services/fixture_inputs.h"
#include "editor/services/roof_inputs.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"

namespace editor {
namespace {

using enum EditorState;

// What sets one select state apart from the others; the press code is shared and looks its row up
// with RowOf.
struct SelectRow {
    EditorState state;
    std::string_view menu;  // the context menu of a right press; "" for none
    void (*band)(Editor& e);
    // After a pick: the window of the state loads the one selected element it can show.
    void (*load)(Editor& e);
};

// Gathers several kinds from different layers in one band. The passes run under one HeldRedraw,
// whose scope closes before DrawZumen so that the plan is drawn once with the finished selection.
void BandSelect(Editor& e) {
    const model::LayerIndex rooms = model::KaiToRoomLayer(e.CurKai);
    {
        HeldRedraw held(e.view);
        for (model::ElementKind kind :
             {model::KindLine, model::KindSunpou, model::KindKabeatu, model::KindRoom, model::KindKaidan})
            SelectInRect(e, rooms, kind, HandleMarks::Make);
        SelectInRect(e, model::KaiToTateguLayer(e.CurKai), model::KindTategu, HandleMarks::Make);
        SelectInRect(e, rooms, model::KindBihin, HandleMarks::Make);
        // Walls go through the subtype variant with 0 here, whereas BandKabe takes them by kind
        // alone.
        SelectInRectBySub(e, model::KaiToGaisyuLayer(e.CurKai), model::KindKabe, 0);
        SelectInRect(e, rooms, model::KindGroup, HandleMarks::Make);
        SelectInRect(e, model::LayerGaikou, model::KindGaikouArea, HandleMarks::Make);
    }
    DrawZumen(e);
}
void BandRoom(Editor& e) {
    SelectInRect(e, model::KaiToRoomLayer(e.CurKai), model::KindRoom, HandleMarks::Make);
}
void BandYane(Editor& e) {
    SelectYaneInRect(e);
}
void BandTategu(Editor& e) {
    SelectInRect(e, model::KaiToTateguLayer(e.CurKai), model::KindTategu, HandleMarks::Make);
}
void BandKabe(Editor& e) {
    SelectInRect(e, model::KaiToGaisyuLayer(e.CurKai), model::KindKabe, HandleMarks::Make);
}
void BandGaikou(Editor& e) {
    SelectInRect(e, model::LayerGaikou, model::KindGaikouPart, HandleMarks::Make);
    SelectInRect(e, model::LayerGaikou, model::KindGaikouArea, HandleMarks::Make);
}

// Walks the picked elements of the layer and compares kinds; SelectedCount reads the stored total
// instead and ignores the kind.
int16_t SelectedOfKind(const Editor& e, model::LayerIndex layer, model::ElementKind kind) {
    int16_t n = 0;
    for (model::ElementIndex element : model::PickedElements(e.plan, layer))
        if (model::ElementAt(e.plan, element).Kind() == kind) ++n;
    return n;
}

int16_t SelectedCount(const Editor& e, model::LayerIndex layer) {
    return e.plan.elements.PickHeads[layer].Count;
}

void LoadNothing(Editor&) {}

// Loads only when the roof layer has exactly one selected element, and then by its kind. One eaves
// base plus one face gives a total of 2, so nothing loads although each kind counts 1.
void LoadYane(Editor& e) {
    if (SelectedCount(e, model::LayerYane) != 1) return;
    if (SelectedOfKind(e, model::LayerYane, model::KindNokiBase) == 1)
        return e.services.roofs->mnuNokiChange_Click(e);
    if (SelectedOfKind(e, model::LayerYane, model::KindYaneFace) == 1) e.services.roofs->CmdChangeYane(e);
}

// One selected element is loaded for change; with none, or with two or more, the palette is
// compacted instead. Since the load also runs after a press on empty ground has cleared the
// selection, that press compacts the palette.
void LoadGaikou(Editor& e) {
    if (SelectedCount(e, model::LayerGaikou) == 1) return e.services.fixtures->CmdChangeGaikou(e);
    e.services.fixtures->CompactGaikouPalette(e);
}

// StateSelect has to stay first, because RowOf falls back to row 0 for a state without a row.
constexpr std::array kRows{
    SelectRow{StateSelect, keys::kMnuPopupEdit, BandSelect, LoadNothing},
    SelectRow{StateRoomSelect, "", BandRoom, LoadNothing},
    SelectRow{StateYaneSelect, keys::kMnuPopupYaneEdit, BandYane, LoadYane},
    SelectRow{StateTateguSelect, keys::kMnuPopupTateguEdit, BandTategu, LoadNothing},
    SelectRow{StateKabeSelect, keys::kMnuPopupKabeEdit, BandKabe, LoadNothing},
    SelectRow{StateGaikouSelect, keys::kMnuPopupGaikouEdit, BandGaikou, LoadGaikou},
};

const SelectRow& RowOf(EditorState state) {
    for (const SelectRow& row : kRows)
        if (row.state == state) return row;
    return kRows[0];
}

// With keepSelection the band adds to what is already selected; otherwise the selection is cleared
// and the view refreshed before the band begins.
void StartBand(Editor& e, bool keepSelection) {
    if (!keepSelection) {
        ClearAllSelect(e);
        e.view.Refresh();
    }
    BeginSelectBand(e);
}

// False when the press ends at once: a drag refused while a text is edited in place.
bool PickLeft(Editor& e, KeyModifiers modifiers) {
    // The order of the tests decides the outcome: no hit starts a band, Ctrl on a hit goes to
    // SetSelect without clearing the rest, an unselected hit replaces the selection, and only a
    // plain press on an element already selected can start a drag.
    const model::ElementIndex hit = PickOfSelectState(e, e.FirstPoint, modifiers.alt);
    {
        HeldRedraw held(e.view);
        if (hit == model::kNoElement) {
            StartBand(e, modifiers.ctrl);
        } else if (modifiers.ctrl) {
            SetSelect(e, hit);
        } else if (!IsSelected(model::ElementAt(e.plan, hit))) {
            ClearAllSelect(e);
            SetSelect(e, hit);
        } else if (e.view.Overlay().txtInput.Visible) {
            // Leaves before the row's load and the redraw, and makes PressPick return without
            // SelectDisp, so the text being edited keeps its place and the selection stays as it
            // was.
            return false;
        } else {
            StartDragMove(e, hit, e.FirstPoint);
        }
        // Runs after whichever branch was taken, even when a band or a drag has just started, so
        // each loader must judge by the current selection and not assume that something was
        // picked.
        RowOf(e.CurState).load(e);
    }
    DrawZumen(e);
    return true;
}

// Step 4 is left over from an older release and means a pick.
bool IsPickStep(int16_t step) {
    return step == StepIdle || step == 4;
}

// FirstPoint is set before anything else because PickLeft uses it both for the hit test and as the
// start of a drag. A right press leaves the selection alone and only opens the state's menu, if it
// has one.
void PressPick(Editor& e, const PointerEvent& event) {
    e.FirstPoint = RoundedPoint(event.x, event.y);
    if (event.button == MouseButton::Left && !PickLeft(e, event.modifiers)) return;
    if (event.button == MouseButton::Right) {
        const std::string_view menu = RowOf(e.CurState).menu;
        if (!menu.empty()) e.view.ShowPopupMenu(menu);
    }
    SelectDisp(e);
}

// Left closes the band and selects, right drops it without selecting. Another button leaves the
// step and the rectangle as they are, so the band goes on.
void PressBand(Editor& e, const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        e.CurStep = StepIdle;
        e.view.Overlay().rectShape.Visible = false;
        RowOf(e.CurState).band(e);
        e.view.Refresh();
        // Moved to the press only after the band has run: until then FirstPoint is the corner from
        // which the rectangle was drawn.
        e.FirstPoint = RoundedPoint(event.x, event.y);
    } else if (event.button == MouseButton::Right) {
        e.CurStep = StepIdle;
        e.FirstPoint = RoundedPoint(event.x, event.y);
        e.view.Overlay().rectShape.Visible = false;
    }
    SelectDisp(e);
}

// Sends the press on by CurStep. The pick steps are tested first; each later case ends its own
// step and then updates the side window.
void PressSelect(Editor& e, const PointerEvent& event) {
    if (IsPickStep(e.CurStep)) return PressPick(e, event);
    switch (e.CurStep) {
        case StepRectSelect:
            return PressBand(e, event);
        case StepTateguModify:
            PressTateguModify(e, event);
            return SelectDisp(e);
        case StepBihinChange:
            // The flag tells the service whether the change is accepted: true for the left button,
            // false for any other.
            e.services.fixtures->EndBihinChange(e, event.button == MouseButton::Left);
            return SelectDisp(e);
        default:
            return;  // a press while dragging changes nothing
    }
}

// The six states share one handler, so a new select state needs an entry here as well as its own
// row in kRows.
constexpr std::array kSelectPresses{
    PressArm{StateSelect, PressSelect},     PressArm{StateRoomSelect, PressSelect},
    PressArm{StateYaneSelect, PressSelect}, PressArm{StateTateguSelect, PressSelect},
    PressArm{StateKabeSelect, PressSelect}, PressArm{StateGaikouSelect, PressSelect},
};

}  // namespace

std::span<const PressArm> SelectPresses() {
    return kSelectPresses;
}

}  // namespace editor
