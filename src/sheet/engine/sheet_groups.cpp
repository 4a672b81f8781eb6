/*
 * Works out group ranges from the flat entry list, where a member is tied to its header only by
 * position. Range queries climb: from an entry they go back to the nearest header, and on from
 * there while that header is itself a member. The outermost range, the limited climb and the
 * selection count rest on this walk, and the sub-group and line lookups scan the range it gives.
 * Attribute searches skip the climb and scan the list directly.
 */
#include "sheet/engine/sheet_groups.h"

#include <span>

#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

// A view of the layer's list, not a copy, so it must not be kept across a change to the entries.
std::span<const model::SheetOp> CurrentEntries(const model::SheetStore& store) {
    return SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
}

bool IsMember(const model::SheetOp& e) {
    return (e.OpFlags & model::kSheetOpMember) != 0;
}

// The nearest live header at or before from; -1 when a deleted entry or the start of the list comes
// first (an entry no header claims is treated as outside any group).
int32_t HeaderAtOrBefore(std::span<const model::SheetOp> entries, int32_t from) {
    for (int32_t i = from; i >= 0; --i) {
        const model::SheetOp& e = entries[static_cast<size_t>(i)];
        if (e.IsDeleted()) return -1;
        if (e.OpCode == model::SheetOpGroup) return i;
    }
    return -1;
}

SheetRange GroupOf(std::span<const model::SheetOp> entries, int32_t header) {
    int32_t n = static_cast<int32_t>(entries.size());
    int32_t members = ClampedMemberCount(entries[static_cast<size_t>(header)], header, n);
    // The extra one is the header itself: a header at entry 2 with 2 members gives {2, 3}, entries
    // 2 to 4.
    return {static_cast<int16_t>(header), static_cast<int16_t>(members + 1)};
}

enum class Climb { Stop, Continue };

// Climbs from the entry through the headers; decide says whether to go on past the group just found.
template <typename Decide>
SheetRange ClimbGroups(std::span<const model::SheetOp> entries, model::SheetEntryIndex entry, Decide decide) {
    SheetRange found{entry.value(), 1};
    int32_t from = entry.value();
    for (;;) {
        int32_t h = HeaderAtOrBefore(entries, from);
        if (h == -1) return found;
        found = GroupOf(entries, h);
        // The group just found need not hold the entry, as going back may meet a sibling that
        // ended earlier. With a header at 0 counting 5 and a nested one at 2 counting 2, entry 5
        // finds {2, 3} first and {0, 6} next.
        if (decide(found) == Climb::Stop) return found;
        if (!IsMember(entries[static_cast<size_t>(h)]) || h == 0) return found;
        from = h - 1;
    }
}

}  // namespace

bool IsSheetGroupEntry(const model::SheetStore& store, model::SheetEntryIndex entry) {
    std::span<const model::SheetOp> entries = CurrentEntries(store);
    if (entry.value() < 0 || entry.value() >= static_cast<int32_t>(entries.size())) return false;
    const model::SheetOp& e = entries[entry.slot()];
    return !e.IsDeleted() && (e.OpCode == model::SheetOpGroup || IsMember(e));
}

SheetRange GetSheetGroupRange(const model::SheetStore& store, model::SheetEntryIndex entry) {
    if (!IsSheetGroupEntry(store, entry)) return {entry.value(), 1};
    return ClimbGroups(CurrentEntries(store), entry, [](SheetRange) { return Climb::Continue; });
}

SheetRange GetSheetGroupRangeEx(const model::SheetStore& store, model::SheetEntryIndex entry,
                                int16_t& levels) {
    if (!IsSheetGroupEntry(store, entry)) return {entry.value(), 1};
    return ClimbGroups(CurrentEntries(store), entry, [&](SheetRange r) {
        // Lowered before the test, so even a starting value of 0 looks at one header.
        levels = static_cast<int16_t>(levels - 1);
        // A found header is at or before the entry, so only the end of the range needs testing.
        bool holds = entry.value() - r.first < r.count;
        return holds || levels <= 0 ? Climb::Stop : Climb::Continue;
    });
}

