/*
 * Gives the window's current line style or fill to the selected records of the current layer. Each
 * command first collects record indices, then styles copies and compares them with the stored
 * records. Only when a copy differs does it save the undo point, style the records themselves,
 * remake the handles and redraw. Trial and real pass go through the same helpers, so a property
 * added to a helper is both compared and applied.
 */
#include "sheet/editor/sheet_select_style.h"

#include <vector>

#include "model/sheet_store.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// The records of the selected entries of that op on the current layer.
std::vector<int32_t> SelectedRecords(const model::SheetStore& store, int16_t op, size_t records) {
    std::vector<int32_t> found;
    // With no current layer in the table the list is empty, which the commands take as nothing to
    // change.
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return found;
    model::SheetEntryIndex start{0};
    for (;;) {
        // The loop never moves start itself; it relies on the search to advance it and ends when
        // no selected entry is left.
        const model::SheetEntryIndex e = sheet::FindNextSelectedOp(store, op, start);
        if (e == model::kNoSheetEntry) break;
        const int32_t record = sheet::SheetLayerAt(store, store.CurSheetLayer).Ops[e.slot()].EntityIndex;
        // The commands index the tables with these numbers without another check, so entries
        // pointing outside their table must be dropped here.
        if (record >= 0 && static_cast<size_t>(record) < records) found.push_back(record);
    }
    return found;
}

void LineStyle(const SheetWindowState& s, model::SheetLine& line) {
    line.Color = s.CurLineColor;
    line.Sensyu = s.CurSensyu;
    line.Width = s.CurLineWidth;
}

// Splits the window's five arrow numbers into the polygon's fields: {1, 3, 7, 8, 9} gives kind 1,
// ratio 3 and rest {7, 8, 9}.
void CopyArrow(const std::array<int32_t, 5>& from, int32_t& kind, int32_t& ratio,
               std::array<int32_t, 3>& rest) {
    kind = from[0];
    ratio = from[1];
    for (size_t i = 0; i < rest.size(); ++i) rest[i] = from[i + 2];
}

// A polygon's line style lies in two tables: colour and width in its record, dash and arrows in
// its extra. Both must be written, and compared, together.
void PolygonLineStyle(const SheetWindowState& s, model::SheetPolygon& poly, model::SheetPolygonExtra& extra) {
    poly.LineColor = s.CurLineColor;
    poly.Width = s.CurLineWidth;
    extra.DashStyle = s.CurSensyu;
    CopyArrow(s.CurStartEnd, extra.StartArrow, extra.StartArrowRatio, extra.StartArrowExtra);
    CopyArrow(s.CurEndEnd, extra.EndArrow, extra.EndArrowRatio, extra.EndArrowExtra);
}

// Only the filled bit is replaced; the other flags are kept. The colour is stored even with the
// fill off, so a change of colour alone counts as a change.
void PolygonFill(const SheetWindowState& s, model::SheetPolygon& poly) {
    poly.FillColor = s.CurFillColor;
    poly.PolyFlags = static_cast<int16_t>((poly.PolyFlags & ~model::kSheetPolyFilled) |
                                          (s.CurFillOn ? model::kSheetPolyFilled : 0));
}

// Grows the table on demand: record 5 with three extras makes it six long, the new ones with
// default values. Growth can move the table, so a reference from an earlier call must not be kept
// across this one.
model::SheetPolygonExtra& ExtraOf(model::SheetStore& store, int32_t record) {
    if (store.SheetPolygonExtras.size() <= static_cast<size_t>(record))
        store.SheetPolygonExtras.resize(static_cast<size_t>(record) + 1);
    return store.SheetPolygonExtras[static_cast<size_t>(record)];
}

// A failed redraw is only logged: the records have changed by then, and the commands still return
// true.
void RedrawRestyled(SheetPointerWindow& pw) {
    RemakeSelectMark(pw);
    const platform::Status drawn = AllDraw(pw.window);
    if (!drawn) LogSheetEditorFailure("restyle", drawn.error());
}

}  // namespace

bool ModifySelectLine(SheetPointerWindow& pw) {
    model::SheetStore& store = pw.store();
    const SheetWindowState& s = pw.state();
    const std::vector<int32_t> lines =
        SelectedRecords(store, model::SheetOpLine, store.SheetLines.Records.size());
    const std::vector<int32_t> polys =
        SelectedRecords(store, model::SheetOpPolygon, store.SheetPolygons.Records.size());
    bool changes = false;
    for (int32_t i : lines) {
        model::SheetLine line = store.SheetLines.Records[static_cast<size_t>(i)];
        LineStyle(s, line);
        changes = changes || !(line == store.SheetLines.Records[static_cast<size_t>(i)]);
    }
    for (int32_t i : polys) {
        model::SheetPolygon poly = store.SheetPolygons.Records[static_cast<size_t>(i)];
        // A copy on purpose: styling the returned reference would alter the polygon before its
        // undo point exists.
        model::SheetPolygonExtra extra = ExtraOf(store, i);
        PolygonLineStyle(s, poly, extra);
        changes = changes || !(poly == store.SheetPolygons.Records[static_cast<size_t>(i)]) ||
                  !(extra == ExtraOf(store, i));
    }
    if (!changes) return false;
    sheet::SaveSheetUndoPoint(store);
    // The lists hold indices, not references, so each record is looked up again after the save,
    // which may have moved the tables.
    for (int32_t i : lines) LineStyle(s, store.SheetLines.Records[static_cast<size_t>(i)]);
    for (int32_t i : polys)
        PolygonLineStyle(s, store.SheetPolygons.Records[static_cast<size_t>(i)], ExtraOf(store, i));
    RedrawRestyled(pw);
    return true;
}

// Same trial and commit as ModifySelectLine, but for polygons alone. If each selected polygon
// already has this colour and fill state, it returns false with no redraw.
bool ModifySelectPoly(SheetPointerWindow& pw) {
    model::SheetStore& store = pw.store();
    const SheetWindowState& s = pw.state();
    const std::vector<int32_t> polys =
        SelectedRecords(store, model::SheetOpPolygon, store.SheetPolygons.Records.size());
    bool changes = false;
    for (int32_t i : polys) {
        model::SheetPolygon poly = store.SheetPolygons.Records[static_cast<size_t>(i)];
        PolygonFill(s, poly);
        changes = changes || !(poly == store.SheetPolygons.Records[static_cast<size_t>(i)]);
    }
    if (!changes) return false;
    sheet::SaveSheetUndoPoint(store);
    for (int32_t i : polys) PolygonFill(s, store.SheetPolygons.Records[static_cast<size_t>(i)]);
    RedrawRestyled(pw);
    return true;
}

}  // namespace sheet_editor
