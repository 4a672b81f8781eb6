/*
 * Places form objects on a sheet, finds entries under a point and edits the value of selectable
 * texts. The lookups go through HitTestSheet to get an entry, then GetSheetElement to learn its
 * kind and the index of its record. Entry indices and record indices are different numbers:
 * selection and frames work on entries, while SelectableTextAt returns the record index that
 * ExMakeEvent expects. Index ranges are checked before a record is read.
 */
#include "sheet/documents/form_objects.h"

#include <cmath>
#include <string>

#include "sheet/documents/text_values.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_hit_test.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet {
namespace {

// Starting from no entry makes the hit test begin at the top; SearchObject instead carries the
// start onward.
model::SheetEntryIndex TopmostAt(const model::SheetStore& store, float x, float y, float tolerance) {
    model::SheetEntryIndex start = model::kNoSheetEntry;
    return HitTestSheet(store, x, y, start, tolerance);
}

}  // namespace

model::SheetEntryIndex InsertFormObject(model::SheetStore& store, FormObjectTemplates& templates,
                                        std::string_view kind, float viewLeft, float viewTop, float zoom) {
    // Tested before the undo point is saved, so a kind without a template leaves neither an object
    // nor an empty undo step.
    if (!templates.MakeCadObject(kind)) return model::kNoSheetEntry;
    SaveSheetUndoPoint(store);
    // The font shrinks as zoom grows and is cut, not rounded, to hundredths of a point: zoom 2
    // gives 4.5, and zoom 1.6 gives 5.625, cut to 5.62. A zoom of zero or less would make the
    // division meaningless, so 9 points are used.
    const float size = zoom > 0 ? std::trunc(9.0f / zoom * 100.0f) / 100.0f : 9.0f;
    const model::BoundingBox box = templates.PlaceTemplate(kind, size, viewLeft, viewTop);
    return AddSheetObject(store, box.min, box.max.x - box.min.x, box.max.y - box.min.y, kind);
}

// Repeats the hit test with zero tolerance, passing the last hit as the new start, until it meets
// an object or runs out of entries. This is how a text or line lying over an object is passed by.
model::SheetEntryIndex SearchObject(const model::SheetStore& store, float x, float y) {
    model::SheetEntryIndex start = model::kNoSheetEntry;
    for (;;) {
        float tolerance = 0;
        const model::SheetEntryIndex e = HitTestSheet(store, x, y, start, tolerance);
        if (e == model::kNoSheetEntry) return e;
        SheetElementInfo info;
        GetSheetElement(store, e, info);
        if (info.OpCode == model::SheetOpObject) return e;
        start = e;
    }
}

// The entry is looked up in the current layer, so the same number can mean another element after a
// layer change. Layer and entry range are checked before the element is read, and the record index
// before the record. An object at (10, 20) with width 30 and height 5 gives a box from (10, 20) to
// (40, 25).
std::optional<model::BoundingBox> ObjectFrame(const model::SheetStore& store, model::SheetEntryIndex entry) {
    if (entry.value() < 0 || !store.LayerTable.Holds(store.CurSheetLayer) ||
        entry.value() >= SheetLayerAt(store, store.CurSheetLayer).Count)
        return std::nullopt;
    SheetElementInfo info;
    GetSheetElement(store, entry, info);
    if (info.OpCode != model::SheetOpObject) return std::nullopt;
    if (info.EntityIndex < 0 || static_cast<size_t>(info.EntityIndex) >= store.SheetObjects.Records.size())
        return std::nullopt;
    const model::SheetObject& o = store.SheetObjects.Records[static_cast<size_t>(info.EntityIndex)];
    return model::BoundingBox{o.Pos, {o.Pos.x + o.Width, o.Pos.y + o.Height}};
}

bool IsSelectedAtPoint(const model::SheetStore& store, float x, float y, float tolerance) {
    const model::SheetEntryIndex e = TopmostAt(store, x, y, tolerance);
    return e != model::kNoSheetEntry && IsSheetElementSelected(store, e);
}

// Only the topmost entry is considered: anything lying over a selectable text makes the answer -1,
// unlike SearchObject, which looks further down.
int32_t SelectableTextAt(const model::SheetStore& store, float x, float y, float tolerance) {
    const model::SheetEntryIndex e = TopmostAt(store, x, y, tolerance);
    if (e == model::kNoSheetEntry) return -1;
    SheetElementInfo info;
    GetSheetElement(store, e, info);
    if (info.OpCode != model::SheetOpText || info.EntityIndex < 0 ||
        static_cast<size_t>(info.EntityIndex) >= store.SheetTexts.Records.size())
        return -1;
    return IsSelectableText(store.SheetTexts.Records[static_cast<size_t>(info.EntityIndex)].Text)
               ? info.EntityIndex
               : -1;
}

bool ExMakeEvent(model::SheetStore& store, int32_t text, SheetTextDialog& dialog,
                 const std::filesystem::path& database) {
    if (text < 0 || static_cast<size_t>(text) >= store.SheetTexts.Records.size()) return false;
    const model::SheetText& t = store.SheetTexts.Records[static_cast<size_t>(text)];
    const SelectableText parts = SplitSelectableText(t.Text);
    dialog.SetString(parts.value);
    dialog.SetFont(store, text, t.Color);
    dialog.SetAlign(t.Align);
    dialog.SetupDatabase(database);
    dialog.SetupListFromDatabase(parts.key);
    dialog.ShowModal();
    if (!dialog.OK()) return false;
    // The record is indexed again instead of using the reference taken before the dialog ran,
    // which would dangle if the records had been reallocated meanwhile.
    store.SheetTexts.Records[static_cast<size_t>(text)].Text = "??s" + parts.key + ";" + dialog.GetString();
    dialog.GetFontInfo(store, text);
    return true;
}

model::SheetEntryIndex SetObjectTarget(const model::SheetStore& store) {
    const model::SheetEntryIndex e = GetFirstSheetSelection(store);
    if (e != model::kNoSheetEntry) {
        SheetElementInfo info;
        GetSheetElement(store, e, info);
    }
    return e;
}

}  // namespace sheet
