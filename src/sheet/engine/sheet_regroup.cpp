/*
 * Groups the selected entries of the current layer and dissolves groups again, working on the
 * layer's flat entry list. A group is a header followed by its members, and a nested group is a
 * header among those members, so extents come from member counts and positions. Grouping checks
 * the depth first, then opens a group at the end of the list, appends the selection, closes the
 * group and packs. Ungrouping changes only op codes and flags, so entries keep their slots.
 */
#include "sheet/engine/sheet_regroup.h"

#include <algorithm>
#include <vector>

#include "platform/run_time_error.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

constexpr int16_t kMovedFlags = model::kSheetOpMember | model::kSheetOpSelected;

bool IsMovedIntoGroup(const model::SheetOp& e) {
    if (!IsSelectedEntry(e)) return false;
    switch (static_cast<model::SheetOpCode>(e.OpCode)) {
        case model::SheetOpLine:
        case model::SheetOpText:
        case model::SheetOpPolygon:
        case model::SheetOpGroup:
        case model::SheetOpArea:
        case model::SheetOpImage:
        case model::SheetOpObject:
            return true;
        case model::SheetOpSunpou:
            return false;
    }
    return false;  // deleted entries and unknown codes stay
}

// Appends each selected entry before the open group's header as a member (the entity shared, a nested
// header keeping its member count) and marks the original deleted.
void MoveSelectionIntoGroup(model::SheetStore& store, model::SheetEntryIndex header) {
    CurrentSheetLayer(store).Ops.at(header.slot()).OpFlags |= model::kSheetOpSelected;
    // Stops at the header, so the entries appended behind it are not visited and moved again.
    for (int32_t i = 0; i < header.value(); ++i) {
        // Taken by value because the append below may reallocate Ops; the vector is fetched again
        // afterwards for the same reason.
        model::SheetOp e = CurrentSheetLayer(store).Ops[static_cast<size_t>(i)];
        if (!IsMovedIntoGroup(e)) continue;
        // The copy is added before the original is marked deleted, so an append that throws leaves
        // this entry in place.
        const model::SheetEntryIndex added = AppendSheetOp(store, e.OpCode, e.EntityIndex);
        std::vector<model::SheetOp>& ops = CurrentSheetLayer(store).Ops;
        ops[static_cast<size_t>(i)].OpCode |= model::kSheetOpDeleted;
        ops[added.slot()].AttrCode = e.AttrCode;
        ops[added.slot()].OpFlags = static_cast<int16_t>(e.OpFlags | kMovedFlags);
    }
}

}  // namespace

// Keeps a stack of the last member index of each open group; its greatest size is the depth. With
// 5 members under a header at 0 and 2 under one at 2, the stack holds 5 and 4, so the depth is 2;
// a header at 6 first pops both.
int32_t SheetGroupNestingDepth(std::span<const model::SheetOp> entries) {
    std::vector<int32_t> lastMember;  // of each open group, innermost last
    int32_t n = static_cast<int32_t>(entries.size());
    int32_t depth = 0;
    for (int32_t i = 0; i < n; ++i) {
        while (!lastMember.empty() && lastMember.back() < i) lastMember.pop_back();
        const model::SheetOp& e = entries[static_cast<size_t>(i)];
        if (e.OpCode != model::SheetOpGroup) continue;
        lastMember.push_back(i + ClampedMemberCount(e, i, n));
        depth = std::max(depth, static_cast<int32_t>(lastMember.size()));
    }
    return depth;
}

void UngroupSheetGroup(model::SheetStore& store, model::SheetEntryIndex entry) {
    if (!IsSheetGroupEntry(store, entry)) return;
    SheetRange r = GetSheetGroupRange(store, entry);
    std::span<model::SheetOp> entries = SheetLayerEntries(CurrentSheetLayer(store));
    const int32_t n = static_cast<int32_t>(entries.size());
    model::SheetOp& header = entries[static_cast<size_t>(r.first)];
    if (header.OpCode != model::SheetOpGroup) return;  // a member no header claims
    header.OpCode |= model::kSheetOpDeleted;
    // For a header at 4 with a range of 6 and a nested header at 6 with 2 members, k = 2 clears
    // the nested header's flag and jumps to 4, then the loop goes on at 5. Entries 7 and 8 stay
    // members of the nested group.
    for (int32_t k = 1; k < r.count; ++k) {
        model::SheetOp& e = entries[static_cast<size_t>(r.first + k)];
        e.OpFlags &= static_cast<int16_t>(~model::kSheetOpMember);
        // A nested group keeps its members.
        if (e.OpCode == model::SheetOpGroup) k += ClampedMemberCount(e, r.first + k, n);
    }
}

void UngroupSheetSelection(model::SheetStore& store) {
    const model::SheetLayerIndex layer = store.CurSheetLayer;
    // After dissolving a group the index passes its members, so a nested group is not dissolved in
    // the same call: a header at 3 with 4 members continues at 8.
    for (int32_t i = 0; i < SheetLayerAt(store, layer).Count; ++i) {
        const model::SheetOp& e = SheetLayerAt(store, layer).Ops.at(static_cast<size_t>(i));
        if (e.OpCode != model::SheetOpGroup || !IsSelectedEntry(e)) continue;
        UngroupSheetGroup(store, model::SheetEntryIndex{static_cast<int16_t>(i)});
        // The dissolved header still holds its member count.
        const model::SheetLayer& l = SheetLayerAt(store, layer);
        i += ClampedMemberCount(l.Ops.at(static_cast<size_t>(i)), i, l.Count);
    }
}

bool GroupSheetSelection(model::SheetStore& store) {
    const model::SheetLayerIndex layer = store.CurSheetLayer;
    std::vector<model::SheetOp> moved;
    for (const model::SheetOp& e : SheetLayerEntries(SheetLayerAt(store, layer))) {
        if (IsMovedIntoGroup(e)) moved.push_back(e);
    }
    // The new group adds one level: a selection 10 deep gives 11 and is accepted, one 11 deep is
    // refused. Testing here, before the group is opened, keeps a refusal free of changes.
    if (SheetGroupNestingDepth(moved) + 1 > kSheetMaxGroupDepth) return false;

    const model::SheetEntryIndex header = BeginSheetGroup(store);
    try {
        MoveSelectionIntoGroup(store, header);
    } catch (const platform::RunTimeError&) {
        // The list is full: the group closes with what it took, so no entry is left half-moved and
        // no group stays open for later creations.
        EndSheetGroup(store);
        PackSheetLayer(store, layer, Compaction::Run);
        throw;
    }
    // The group is closed before packing, which drops the deleted originals and moves later
    // entries down, so header must not be used after the pack.
    EndSheetGroup(store);
    PackSheetLayer(store, layer, Compaction::Run);
    return true;
}

}  // namespace sheet
