/*
 * Turns presses into connected strokes for two tools that differ in what they store: plain lines
 * or two-point polygons with end markers. The first left press sets up the rubber figure and
 * enters the end state; each later left press stores a stroke from rubber point 0 to point 1 and
 * makes that end the next start. Another button drops back to the start state. The pointer state,
 * the rubber tables and the overlay line are shared between presses, so they must be changed
 * together.
 */
#include "sheet/editor/sheet_line_tool.h"

#include "model/geometry/geometry.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_pointer_steps.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// The window's end-marker settings written into a segment's polygon extras.
void EdgeCopy(model::SheetStore& store, model::SheetEntryIndex entry, const SheetWindowState& s) {
    // Extras are indexed by the polygon's record, not by its place in the layer, hence the lookup.
    // A record without extras is left alone.
    const int32_t record = sheet::GetSheetElementIndex(store, entry);
    if (record < 0 || static_cast<size_t>(record) >= store.SheetPolygonExtras.size()) return;
    model::SheetPolygonExtra& x = store.SheetPolygonExtras[static_cast<size_t>(record)];
    // Both settings arrays have the same layout: element 0 is the marker, 1 its ratio, and 2 to 4
    // the extra values.
    x.StartArrow = s.style.CurStartEnd[0];
    x.StartArrowRatio = s.style.CurStartEnd[1];
    x.StartArrowExtra = {s.style.CurStartEnd[2], s.style.CurStartEnd[3], s.style.CurStartEnd[4]};
    x.EndArrow = s.style.CurEndEnd[0];
    x.EndArrowRatio = s.style.CurEndEnd[1];
    x.EndArrowExtra = {s.style.CurEndEnd[2], s.style.CurEndEnd[3], s.style.CurEndEnd[4]};
}

AfterPress LineStart(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    return FirstPoint(pw, event, SheetStateLineEnd);
}
AfterPress SegmentStart(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    return FirstPoint(pw, event, SheetStateSegmentEnd);
}
// The stroke to the stored end point, then the chain goes on from there.
AfterPress StrokeEnd(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    SheetOverlayItems& o = pw.view.Overlay();
    o.Line1[0].visible = false;
    o.Label2[0].visible = false;
    // The two end states share this handler, so the state is the only thing that tells which kind
    // to store and which start state to return to.
    const bool segment = s.pointer.PointerState == SheetStateSegmentEnd;
    if (event.button != SheetButton::Left) {
        s.pointer.PointerState = segment ? SheetStateSegmentStart : SheetStateLineStart;
        return AfterPress::Cursor;
    }
    if (s.pointer.RubberPoints.size() < 2) s.pointer.RubberPoints.resize(3);
    // The end comes from the rubber table, not from this press's coordinates, so the stroke
    // matches the stored end point.
    const model::Point p0 = s.pointer.RubberPoints[0];
    const model::Point p1 = s.pointer.RubberPoints[1];
    // A press without movement stores nothing and saves no undo point, but the chain stays open.
    if (!model::PointsEqual(p0, p1)) {
        model::SheetStore& store = pw.store();
        // Saved for each stroke, so strokes of one chain are separate undo steps.
        sheet::SaveSheetUndoPoint(store);
        if (segment) {
            const model::SheetEntryIndex e = sheet::AddSheetSegment(store, p0, p1, s.style.CurLineWidth,
                                                                    s.style.CurLineColor, s.style.CurSensyu);
            if (e != model::kNoSheetEntry) EdgeCopy(store, e, s);
        } else {
            sheet::AddSheetLine(store, p0, p1, s.style.CurLineWidth, s.style.CurLineColor, s.style.CurSensyu);
        }
        RedrawPointerWindow(pw);
    }
    // The state is not changed, so presses at A, B and C give the strokes A-B and B-C. Point 1
    // keeps the same value, and pressing again on the spot finds equal points and adds nothing.
    s.pointer.RubberPoints[0] = p1;
    if (s.pointer.RubberLinks.empty()) s.pointer.RubberLinks.resize(1);
    s.pointer.RubberLinks[0] = {0, 1};
    // The overlay line has to start where the table now does, or the rubber line would be shown
    // from the old start.
    o.Line1[0].a = p1;
    return AfterPress::Cursor;
}

constexpr SheetPressArm kLinePresses[] = {
    {SheetStateLineStart, LineStart},
    {SheetStateLineEnd, StrokeEnd},
    {SheetStateSegmentStart, SegmentStart},
    {SheetStateSegmentEnd, StrokeEnd},
};

}  // namespace

// The state is entered only after the tables are filled, because the end state's handler reads
// them.
AfterPress FirstPoint(SheetPointerWindow& pw, const SheetPointerEvent& event, int16_t next) {
    if (event.button != SheetButton::Left) return AfterPress::Cursor;
    StartRubberFigure(pw, event);
    pw.state().pointer.PointerState = next;
    return AfterPress::Cursor;
}

void StartRubberFigure(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    // Refilling all three entries removes whatever an earlier figure left behind.
    s.pointer.RubberPoints.assign(3, model::Point{});
    s.pointer.RubberLinks.assign(3, {0, 0});
    // The selection flags and the handles that show them are separate, so both must be cleared.
    sheet::ClearSheetSelection(pw.store());
    AllHandleClear(pw);
    const model::Point p = RoundedPoint(event.x, event.y);
    s.pointer.RubberPoints[0] = p;
    s.pointer.RubberPoints[1] = p;
    s.pointer.RubberLinks[0] = {0, 1};
    SheetOverlayLine& line = pw.view.Overlay().Line1[0];
    line.a = p;
    line.b = p;
}

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const SheetPressArm> SheetLinePresses() {
    return kLinePresses;
}

}  // namespace sheet_editor
