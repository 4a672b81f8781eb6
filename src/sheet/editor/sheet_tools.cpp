/*
 * Switches the sheet window from one tool to another. Each switch goes through NewCommand, which
 * first undoes what the old state left on the screen, then resets snapping and selection steps,
 * and last enters the new state. The drawing bar clears the selection and the handles before it
 * picks a tool. The library button is a special case: it places a part and ends in the select
 * tool, with the part selected.
 */
#include "sheet/editor/sheet_tools.h"

#include <array>
#include <optional>

#include "editor/command_keys.h"
#include "model/geometry/geometry_boxes.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_toolbar_commands.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_transform.h"

namespace sheet_editor {
namespace {

// The entry state of each command code; -1 keeps the state.
int16_t EntryState(int16_t code) {
    // Codes 16 to 22 are not listed because NewCommand takes them in a branch of its own, before
    // it asks here.
    switch (code) {
        case 1:
        case 2:
            return SheetStateLineStart;
        case 3:
        case 4:
            return SheetStatePolyStart;
        case 9:
        case 10:
            return SheetStateText;
        case 11:
            return SheetStateSelect;
        case 12:
            return SheetStateLibPart;
        case 13:
            return SheetStateAreaZoom;
        case 14:
        case 15:
            return SheetStateBoxStart;
        case 23:
        case 24:
            return SheetStateSegmentStart;
        default:
            return -1;
    }
}

// The drawing-tool bar's buttons and their codes.
struct DrawingToolRow {
    // Pairs a button with the code given to NewCommand. The library button has no row, as it runs
    // PartTool instead.
    std::string_view key;
    int16_t code;
};
constexpr std::array<DrawingToolRow, 6> kDrawingTools = {{
    {editor::keys::kSelect, 11},
    {editor::keys::kLine, 23},
    {keys::kBox, 14},
    {keys::kPolygon, 3},
    {keys::kString, 9},
    {keys::kShikichi, 16},
}};

void LeaveState(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    switch (s.pointer.PointerState) {
        case SheetStateSelect:
            pw.view.ClearAllGuide();
            pw.window.view.SetMenuChecked(keys::kMnuKoutaiKyori, false);
            break;
        case SheetStateAreaZoom:
            // Both bars show an area zoom button, so both are released. The click between them
            // restores the pointer state saved when the zoom began; a following command that keeps
            // the state therefore returns to the tool used before the zoom.
            pw.view.SetButtonPressed(SheetToolbar::Main, editor::keys::kAreaZoom, false);
            platform::Discard(Toolbar1Click(pw.window, editor::keys::kAreaZoom, false),
                              "ending the area zoom only restores the state, which cannot fail");
            pw.view.SetButtonPressed(SheetToolbar::Palette, editor::keys::kAreaZoom, false);
            break;
        case SheetStateOperateObjects:
            pw.view.Overlay().Shape2.visible = false;
            break;
        default:
            break;
    }
}

void HideRubberLines(SheetPointerWindow& pw) {
    SheetOverlayItems& o = pw.view.Overlay();
    // One line is kept for the ordinary tools. The site tool widens the list to three afterwards,
    // so this has to run before that.
    o.Line1.resize(1);
    o.Line1[0].visible = false;
    for (SheetOverlayLabel& l : o.Label2) l.visible = false;
}

// The part the dialog chose, appended to the page sharing its entity records, its top-left corner on
// the view's, and selected.
platform::Status PlacePart(SheetPointerWindow& pw, const PickedPart& part) {
    model::SheetStore& store = pw.store();
    SheetWindowState& s = pw.state();
    // The old selection goes first, because the copy and the move below work on whatever is
    // selected.
    sheet::ClearSheetSelection(store);
    s.pointer.PartLayer = part.layer;
    s.pointer.PartBaseId = part.baseId;
    model::BoundingBox box = model::InitBoundingBox();
    if (store.LayerTable.Holds(part.layer)) sheet::GetSheetLayerExtent(store, part.layer, box);
    s.pointer.PartMin = box.min;
    s.pointer.PartMax = box.max;
    if (store.LayerTable.Holds(part.layer) && store.LayerTable.Holds(store.CurSheetLayer)) {
        sheet::SelectAllSheetLayer(store, part.layer);
        sheet::CopySheetSelection(store, part.layer, store.CurSheetLayer, sheet::EntityCopy::Shared);
        const platform::Canvas& box1 = pw.window.view.Picture();
        // The shift takes the part's minimum corner to the view's: with the corner at (500, 300)
        // and the view starting at (2000, 1000), the part moves by 1500 and 700.
        sheet::MoveSheetSelection(store, box1.ScaleLeft() - static_cast<float>(s.pointer.PartMin.x),
                                  box1.ScaleTop() - static_cast<float>(s.pointer.PartMin.y));
    }
    RemakeSelectMark(pw);
    return AllDraw(pw.window);
}

platform::Status PartTool(SheetPointerWindow& pw) {
    NewCommand(pw, 12);
    platform::Status drawn;
    if (pw.parts != nullptr) {
        // A dialog closed without a choice places nothing and leaves the status at its default.
        if (const std::optional<PickedPart> part = pw.parts->Pick()) drawn = PlacePart(pw, *part);
    }
    pw.view.SetButtonPressed(SheetToolbar::Drawing, editor::keys::kSelect, true);
    // The select tool is entered whether or not a part was chosen. NewCommand does not clear the
    // sheet selection, so a part just placed stays selected.
    NewCommand(pw, 11);
    return drawn;
}

}  // namespace

void NewCommand(SheetPointerWindow& pw, int16_t code) {
    SheetWindowState& s = pw.state();
    // Leaving comes first because it acts on the old pointer state, which the branches below
    // overwrite.
    LeaveState(pw);
    pw.view.HideInPlaceBoxes();
    HideRubberLines(pw);
    s.pointer.NoSnap = false;
    s.pointer.SelectStep = SelectIdle;
    if (code >= 16 && code <= 22) {
        // Only code 16 marks the outline, and it does so before the question below, whose answer
        // decides the entry state.
        if (code == 16) sheet::MarkShikichiOutline(pw.store());
        if (pw.hasShikichiOutline && pw.hasShikichiOutline()) {
            // With an outline present its edges serve as the base, so the pointer is left
            // unsnapped; without one the base is drawn by hand and snapping stays on.
            s.pointer.NoSnap = true;
            s.pointer.PointerState = SheetStateTriangle;
        } else {
            s.pointer.PointerState = SheetStateSiteStart;
        }
        pw.view.Overlay().Line1.resize(3);
    } else if (code == SheetStateOperateObjects) {
        s.objects.FocusedObject = -1;
    } else if (const int16_t entered = EntryState(code); entered >= 0) {
        s.pointer.PointerState = entered;
        // Selecting and area zooming start from the raw pointer position; the drawing states snap.
        s.pointer.NoSnap = entered == SheetStateSelect || entered == SheetStateAreaZoom;
    }
    // Set last, because leaving the area zoom restores the draw mode saved at its start; each
    // command thus begins with the plain copying pen.
    pw.window.view.Picture().SetDrawMode(platform::RasterOp::CopyPen);
}

bool DrawingToolHasCommand(std::string_view key) {
    if (key == keys::kLib) return true;
    for (const DrawingToolRow& row : kDrawingTools)
        if (row.key == key) return true;
    return false;
}

platform::Status Toolbar2_ButtonClick(SheetPointerWindow& pw, std::string_view key, bool pressed) {
    // Releasing a button does not end its tool; only the library button acts on it, by hiding its
    // pane.
    if (!pressed) {
        if (key == keys::kLib) pw.view.ShowLibraryPane(false);
        return {};
    }
    // Cleared before the tool runs; done afterwards, it would drop the selection of the part
    // PartTool has just placed.
    sheet::ClearSheetSelection(pw.store());
    AllHandleClear1(pw);
    if (key == keys::kLib) {
        pw.view.ShowLibraryPane(true);
        KEST_TRY(PartTool(pw));
    } else {
        for (const DrawingToolRow& row : kDrawingTools)
            if (row.key == key) NewCommand(pw, row.code);
    }
    return AllDraw(pw.window);
}

}  // namespace sheet_editor
