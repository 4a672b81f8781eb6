/*
 * Puts a distance label between each boundary line of the selected site and its setback line, and
 * carries typed distances back to the setback lines. InitOffsetEdit pairs the lines of the two
 * groups by position; MakeGuide then keeps the centre in GuidePos and the label in the overlay
 * pool under the same index, with GuideCount telling how many are in use. GuideLabel_Click opens a
 * guide, GuideEditChanged takes its new text and GuideEditEnded closes it. Between edits the
 * distances live only in the captions, which are read back as numbers on every accepted change.
 */
#include "sheet/editor/setback_guides.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "model/sheet_store.h"
#include "sheet/documents/site_figures.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_matrix.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// Group attribute codes of a site: the whole site, its boundary lines, its setback lines; and the
// group whose corners the anchor handles take.
constexpr int16_t kSiteGroup = sheet::SiteFigure;
constexpr int16_t kBoundaryGroup = sheet::SiteFigureOutline;
constexpr int16_t kSetbackGroup = sheet::SiteFigureSetback;
constexpr int16_t kAnchorGroup = 5;
constexpr int16_t kPoolStep = 5;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t GuideRound(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

// The index counts within the current layer. The result points into the store's own entries, so it
// is used at once and not kept over a change of the store.
const model::SheetOp* GuideEntryAt(const model::SheetStore& store, int32_t i) {
    std::span<const model::SheetOp> entries =
        sheet::SheetLayerEntries(sheet::SheetLayerAt(store, store.CurSheetLayer));
    if (i < 0 || static_cast<size_t>(i) >= entries.size()) return nullptr;
    return &entries[static_cast<size_t>(i)];
}

// Takes the null of GuideEntryAt as well, so the two can be nested without a check between them.
const model::SheetLine* GuideLineOf(const model::SheetStore& store, const model::SheetOp* op) {
    if (op == nullptr || op->IsDeleted() || op->OpCode != model::SheetOpLine) return nullptr;
    return sheet::SheetRecordAt(store.SheetLines, op->EntityIndex);
}

// The entries of the group the header heads, the header counted.
int16_t GuideGroupCount(const model::SheetStore& store, model::SheetEntryIndex header) {
    int16_t levels = 1;
    return sheet::GetSheetGroupRangeEx(store, header, levels).count;
}

std::string GuideTrimmed(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    // A text of blanks alone ends here; the substr below needs a real first position.
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

// A whole number of the text, 0 when the text is none; huge values stay huge.
int64_t GuideNumber(std::string_view s) {
    // The whole trimmed text has to be a number: "12a" and "+5" give 0, while "-3" gives -3. A tab
    // is not trimmed, so it also makes the text no number.
    const std::string t = GuideTrimmed(s);
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Reached for too many digits of either sign, so the caller's upper limit refuses such a text
    // instead of taking it as 0.
    if (ec == std::errc::result_out_of_range) return INT64_MAX;
    if (ec != std::errc() || end != t.data() + t.size()) return 0;
    return v;
}

// The blanks are margin inside the label: 500 becomes " 500 ". GuideTrimmed takes them off again
// before the text goes to the number box.
std::string GuideCaption(int64_t d) {
    return " " + std::to_string(d) + " ";
}

// The pointer is good only until the pool is resized, which MakeGuide and ClearAllGuide do.
SheetGuideLabelItem* GuideLabelAt(SheetPointerWindow& pw, int16_t i) {
    std::vector<SheetGuideLabelItem>& pool = pw.view.Overlay().GuideLabel;
    if (i < 0 || static_cast<size_t>(i) >= pool.size()) return nullptr;
    return &pool[static_cast<size_t>(i)];
}

// The pool grows in steps and can hold labels that no guide uses, so being inside the pool is not
// enough. This also turns away -1, the value of EditedGuide while no guide is open.
bool GuideShown(const SheetPointerWindow& pw, int16_t i) {
    return i >= 0 && i < pw.window.state.handles.GuideCount;
}

// Auto-redraw of the drawing box off for a scope, and on after it.
class AutoRedrawOff {
  public:
    explicit AutoRedrawOff(SheetView& view) : view_(view) { view_.SetAutoRedraw(false); }
    // Turns auto-redraw on whatever it was before, so one such scope must not sit inside another.
    ~AutoRedrawOff() { view_.SetAutoRedraw(true); }
    AutoRedrawOff(const AutoRedrawOff&) = delete;
    AutoRedrawOff& operator=(const AutoRedrawOff&) = delete;

  private:
    SheetView& view_;
};

}  // namespace

void InitOffsetEdit(SheetPointerWindow& pw, SetbackGuides& g) {
    const model::SheetStore& store = pw.store();
    g.OffsetSiteEntry = sheet::FindSelectedSheetGroup(store, kSiteGroup);
    if (g.OffsetSiteEntry == model::kNoSheetEntry) return;
    const model::SheetEntryIndex s1 = sheet::FindSheetSubGroup(store, g.OffsetSiteEntry, kBoundaryGroup);
    if (s1 == model::kNoSheetEntry) return;
    const int16_t c1 = GuideGroupCount(store, s1);
    const model::SheetEntryIndex s2 = sheet::FindSheetSubGroup(store, g.OffsetSiteEntry, kSetbackGroup);
    if (s2 == model::kNoSheetEntry) return;
    // Lines are paired by position alone, so groups of unequal length have no usable pairing. The
    // guides already there are cleared only after this last check.
    if (GuideGroupCount(store, s2) != c1) return;
    ClearAllGuide(pw, g);
    // Entry 0 of each group is its header, which the count includes: a site of four edges has a
    // count of 5 and i runs from 1 to 4.
    for (int32_t i = 1; i < c1; ++i) {
        const model::SheetOp* e1 = GuideEntryAt(store, s1.value() + i);
        const model::SheetOp* e2 = GuideEntryAt(store, s2.value() + i);
        const model::SheetLine* l1 = GuideLineOf(store, e1);
        const model::SheetLine* l2 = GuideLineOf(store, e2);
        // A deleted entry or one that is no line ends the building; guides made before it stay.
        if (l1 == nullptr || l2 == nullptr) return;
        // Midpoint of the setback line. The sum is taken in double so that two large coordinates
        // cannot overflow.
        model::Point a{GuideRound((static_cast<double>(l2->P1.x) + l2->P2.x) / 2),
                       GuideRound((static_cast<double>(l2->P1.y) + l2->P2.y) / 2)};
        model::Point f = a;
        // The projection overwrites its argument, hence the copy of the midpoint; a is still
        // needed for the centre.
        sheet::ProjectPointOnLine(f, l1->P1, l1->P2);
        // The centre is halfway between the midpoint and its foot on the boundary. With a boundary
        // from (0,0) to (200,0) and a midpoint of (100,40), the foot is (100,0) and the guide sits
        // at (100,20). The distance shown is the attribute code of the setback entry.
        MakeGuide(pw, g, GuideRound((static_cast<double>(a.x) + f.x) / 2),
                  GuideRound((static_cast<double>(a.y) + f.y) / 2), GuideCaption(e2->AttrCode));
    }
}

void ClearAllGuide(SheetPointerWindow& pw, SetbackGuides& g) {
    std::vector<SheetGuideLabelItem>& pool = pw.view.Overlay().GuideLabel;
    // One hidden label always remains in the pool, and GuidePos keeps one point more than
    // GuidePoolSize, the same relation MakeGuide holds when it grows them.
    pool.resize(1);
    pool[0].visible = false;
    g.GuidePos.assign(2, model::Point{});
    g.GuidePoolSize = 1;
    pw.state().handles.GuideCount = 0;
}

void MakeGuide(SheetPointerWindow& pw, SetbackGuides& g, int32_t x, int32_t y, const std::string& caption) {
    int16_t& count = pw.state().handles.GuideCount;
    std::vector<SheetGuideLabelItem>& pool = pw.view.Overlay().GuideLabel;
    // From a pool of 1, the second guide (count 1) raises the size to 6 with 7 points, and the
    // seventh (count 6) raises it to 11 with 12 points.
    if (count >= g.GuidePoolSize) {
        g.GuidePoolSize = static_cast<int16_t>(g.GuidePoolSize + kPoolStep);
        g.GuidePos.resize(static_cast<size_t>(g.GuidePoolSize) + 1);
    }
    if (pool.size() < static_cast<size_t>(g.GuidePoolSize)) pool.resize(static_cast<size_t>(g.GuidePoolSize));
    g.GuidePos[static_cast<size_t>(count)] = {x, y};
    pool[static_cast<size_t>(count)].text = caption;
    // The text and centre must be stored first, because RePosGuide measures the one and reads the
    // other. The label is shown only once it is in place.
    RePosGuide(pw, g, count);
    pool[static_cast<size_t>(count)].visible = true;
    // count is a reference into the window state, so this is what makes the new guide count as
    // shown.
    ++count;
}

void RePosGuide(SheetPointerWindow& pw, SetbackGuides& g, int16_t i) {
    SheetGuideLabelItem* label = GuideLabelAt(pw, i);
    if (label == nullptr || static_cast<size_t>(i) >= g.GuidePos.size()) return;
    // Without a measuring function the label keeps the size it had.
    if (g.labelSize) label->size = g.labelSize(label->text);
    const model::Point c = g.GuidePos[static_cast<size_t>(i)];
    // The top-left corner is derived anew from the stored centre, so a caption that grows or
    // shrinks stays centred: centre 1000 and width 300 give a left edge of 850.
    label->at = {GuideRound(c.x - label->size.x / 2.0), GuideRound(c.y - label->size.y / 2.0)};
}

void MoveAllGuide(SheetPointerWindow& pw, SetbackGuides& g, int32_t dx, int32_t dy) {
    for (int16_t i = 0; i < pw.state().handles.GuideCount && static_cast<size_t>(i) < g.GuidePos.size();
         ++i) {
        // The centre is what moves; the label follows from it. Moving only the label would be
        // undone by the next RePosGuide.
        model::Point& p = g.GuidePos[static_cast<size_t>(i)];
        p = {p.x + dx, p.y + dy};
        RePosGuide(pw, g, i);
    }
}

void MakeAnchorHandle(SheetPointerWindow& pw) {
    // Handles left from before would carry tags of other entries.
    AllHandleClear1(pw);
    SheetWindowState& s = pw.state();
    s.handles.HandleCount = 0;
    const model::SheetEntryIndex h = sheet::FindSelectedSheetGroup(pw.store(), kAnchorGroup);
    if (h == model::kNoSheetEntry) return;
    const std::vector<model::Point> corners = sheet::GetSheetGroupLines(pw.store(), h);
    // Holds off auto-redraw while the handles are made one by one; it comes back on when the
    // function returns.
    AutoRedrawOff quiet(pw.window.view);
    for (size_t k = 0; k < corners.size(); ++k) {
        MakeHandleShape(pw, s.handles.HandleCount, corners[k].x, corners[k].y);
        char tag[32];
        // Group entry 42 and its third corner give "An,00042,2". The tag goes to the slot
        // MakeHandleShape was just given, so the count may rise only afterwards.
        std::snprintf(tag, sizeof tag, "An,%05d,%zu", static_cast<int>(h.value()), k);
        pw.view.Overlay().Handle[static_cast<size_t>(s.handles.HandleCount)].tag = tag;
        ++s.handles.HandleCount;
    }
}

void mnuKoutaiKyori_Click(SheetPointerWindow& pw, SetbackGuides& g) {
    // The check mark is the record of whether guides are on, so it is read before the work and
    // turned over after it.
    const bool checked = pw.window.view.MenuChecked(keys::kMnuKoutaiKyori);
    if (checked)
        ClearAllGuide(pw, g);
    else
        InitOffsetEdit(pw, g);
    pw.window.view.SetMenuChecked(keys::kMnuKoutaiKyori, !checked);
}

void GuideLabel_Click(SheetPointerWindow& pw, SetbackGuides& g, int16_t index) {
    if (!pw.state().pointer.Selecting() || !GuideShown(pw, index)) return;
    // A guide still open from an earlier click gets its label back first; once EditedGuide
    // changes, nothing would remember which label was hidden.
    if (SheetGuideLabelItem* old = GuideLabelAt(pw, pw.state().handles.EditedGuide);
        old != nullptr && GuideShown(pw, pw.state().handles.EditedGuide))
        old->visible = true;
    // Both are set before the hook runs, so a change reported while the box is being filled
    // already belongs to this guide. Clearing undoTaken gives each opening its own undo point.
    pw.state().handles.EditedGuide = index;
    g.undoTaken = false;
    SheetGuideLabelItem& label = *GuideLabelAt(pw, index);
    label.visible = false;
    if (g.hooks.placeText1) g.hooks.placeText1(index, label.at, label.size, GuideTrimmed(label.text));
}

std::optional<std::string> GuideEditChanged(SheetPointerWindow& pw, SetbackGuides& g,
                                            const std::string& text) {
    SheetGuideLabelItem* label = GuideLabelAt(pw, pw.state().handles.EditedGuide);
    if (label == nullptr || !GuideShown(pw, pw.state().handles.EditedGuide)) return std::nullopt;
    const int64_t d = GuideNumber(text);
    // 5000 is accepted; 5001 is refused with a beep, and a negative number is refused silently. An
    // empty text counts as 0 and is accepted.
    if (d >= kGuideRefused || d < 0) {
        if (d >= kGuideRefused) pw.window.services.prompt.Beep();
        // The label has not been touched yet, so this is the last accepted distance.
        return GuideTrimmed(label->text);
    }
    // The new caption has to be in place before the distances are gathered, since they are read
    // from the captions, the edited one included.
    label->text = GuideCaption(d);
    RePosGuide(pw, g, pw.state().handles.EditedGuide);
    std::vector<int32_t> distances;
    for (int16_t i = 0; i < pw.state().handles.GuideCount; ++i)
        if (const SheetGuideLabelItem* l = GuideLabelAt(pw, i))
            distances.push_back(static_cast<int32_t>(GuideNumber(l->text)));
    model::SheetStore& store = pw.store();
    if (!g.undoTaken) {
        // One undo brings back the setback lines as they were before this edit.
        sheet::SaveSheetUndoPoint(store);
        g.undoTaken = true;
    }
    // The groups are looked up from the site entry at each change rather than kept from
    // InitOffsetEdit.
    const model::SheetEntryIndex s1 = sheet::FindSheetSubGroup(store, g.OffsetSiteEntry, kBoundaryGroup);
    const model::SheetEntryIndex s2 = sheet::FindSheetSubGroup(store, g.OffsetSiteEntry, kSetbackGroup);
    if (s1 != model::kNoSheetEntry && s2 != model::kNoSheetEntry && g.hooks.updateShikichiSetback)
        g.hooks.updateShikichiSetback(s1, s2, distances);
    RedrawOrLog(pw.window, "setback redraw");
    return std::nullopt;
}

void GuideEditEnded(SheetPointerWindow& pw, SetbackGuides&) {
    // The guides may have been cleared while the box was open; then there is no label to show and
    // only the index is reset.
    if (SheetGuideLabelItem* label = GuideLabelAt(pw, pw.state().handles.EditedGuide);
        label != nullptr && GuideShown(pw, pw.state().handles.EditedGuide))
        label->visible = true;
    pw.state().handles.EditedGuide = -1;
}

}  // namespace sheet_editor
