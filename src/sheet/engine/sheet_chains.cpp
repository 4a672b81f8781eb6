/*
 * Finds runs of entries joined by the chained flag in the current layer, and counts or tests their
 * members. The flag links an entry to the one after it, so the last member has none and is
 * recognised through its predecessor. Membership is settled first, then the entry is widened to
 * its range, and the other functions walk that range. A range is only a first index and a count,
 * so it goes stale once the list changes.
 */
#include "sheet/engine/sheet_chains.h"

#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

bool CarriesChain(const model::SheetOp& e) {
    return (e.OpFlags & model::kSheetOpChained) != 0;
}

bool IsLiveChained(const model::SheetOp& e) {
    return !e.IsDeleted() && CarriesChain(e);
}

bool IsRangeInRect(const model::SheetStore& store, const SheetRect& rect, SheetRange r) {
    std::span<const model::SheetOp> entries = SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
    for (int32_t i = r.first; i < r.first + r.count && i < static_cast<int32_t>(entries.size()); ++i) {
        // An entry without corners is passed over, so a range made up only of such entries counts
        // as inside.
        auto corners = SheetEntityCorners(store, entries[static_cast<size_t>(i)]);
        if (corners && !(IsPointInRect(rect, (*corners)[0]) && IsPointInRect(rect, (*corners)[1])))
            return false;
    }
    return true;
}

}  // namespace

// Links the entry to the next one: to chain three entries, flag the first two.
void ChainSheetElement(model::SheetStore& store, model::SheetEntryIndex entry) {
    SheetEntryAt(store, entry).OpFlags |= model::kSheetOpChained;
}

bool IsSheetElementChained(const model::SheetStore& store, model::SheetEntryIndex entry) {
    std::span<const model::SheetOp> entries = SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
    const int16_t i = entry.value();
    if (i < 0 || i >= static_cast<int32_t>(entries.size())) return false;
    bool own = IsLiveChained(entries[entry.slot()]);
    // Entry 0 has no predecessor, so its own flag alone decides.
    if (i == 0 || own) return own;
    // The last entry of a chain carries no flag; its predecessor does.
    return IsLiveChained(entries[static_cast<size_t>(i - 1)]);
}

// With entries 4 and 5 flagged and 6 not, asking for 4, 5 or 6 gives (4, 3). The walk back counts
// the flagged entries before the asked one, and the walk forward counts from it to the end of the
// chain.
SheetRange GetSheetChainRange(const model::SheetStore& store, model::SheetEntryIndex entry) {
    if (!IsSheetElementChained(store, entry)) return {entry.value(), 1};
    std::span<const model::SheetOp> entries = SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
    int32_t first = entry.value() - 1;
    int32_t count = 0;
    while (first >= 0 && IsLiveChained(entries[static_cast<size_t>(first)])) {
        --first;
        ++count;
    }
    ++first;
    for (int32_t d = entry.value(); d < static_cast<int32_t>(entries.size()); ++d) {
        // Counted before the flag is tested, so that the unflagged last member is included.
        ++count;
        if (!CarriesChain(entries[static_cast<size_t>(d)])) break;
    }
    return {static_cast<int16_t>(first), static_cast<int16_t>(count)};
}

void CountSheetChainKinds(const model::SheetStore& store, model::SheetEntryIndex entry, int16_t& lines,
                          int16_t& texts) {
    if (!IsSheetElementChained(store, entry)) return;
    SheetRange r = GetSheetChainRange(store, entry);
    const model::SheetLayer& l = SheetLayerAt(store, store.CurSheetLayer);
    for (int32_t i = r.first; i < r.first + r.count; ++i) {
        // The whole code is compared, so an entry with the deleted bit set matches neither kind.
        int16_t op = l.Ops[static_cast<size_t>(i)].OpCode;
        if (op == model::SheetOpLine) ++lines;
        if (op == model::SheetOpText) ++texts;
    }
}

bool IsSheetChainInRect(const model::SheetStore& store, const SheetRect& rect, model::SheetEntryIndex entry) {
    return IsRangeInRect(store, rect, GetSheetChainRange(store, entry));
}

bool IsSheetGroupInRect(const model::SheetStore& store, const SheetRect& rect, model::SheetEntryIndex entry) {
    return IsRangeInRect(store, rect, GetSheetGroupRange(store, entry));
}

}  // namespace sheet