int16_t CountSelectedSheetGroups(const model::SheetStore& store) {
    std::span<const model::SheetOp> entries = CurrentEntries(store);
    int32_t n = static_cast<int32_t>(entries.size());
    int16_t groups = 0;
    for (int32_t i = 0; i < n;) {
        const model::SheetEntryIndex entry{static_cast<int16_t>(i)};
        if (IsSelectedEntry(entries[static_cast<size_t>(i)]) && IsSheetGroupEntry(store, entry)) {
            ++groups;
            SheetRange r = GetSheetGroupRange(store, entry);
            // Goes on after the whole group, so several selected members count once. A climb cut
            // short by a deleted entry can give a group that ends before i, and i + 1 keeps the
            // loop moving.
            i = std::max(i + 1, r.first + r.count);
        } else {
            ++i;
        }
    }
    return groups;
}

model::SheetEntryIndex FindSheetGroupByAttr(const model::SheetStore& store, int16_t attr, int16_t mask,
                                            int16_t value, model::SheetEntryIndex start) {
    std::span<const model::SheetOp> entries = CurrentEntries(store);
    for (int32_t i = std::max<int16_t>(start.value(), 0); i < static_cast<int32_t>(entries.size()); ++i) {
        const model::SheetOp& e = entries[static_cast<size_t>(i)];
        // The value must lie within the mask or nothing matches; mask 0 with value 0 takes a
        // header whatever its flags.
        if ((e.OpFlags & mask) == value && e.OpCode == model::SheetOpGroup && e.AttrCode == attr)
            return model::SheetEntryIndex{static_cast<int16_t>(i)};
    }
    return model::kNoSheetEntry;
}

model::SheetEntryIndex FindSelectedSheetGroup(const model::SheetStore& store, int16_t attr) {
    return FindSheetGroupByAttr(store, attr, model::kSheetOpSelected, model::kSheetOpSelected,
                                model::SheetEntryIndex{0});
}

model::SheetEntryIndex FindSheetSubGroup(const model::SheetStore& store, model::SheetEntryIndex entry,
                                         int16_t attr) {
    if (!IsSheetGroupEntry(store, entry)) return model::kNoSheetEntry;
    int16_t levels = 1;
    SheetRange r = GetSheetGroupRangeEx(store, entry, levels);
    std::span<const model::SheetOp> entries = CurrentEntries(store);
    // Starting after the header keeps the group itself from matching; headers nested deeper lie in
    // the range too and can be returned.
    for (int32_t k = r.first + 1; k < r.first + r.count; ++k) {
        const model::SheetOp& e = entries[static_cast<size_t>(k)];
        if (e.OpCode == model::SheetOpGroup && e.AttrCode == attr)
            return model::SheetEntryIndex{static_cast<int16_t>(k)};
    }
    return model::kNoSheetEntry;
}

std::vector<model::Point> GetSheetGroupLines(const model::SheetStore& store, model::SheetEntryIndex entry) {
    int16_t levels = 1;
    // An entry outside groups gives {entry, 1}, which leaves the loop nothing to visit and the
    // result empty.
    SheetRange r = GetSheetGroupRangeEx(store, entry, levels);
    std::span<const model::SheetOp> entries = CurrentEntries(store);
    std::vector<model::Point> points;
    for (int32_t k = r.first + 1; k < r.first + r.count; ++k) {
        const model::SheetOp& e = entries[static_cast<size_t>(k)];
        if (e.OpCode != model::SheetOpLine) continue;
        if (const model::SheetLine* line = SheetRecordAt(store.SheetLines, e.EntityIndex))
            points.push_back(line->P1);
    }
    return points;
}

}  // namespace sheet
