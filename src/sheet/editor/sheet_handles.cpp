/*
 * Works out what a click selects and keeps the overlay's handles in step with the selection.
 * Handles sit in a pool by id; HandleCount says how many are in use, and the pool may be longer.
 * MakePickHandle walks the current layer and appends handles through the Sub functions, which
 * share HandleCount as the next free id, then brings the alignment buttons and line sample up to
 * date. Changing the selection does not touch the handles, so RemakeSelectMark has to follow it.
 * Handle sizes are stored in user units, so a changed picture scale calls for RePosHandle.
 */
#include "sheet/editor/sheet_handles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "model/geometry/geometry_types.h"
#include "sheet/editor/command_keys.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_hit_test.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_sunpou.h"

namespace sheet_editor {
namespace {

// Converts a pixel length to the picture's user units, so that handles and click tolerance keep
// their size on the screen as the scale changes.
float PixelsX(SheetPointerWindow& pw, double pixels) {
    return static_cast<float>(
        pw.window.view.Picture().ScaleX(pixels, platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
}
float PixelsY(SheetPointerWindow& pw, double pixels) {
    return static_cast<float>(
        pw.window.view.Picture().ScaleY(pixels, platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
}

// Tag5("Ln", 42, 1) gives "Ln,00042,1": the kind, the index padded to five digits, the point
// number. Two 32-bit numbers of full length with commas and terminator need 25 characters, within
// the buffer.
std::string Tag5(std::string_view kind, int32_t index, int32_t j) {
    char digits[32];
    std::snprintf(digits, sizeof digits, ",%05d,%d", static_cast<int>(index), static_cast<int>(j));
    return std::string(kind) + digits;
}

// MakeHandleShape goes first because it may grow the pool, and a reference taken before that could
// dangle. The id must not be negative, as no slot is made for such an id.
void SetHandle(SheetPointerWindow& pw, int16_t id, model::Point at, std::string tag, bool locked) {
    MakeHandleShape(pw, id, at.x, at.y);
    SheetHandleItem& h = pw.view.Overlay().Handle[static_cast<size_t>(id)];
    h.tag = std::move(tag);
    h.locked = locked;
}

// The smaller of the layer's count and its actual entries, so that a loop over it stays inside
// Ops: a count of 10 with 8 entries gives 8, a negative count or a missing layer 0.
int16_t EntryCount(const model::SheetStore& store) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return 0;
    const model::SheetLayer& layer = sheet::SheetLayerAt(store, store.CurSheetLayer);
    return static_cast<int16_t>(
        std::min<size_t>(static_cast<size_t>(std::max<int16_t>(layer.Count, 0)), layer.Ops.size()));
}

template <typename Record>
const Record* HandleRecordAt(const model::SheetTable<Record>& table, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= table.Records.size()) return nullptr;
    return &table.Records[static_cast<size_t>(i)];
}

// Whether any selected group header of the layer is locked.
bool SelectedGroupLocked(const model::SheetStore& store) {
    model::SheetEntryIndex start{0};
    for (;;) {
        const model::SheetEntryIndex h = sheet::FindNextSelectedOp(store, model::SheetOpGroup, start);
        if (h == model::kNoSheetEntry) return false;
        if (sheet::IsSheetElementLocked(store, h)) return true;
    }
}

void ToggleRange(model::SheetStore& store, sheet::SheetRange r) {
    for (int32_t e = r.first; e < r.first + r.count; ++e)
        sheet::ToggleSheetElement(store, model::SheetEntryIndex{static_cast<int16_t>(e)});
}

// One selected text presses the button of its alignment, several release all three, none leaves
// them alone. A single text counted within a chain sets no LastSelText, so it changes nothing. An
// unlisted alignment still becomes the current one, with the buttons as they were.
void AlignmentButtons(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    const model::SheetStore& store = pw.store();
    if (s.handles.SelTextCount == 1 && s.handles.LastSelText >= 0) {
        const model::SheetText* t = HandleRecordAt(store.SheetTexts, s.handles.LastSelText);
        if (t == nullptr) return;
        s.style.CurTextAlign = t->Align;
        std::string_view pressed;
        if (t->Align == 0) pressed = keys::kHidari;
        if (t->Align == 1) pressed = keys::kMigi;
        if (t->Align == 2) pressed = keys::kCyuou;
        if (pressed.empty()) return;
        for (std::string_view key : {keys::kHidari, keys::kMigi, keys::kCyuou})
            pw.view.SetButtonPressed(SheetToolbar::Main, key, key == pressed);
    } else if (s.handles.SelTextCount > 1) {
        for (std::string_view key : {keys::kHidari, keys::kMigi, keys::kCyuou})
            pw.view.SetButtonPressed(SheetToolbar::Main, key, false);
    }
}

// A single line outside a chain hands its colour, Sensyu and width to the current style. Otherwise
// the sample is shown for fewer than two lines and hidden for more.
void LineSample(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    if (s.handles.SelLineCount == 1 && s.handles.LastSelLine >= 0) {
        const model::SheetLine* l = HandleRecordAt(pw.store().SheetLines, s.handles.LastSelLine);
        if (l == nullptr) return;
        s.style.CurLineColor = l->Color;
        s.style.CurSensyu = l->Sensyu;
        s.style.CurLineWidth = l->Width;
        pw.view.ModifyLineStyle(s.style.CurLineColor, s.style.CurSensyu, s.style.CurLineWidth);
    } else {
        pw.view.ShowLineSample(s.handles.SelLineCount < 2);
    }
}

}  // namespace

// Hit-tests the point and changes the selection by whole units: a group first, else a chain, else
// the single entry. Without add the old selection is cleared; with add the unit is toggled, so a
// second click takes it out again. Handles are left to the caller.
SheetPickResult CadSelect(SheetPointerWindow& pw, float x, float y, bool add) {
    model::SheetStore& store = pw.store();
    float tolerance = PixelsX(pw, kHandlePixels);
    model::SheetEntryIndex start = model::kNoSheetEntry;
    const model::SheetEntryIndex e = sheet::HitTestSheet(store, x, y, start, tolerance);
    if (e == model::kNoSheetEntry) {
        if (!add) sheet::ClearSheetSelection(store);
        return PickNothing;
    }
    // Checked before the clear, so a plain click on one of several selected entries keeps them all
    // selected.
    if (sheet::IsSheetElementSelected(store, e) && !add) return PickAlreadySelected;
    if (!add) sheet::ClearSheetSelection(store);
    if (sheet::IsSheetGroupEntry(store, e))
        ToggleRange(store, sheet::GetSheetGroupRange(store, e));
    else if (sheet::IsSheetElementChained(store, e))
        ToggleRange(store, sheet::GetSheetChainRange(store, e));
    else
        sheet::ToggleSheetElement(store, e);
    return PickChanged;
}

// Finds a text under the point, passing over other kinds and texts in groups, and opens the
// in-place box on it. start carries the search on from hit to hit; without that a skipped entry
// would be found again endlessly.
model::SheetEntryIndex CadSelectString(SheetPointerWindow& pw, float x, float y) {
    model::SheetStore& store = pw.store();
    SheetWindowState& s = pw.state();
    model::SheetEntryIndex start = model::kNoSheetEntry;
    for (;;) {
        float tolerance = PixelsX(pw, kHandlePixels);
        const model::SheetEntryIndex e = sheet::HitTestSheet(store, x, y, start, tolerance);
        if (e == model::kNoSheetEntry) return model::kNoSheetEntry;
        sheet::SheetElementInfo info;
        sheet::GetSheetElement(store, e, info);
        if (info.OpCode != model::SheetOpText || sheet::IsSheetGroupEntry(store, e)) continue;
        const model::SheetText* t = HandleRecordAt(store.SheetTexts, info.EntityIndex);
        if (t == nullptr) continue;
        s.pointer.EditBox = {t->P1, t->P2};
        platform::CanvasFont font;
        if (t->FontIndex >= 0 && static_cast<size_t>(t->FontIndex) < store.FontPool.Names.size())
            font.name = store.FontPool.Names[static_cast<size_t>(t->FontIndex)];
        // The box shows the text at its size on the screen.
        font.size = s.zoom.ViewZoom != 0 ? t->FontSize / s.zoom.ViewZoom : t->FontSize;
        font.bold = t->Bold != 0;
        font.italic = t->Italic != 0;
        font.strikethrough = t->Strikethrough != 0;
        font.underline = t->Underline != 0;
        pw.view.ShowInPlaceText(t->P1, t->P2, font, t->Text);
        s.pointer.EditTextEntry = e;
        s.pointer.EditTextIndex = info.EntityIndex;
        return e;
    }
}

// Grows the pool when the id lies past its end, and leaves tag and lock alone, which lets
// RePosHandle refresh a handle without losing what it stands for. The point is the handle's
// centre, as HandleAt reads it.
void MakeHandleShape(SheetPointerWindow& pw, int16_t id, int32_t x, int32_t y) {
    if (id < 0) return;
    std::vector<SheetHandleItem>& pool = pw.view.Overlay().Handle;
    if (static_cast<size_t>(id) >= pool.size()) pool.resize(static_cast<size_t>(id) + 1);
    SheetHandleItem& h = pool[static_cast<size_t>(id)];
    h.pos = {x, y};
    h.width = PixelsX(pw, kHandlePixels);
    h.height = PixelsY(pw, kHandlePixels);
    h.visible = true;
}

// Numbers the corners 0 to 3 from the minimum corner, first along x, then along y and back. With
// HandleCount at 3 the handles take ids 3 to 6 and the count becomes 7.
void MakePickHandleSub4(SheetPointerWindow& pw, std::string_view kind, int32_t index, int32_t minX,
                        int32_t minY, int32_t maxX, int32_t maxY, bool locked) {
    int16_t& n = pw.state().handles.HandleCount;
    const model::Point corners[4] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
    for (int16_t j = 0; j < 4; ++j)
        SetHandle(pw, static_cast<int16_t>(n + j), corners[j], Tag5(kind, index, j), locked);
    n = static_cast<int16_t>(n + 4);
}

void MakePickHandleSub2(SheetPointerWindow& pw, std::string_view kind, int32_t index, int32_t x1, int32_t y1,
                        int32_t x2, int32_t y2, bool locked) {
    int16_t& n = pw.state().handles.HandleCount;
    SetHandle(pw, n, {x1, y1}, Tag5(kind, index, 0), locked);
    SetHandle(pw, static_cast<int16_t>(n + 1), {x2, y2}, Tag5(kind, index, 1), locked);
    n = static_cast<int16_t>(n + 2);
}

// The index is written without padding here, unlike in Tag5: point 2 of polygon 42 is tagged
// "Pl,42,2".
void MakePickHandleSubN(SheetPointerWindow& pw, std::string_view kind, int32_t index,
                        std::span<const model::Point> points, int32_t count, bool locked) {
    int16_t& n = pw.state().handles.HandleCount;
    const std::string prefix = std::string(kind) + "," + std::to_string(index) + ",";
    for (int32_t k = 0; k < count && static_cast<size_t>(k) < points.size(); ++k)
        SetHandle(pw, static_cast<int16_t>(n + k), points[static_cast<size_t>(k)], prefix + std::to_string(k),
                  locked);
    n = static_cast<int16_t>(n + count);
}

// Rebuilds the handles in one pass over the layer and returns how many units were marked, where a
// polygon adds its point count. A group or chain gets one box for all its entries.
int32_t MakePickHandle(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    const model::SheetStore& store = pw.store();
    s.handles.HandleCount = 0;
    s.handles.SelTextCount = 0;
    s.handles.SelLineCount = 0;
    s.handles.LastSelText = -1;
    s.handles.LastSelLine = -1;
    int32_t result = 0;
    // Chains take the lock last found for a group in this pass.
    bool locked = false;
    const int16_t n = EntryCount(store);
    for (int16_t e = 0; e < n; ++e) {
        const model::SheetEntryIndex entry{e};
        sheet::SheetElementInfo info;
        if (!sheet::GetSheetElementInfo(store, entry, info)) continue;
        if (sheet::IsSheetGroupEntry(store, entry)) {
            // Asked for the whole layer, so one locked group locks the box of each selected group.
            locked = SelectedGroupLocked(store);
            const sheet::SheetRange r = sheet::GetSheetGroupRange(store, entry);
            const model::BoundingBox box = sheet::GetSheetGroupExtent(store, entry);
            // The tag carries the range's first entry rather than an entity index, and a locked
            // group has a blank kind.
            MakePickHandleSub4(pw, locked ? "  " : "Gr", r.first, box.min.x, box.min.y, box.max.x, box.max.y,
                               locked);
            ++result;
            // Jumps to the last entry of the range and the loop adds one: first 4 with count 3
            // sets 6, and 7 comes next.
            e = static_cast<int16_t>(r.first + r.count - 1);
            continue;
        }
        if (sheet::IsSheetElementChained(store, entry)) {
            sheet::CountSheetChainKinds(store, entry, s.handles.SelLineCount, s.handles.SelTextCount);
            const sheet::SheetRange r = sheet::GetSheetChainRange(store, entry);
            const model::BoundingBox box = sheet::GetSheetChainExtent(store, entry);
            MakePickHandleSub4(pw, "Ch", r.first, box.min.x, box.min.y, box.max.x, box.max.y, locked);
            ++result;
            e = static_cast<int16_t>(r.first + r.count - 1);
            continue;
        }
        const int32_t i = info.EntityIndex;
        switch (info.OpCode) {
            case model::SheetOpLine:
                if (const model::SheetLine* l = HandleRecordAt(store.SheetLines, i)) {
                    MakePickHandleSub2(pw, "Ln", i, l->P1.x, l->P1.y, l->P2.x, l->P2.y);
                    ++s.handles.SelLineCount;
                    s.handles.LastSelLine = i;
                    ++result;
                }
                break;
            case model::SheetOpText:
                if (const model::SheetText* t = HandleRecordAt(store.SheetTexts, i)) {
                    MakePickHandleSub2(pw, "Tx", i, t->P1.x, t->P1.y, t->P2.x, t->P2.y);
                    ++s.handles.SelTextCount;
                    s.handles.LastSelText = i;
                    ++result;
                }
                break;
            case model::SheetOpPolygon:
                if (const model::SheetPolygon* pg = HandleRecordAt(store.SheetPolygons, i)) {
                    MakePickHandleSubN(pw, "Pl", i, pg->Points, pg->PointCount, false);
                    result += pg->PointCount;
                }
                break;
            case model::SheetOpArea:
                if (const model::SheetArea* a = HandleRecordAt(store.SheetAreas, i)) {
                    MakePickHandleSub2(pw, "  ", i, a->X1, a->Y1, a->X2, a->Y2, true);
                    ++result;
                }
                break;
            case model::SheetOpImage:
                if (const model::SheetImage* im = HandleRecordAt(store.SheetImages, i)) {
                    MakePickHandleSub2(pw, "Fg", i, im->Pos.x, im->Pos.y, im->Pos.x + im->Width,
                                       im->Pos.y + im->Height);
                    ++result;
                }
                break;
            case model::SheetOpSunpou:
                // The two handles mark the extent of all the corners; with no corners there is no
                // extent and no handle.
                if (const std::vector<model::Point> corners = sheet::GetSheetSunpouCorners(store, i);
                    !corners.empty()) {
                    model::Point min;
                    model::Point max;
                    sheet::GetPointsExtent(corners, static_cast<int32_t>(corners.size()), min, max);
                    MakePickHandleSub2(pw, "Me", i, min.x, min.y, max.x, max.y, true);
                    ++result;
                }
                break;
            case model::SheetOpObject:
                if (const model::SheetObject* o = HandleRecordAt(store.SheetObjects, i)) {
                    MakePickHandleSub2(pw, "Ob", i, o->Pos.x, o->Pos.y, o->Pos.x + o->Width,
                                       o->Pos.y + o->Height);
                    ++result;
                }
                break;
            default:
                break;
        }
    }
    // Both read the counts and last indexes gathered above, so they run after the loop.
    AlignmentButtons(pw);
    LineSample(pw);
    return result;
}

// Shrinks the pool to one hidden slot and ends a drag by setting DragHandle to -1, since the
// handle it names may be gone.
void AllHandleClear(SheetPointerWindow& pw) {
    SheetOverlayItems& o = pw.view.Overlay();
    o.Handle.resize(1);
    o.Handle[0].visible = false;
    pw.state().handles.HandleCount = 0;
    pw.view.ShowLineSample(true);
    pw.state().handles.DragHandle = -1;
}

// Hides the handles but keeps the pool and DragHandle, so a drag index goes on naming the same
// slot.
void AllHandleClear1(SheetPointerWindow& pw) {
    for (SheetHandleItem& h : pw.view.Overlay().Handle) h.visible = false;
    pw.state().handles.HandleCount = 0;
    pw.view.ShowLineSample(true);
}

// Sizes the handles in use anew for the present scale at their old positions; hidden ones among
// them become visible again.
void RePosHandle(SheetPointerWindow& pw) {
    std::vector<SheetHandleItem>& pool = pw.view.Overlay().Handle;
    for (int16_t id = 0; id < pw.state().handles.HandleCount && static_cast<size_t>(id) < pool.size(); ++id)
        MakeHandleShape(pw, id, pool[static_cast<size_t>(id)].pos.x, pool[static_cast<size_t>(id)].pos.y);
}

// Clearing comes first because MakePickHandle only overwrites the slots it needs; going from two
// boxes to one would otherwise leave four old handles visible.
void RemakeSelectMark(SheetPointerWindow& pw) {
    AllHandleClear(pw);
    MakePickHandle(pw);
}

// Searches from the highest id down, so where handles overlap the one made last wins. A point on
// the edge still counts: a width of 8 reaches 4 to each side. Locked handles are returned too; -1
// means no visible handle was hit.
int16_t HandleAt(SheetPointerWindow& pw, float x, float y) {
    const std::vector<SheetHandleItem>& pool = pw.view.Overlay().Handle;
    for (int32_t id =
             std::min<int32_t>(pw.window.state.handles.HandleCount, static_cast<int32_t>(pool.size())) - 1;
         id >= 0; --id) {
        const SheetHandleItem& h = pool[static_cast<size_t>(id)];
        if (!h.visible) continue;
        if (std::fabs(x - static_cast<float>(h.pos.x)) <= h.width / 2 &&
            std::fabs(y - static_cast<float>(h.pos.y)) <= h.height / 2)
            return static_cast<int16_t>(id);
    }
    return -1;
}

}  // namespace sheet_editor
