// The select tool's press, by its step: a pending window completed or abandoned, a lost move ended,
// and from idle the form's selectable texts, the print form's labelling, the pick, the window, the
// vertex insertion, the move and the edit menu.
#include <array>
#include <cmath>
#include <string>

#include "model/geometry/geometry.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_press_arms.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_hit_test.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// Page points are whole numbers while the pointer's are fractions. nearbyint follows the current
// rounding mode, by default halves to even: 2.5 becomes 2 and 3.5 becomes 4.
model::Point Rounded(float x, float y) {
    return {static_cast<int32_t>(std::nearbyint(x)), static_cast<int32_t>(std::nearbyint(y))};
}

// The press handlers return an AfterPress and no status, so a failed redraw is logged here and the
// press still finishes.
void Redraw(SheetPointerWindow& pw) {
    RedrawOrLog(pw.window, "selection redraw");
}

// Second press of a window selection. The left button selects between the corner kept by
// StartWindow and this press; another button only hides the box and leaves the selection as it
// was. Both ways end in SelectIdle, so the next press picks afresh.
void CompleteWindow(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    pw.view.Overlay().Shape1.visible = false;
    if (event.button == SheetButton::Left) {
        // The movements leave the far corner where the pointer is; the press stands there too.
        if (s.pointer.RubberPoints.size() < 2) s.pointer.RubberPoints.resize(3);
        // The corner is taken from this press and not from the last movement, so the window is
        // right even when no movement came between the two presses.
        s.pointer.RubberPoints[1] = Rounded(event.x, event.y);
        sheet::SelectSheetWindow(pw.store(), s.pointer.RubberPoints[0], s.pointer.RubberPoints[1]);
        RemakeSelectMark(pw);
        pw.view.ClearAllGuide();
    }
    s.pointer.SelectStep = SelectIdle;
}

// Alt on a text of the print form: its data-field label "D<n>".
void LabelField(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    // Misses, entries that are not texts and indices outside the text table return before the undo
    // point, so they neither replace the last undo nor use up a number.
    model::SheetStore& store = pw.store();
    SheetWindowState& s = pw.state();
    model::SheetEntryIndex start = model::kNoSheetEntry;
    float tolerance = 0;
    const model::SheetEntryIndex e = sheet::HitTestSheet(store, event.x, event.y, start, tolerance);
    if (e == model::kNoSheetEntry) return;
    sheet::SheetElementInfo info;
    sheet::GetSheetElement(store, e, info);
    if (info.OpCode != model::SheetOpText || info.EntityIndex < 0 ||
        static_cast<size_t>(info.EntityIndex) >= store.SheetTexts.Records.size())
        return;
    sheet::SaveSheetUndoPoint(store);
    store.SheetTexts.Records[static_cast<size_t>(info.EntityIndex)].Text =
        "D" + std::to_string(s.objects.TextNumber);
    // The number moves on only after a label is written. Shift with Alt resets it first, so that
    // press writes "D0" and the next Alt press on a text "D1".
    ++s.objects.TextNumber;
}

// First press of a window selection, reached when the pick found nothing. Point 0 is the fixed
// corner, and link 0 ties it to point 1, the corner that CompleteWindow sets. The overlay line
// starts with both ends on the press, so it has no length yet.
void StartWindow(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    s.pointer.RubberPoints.assign(3, model::Point{});
    s.pointer.RubberLinks.assign(3, {0, 0});
    s.pointer.RubberPoints[0] = Rounded(event.x, event.y);
    s.pointer.RubberLinks[0] = {0, 1};
    SheetOverlayLine& line = pw.view.Overlay().Line1[0];
    line.a = s.pointer.RubberPoints[0];
    line.b = s.pointer.RubberPoints[0];
    s.pointer.SelectStep = SelectWindowPending;
}

