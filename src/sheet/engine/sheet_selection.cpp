/*
 * Changes and queries the selection of a sheet layer, which is held solely as a flag in each
 * entry's OpFlags. No separate list of selected entries is kept, so each query scans the layer
 * again. Changing a single entry touches that entry alone, while the window selection treats a
 * group or a chain as one unit. The first-entry and count queries see only top-level entries,
 * whereas the search by op code also looks at group members.
 */
#include "sheet/engine/sheet_selection.h"

#include <algorithm>
#include <span>

#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

void SetFlag(model::SheetOp& e, OnOff on) {
    switch (on) {
        case OnOff::On:
            e.OpFlags |= model::kSheetOpSelected;
            return;
        case OnOff::Off:
            e.OpFlags &= static_cast<int16_t>(~model::kSheetOpSelected);
            return;
    }
}

// The pointer leads into the layer's own list, so it holds only until that list is resized.
model::SheetOp* EntryOrNull(model::SheetStore& store, model::SheetEntryIndex entry) {
    std::span<model::SheetOp> entries = SheetLayerEntries(CurrentSheetLayer(store));
    if (entry.value() < 0 || entry.value() >= static_cast<int32_t>(entries.size())) return nullptr;
    return &entries[entry.slot()];
}

// Flips each entry by itself, so a partly selected range becomes its complement rather than
// uniform. The range is clipped to the list: first 8 and count 5 in a list of 10 flips entries 8
// and 9.
void ToggleRange(model::SheetStore& store, SheetRange r) {
    std::span<model::SheetOp> entries = SheetLayerEntries(CurrentSheetLayer(store));
    int32_t end = std::min<int32_t>(r.first + r.count, static_cast<int32_t>(entries.size()));
    for (int32_t i = std::max<int16_t>(r.first, 0); i < end; ++i)
        entries[static_cast<size_t>(i)].OpFlags ^= model::kSheetOpSelected;
}

// Walks the top-level entries: a live header's members are stepped over.
template <typename Visit>
void ForEachTopLevel(const model::SheetStore& store, Visit visit) {
    std::span<const model::SheetOp> entries = SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
    int32_t n = static_cast<int32_t>(entries.size());
    for (int32_t i = 0; i < n; ++i) {
        const model::SheetOp& e = entries[static_cast<size_t>(i)];
        // The visitor returns false to end the walk.
        if (!e.IsDeleted() && IsSelectedEntry(e) && !visit(model::SheetEntryIndex{static_cast<int16_t>(i)}))
            return;
        // Applies to unselected headers as well, so a selected member of an unselected group is
        // not reported. A header at 2 with 3 members continues at 6. A deleted header no longer
        // equals SheetOpGroup, so the entries after it are visited one by one.
        if (e.OpCode == model::SheetOpGroup) i += ClampedMemberCount(e, i, n);
    }
}

}  // namespace

void SelectSheetElement(model::SheetStore& store, model::SheetEntryIndex entry, OnOff on) {
    if (model::SheetOp* e = EntryOrNull(store, entry)) SetFlag(*e, on);
}

void ToggleSheetElement(model::SheetStore& store, model::SheetEntryIndex entry) {
    if (model::SheetOp* e = EntryOrNull(store, entry)) e->OpFlags ^= model::kSheetOpSelected;
}

void ClearSheetSelection(model::SheetStore& store) {
    UnselectSheetLayer(store, store.CurSheetLayer);
}

void UnselectSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer) {
    if (layer == model::kNoSheetLayer) return;
    for (model::SheetOp& e : SheetLayerEntries(SheetLayerAt(store, layer))) SetFlag(e, OnOff::Off);
}

// Deleted entries get the flag too; ForEachTopLevel tests IsDeleted for itself and so leaves them
// out.
void SelectAllSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer) {
    if (layer == model::kNoSheetLayer) return;
    for (model::SheetOp& e : SheetLayerEntries(SheetLayerAt(store, layer))) SetFlag(e, OnOff::On);
}

model::SheetEntryIndex GetFirstSheetSelection(const model::SheetStore& store) {
    model::SheetEntryIndex first = model::kNoSheetEntry;
    ForEachTopLevel(store, [&](model::SheetEntryIndex i) {
        first = i;
        return false;
    });
    return first;
}

// A selected group counts as one, however many members it has.
int16_t CountSheetSelection(const model::SheetStore& store) {
    int16_t count = 0;
    ForEachTopLevel(store, [&](model::SheetEntryIndex) {
        ++count;
        return true;
    });
    return count;
}

// Call repeatedly with the same start to go through the matches: start is left one past the entry
// found, so a match at 4 returns 4 and sets start to 5. Without a match the result is
// kNoSheetEntry and start stands at or past the end. A negative start begins at 0.
model::SheetEntryIndex FindNextSelectedOp(const model::SheetStore& store, int16_t opCode,
                                          model::SheetEntryIndex& start) {
    std::span<const model::SheetOp> entries = SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
    int32_t n = static_cast<int32_t>(entries.size());
    int32_t i = std::max<int16_t>(start.value(), 0);
    model::SheetEntryIndex found = model::kNoSheetEntry;
    for (; i < n && found == model::kNoSheetEntry; ++i) {
        const model::SheetOp& e = entries[static_cast<size_t>(i)];
        if (e.OpCode == opCode && IsSelectedEntry(e)) found = model::SheetEntryIndex{static_cast<int16_t>(i)};
    }
    start = model::SheetEntryIndex{static_cast<int16_t>(i)};
    return found;
}

// Toggles rather than sets, so a second window over the same entries deselects them. The group
// test comes before the chain test, so a header is handled as a group even if it carries the
// chained flag.
void SelectSheetWindow(model::SheetStore& store, model::Point corner1, model::Point corner2) {
    const SheetRect rect = SheetRectFromPoints(corner1, corner2);
    for (int32_t i = 0; i < CurrentSheetLayer(store).Count;) {
        const model::SheetEntryIndex entry{static_cast<int16_t>(i)};
        const model::SheetOp e = CurrentSheetLayer(store).Ops.at(static_cast<size_t>(i));
        if (e.IsDeleted()) {
            ++i;
        } else if (e.OpCode == model::SheetOpGroup) {
            SheetRange r = GetSheetGroupRange(store, entry);
            if (IsSheetGroupInRect(store, rect, entry)) ToggleRange(store, r);
            // Continues behind the whole range, so members are not toggled a second time: first 5
            // and count 4 leads to 9. The i + 1 guarantees progress if the range ends at or before
            // this entry.
            i = std::max(i + 1, r.first + r.count);
        } else if ((e.OpFlags & model::kSheetOpChained) != 0) {
            SheetRange r = GetSheetChainRange(store, entry);
            if (IsSheetChainInRect(store, rect, entry)) ToggleRange(store, r);
            i = std::max(i + 1, r.first + r.count);
        } else {
            auto corners = SheetEntityCorners(store, e);
            // Both corners must lie inside, so an entity only partly covered is left alone, as is
            // one without corners.
            if (corners && IsPointInRect(rect, (*corners)[0]) && IsPointInRect(rect, (*corners)[1]))
                ToggleSheetElement(store, entry);
            ++i;
        }
    }
}

}  // namespace sheet