// Alt on an edge of a selected polygon: a vertex at the foot of the perpendicular, after an undo
// point; the vertex flags grow with the points.
void InsertVertex(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    model::SheetStore& store = pw.store();
    // The reach is given in pixels and converted to page units, so an edge is as easy to hit on
    // the screen at every zoom.
    const float tolerance = static_cast<float>(pw.window.view.Picture().ScaleX(
        kHandlePixels, platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
    const sheet::SheetPolygonVertexHit hit =
        sheet::HitTestSheetPolygonVertex(store, event.x, event.y, tolerance);
    if (hit.kind != sheet::SheetVertexHit::Edge) return;
    const int32_t record =
        sheet::GetSheetElementIndex(store, model::SheetEntryIndex{static_cast<int16_t>(hit.entry)});
    if (record < 0 || static_cast<size_t>(record) >= store.SheetPolygons.Records.size()) return;
    const model::SheetPolygon& before = store.SheetPolygons.Records[static_cast<size_t>(record)];
    const int32_t n = before.PointCount;
    const int32_t v = hit.index;
    // Edge v runs from point v to point v + 1, and the last one closes the outline: with n = 4,
    // edge 3 joins points 3 and 0. The check keeps both indices inside Points before they are
    // used.
    if (n < 2 || v < 0 || v >= n || static_cast<size_t>(n) > before.Points.size()) return;
    float x = event.x;
    float y = event.y;
    model::FootOfPerpendicular(x, y, before.Points[static_cast<size_t>(v)],
                               before.Points[static_cast<size_t>((v + 1) % n)]);
    // The foot and the counts are already held in locals, so nothing below reads `before`, whose
    // reference may not outlive the save.
    sheet::SaveSheetUndoPoint(store);
    // Saving may have grown the tables; the record is looked up again.
    model::SheetPolygon& pg = store.SheetPolygons.Records[static_cast<size_t>(record)];
    // The list is brought to n + 1 points, the vertices and one spare slot, before the insertion.
    // With n = 4 and v = 3 it becomes 5 long, the new point goes in at index 4, and the result is
    // 6 long with PointCount 5.
    pg.Points.resize(static_cast<size_t>(n) + 1);
    pg.Points.insert(pg.Points.begin() + v + 1, Rounded(x, y));
    pg.Points.resize(static_cast<size_t>(n) + 2);
    pg.PointCount = static_cast<int16_t>(n + 1);
    // The extras table can be shorter than the polygon table; a polygon without an entry there has
    // no flags to shift. Otherwise the new flag, 0, goes in at the same index as the point, so
    // that flags and vertices stay paired.
    if (static_cast<size_t>(record) < store.SheetPolygonExtras.size()) {
        std::vector<int16_t>& flags = store.SheetPolygonExtras[static_cast<size_t>(record)].VertexFlags;
        flags.resize(static_cast<size_t>(n) + 1);
        flags.insert(flags.begin() + v + 1, int16_t{0});
        flags.resize(static_cast<size_t>(n) + 2);
    }
    RemakeSelectMark(pw);
    Redraw(pw);
}

// Starts dragging the selection. The press point is kept unrounded, and the selection's extent
// becomes both the visible outline box and, by its min corner, the handles' first box point. The
// step SelectMoving then marks a move as under way.
void StartMove(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    RemakeSelectMark(pw);
    s.pointer.NoSnap = false;
    s.pointer.PressPoint = {event.x, event.y};
    const model::BoundingBox box = sheet::GetSheetSelectionExtent(pw.store());
    s.handles.BoxPts[0] = box.min;
    SheetOverlayBox& shape = pw.view.Overlay().Shape1;
    shape.min = box.min;
    shape.max = box.max;
    shape.visible = true;
    s.pointer.SelectStep = SelectMoving;
}

// The order of the tests decides who gets the press: another button opens the menu, then the
// form's own check may take it, then the print form's labelling, and only then the pick. NoCursor
// is returned where the form or the labelling took the press.
AfterPress SelectIdlePress(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    if (event.button != SheetButton::Left) {
        pw.view.ShowPopup(keys::kMnuPopup, Rounded(event.x, event.y));
        return AfterPress::Cursor;
    }
    if (pw.checkExClick && pw.checkExClick(event.x, event.y)) return AfterPress::NoCursor;
    if (s.job.FormMode == kModePrintForm) {
        // Shift is tested before Alt so that both together restart the numbering and label in one
        // press. Shift alone resets the number and goes on to the ordinary pick.
        if (event.keys.shift) s.objects.TextNumber = 0;
        if (event.keys.alt) {
            LabelField(pw, event);
            Redraw(pw);
            return AfterPress::NoCursor;
        }
    }
    const SheetPickResult picked = CadSelect(pw, event.x, event.y, event.keys.ctrl);
    // Without Ctrl the old handles go before the result is acted on; PickChanged and StartMove
    // then make new ones for the selection as it now stands.
    if (!event.keys.ctrl) AllHandleClear(pw);
    switch (picked) {
        case PickChanged:
            RemakeSelectMark(pw);
            pw.view.ClearAllGuide();
            Redraw(pw);
            break;
        case PickNothing:
            StartWindow(pw, event);
            break;
        case PickAlreadySelected:
            // In the print form Alt has already returned above, so a vertex can be inserted only
            // in the other modes.
            if (event.keys.alt)
                InsertVertex(pw, event);
            else
                StartMove(pw, event);
            break;
    }
    return AfterPress::Cursor;
}

// Entry point of the tool: SelectStep, left by the press before, tells what this press means. A
// step not named here is treated as idle, and SelectAnchor lets the press pass without effect.
AfterPress SelectPress(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    switch (s.pointer.SelectStep) {
        case SelectWindowPending:
            CompleteWindow(pw, event);
            return AfterPress::Cursor;
        case SelectMoving:
            // The release of this move was never seen: nothing moves.
            pw.view.Overlay().Shape1.visible = false;
            s.pointer.SelectStep = SelectIdle;
            return AfterPress::Cursor;
        case SelectAnchor:
            return AfterPress::Cursor;
        default:
            return SelectIdlePress(pw, event);
    }
}

constexpr std::array<SheetPressArm, 1> kSelectPresses = {{{SheetStateSelect, SelectPress}}};

}  // namespace

std::span<const SheetPressArm> SheetSelectPresses() {
    return kSelectPresses;
}

}  // namespace sheet_editor
