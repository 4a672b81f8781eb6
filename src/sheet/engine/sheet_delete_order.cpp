/*
 * Deletes entries of the current layer in two steps, marking first and packing afterwards, and
 * reorders the selection by taking it out and inserting it again. Marking leaves positions
 * unchanged, so a loop over the list can go on by index until the pack. A move relies on a
 * temporary layer that shares the entity records, because the deletion inside it also compacts the
 * tables.
 */
#include "sheet/engine/sheet_delete_order.h"

#include <algorithm>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"

namespace sheet {
namespace {

enum class Place { Front, Back };

// Only a bit is added, so marking an entry twice does no harm, but a marked header no longer
// compares equal to SheetOpGroup.
void MarkDeleted(model::SheetOp& e) {
    e.OpCode |= model::kSheetOpDeleted;
}

// With A B C D and B and D selected, the page shrinks to A C; Front then gives A C B D and Back
// gives B D A C.
void MoveSelection(model::SheetStore& store, Place place) {
    if (CountSheetSelection(store) == 0) return;
    const model::SheetLayerIndex page = store.CurSheetLayer;
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(store);
    // The scratch layer keeps the entities alive through the compaction of the deletion.
    CopySheetSelection(store, page, scratch, EntityCopy::Shared);
    const model::SheetLayer& s = SheetLayerAt(store, scratch);
    std::vector<model::SheetOp> moved(s.Ops.begin(), s.Ops.begin() + s.Count);
    DeleteSheetSelection(store);
    PackSheetLayer(store, page, Compaction::Run);

    model::SheetLayer& l = SheetLayerAt(store, page);
    const auto n = static_cast<int32_t>(moved.size());
    if (l.Capacity < l.Count + n) ResizeSheetLayer(l, l.Count + n);
    switch (place) {
        case Place::Front:
            std::copy(moved.begin(), moved.end(), l.Ops.begin() + l.Count);
            break;
        case Place::Back:
            // The old and new ranges can overlap, so the copy runs from the end and no entry is
            // overwritten before it has moved.
            std::copy_backward(l.Ops.begin(), l.Ops.begin() + l.Count, l.Ops.begin() + l.Count + n);
            std::copy(moved.begin(), moved.end(), l.Ops.begin());
            break;
    }
    l.Count = static_cast<int16_t>(l.Count + n);
    // The page's own entries refer to the records again by now, so the scratch layer is no longer
    // needed to hold them.
    model::ReleaseSheetLayer(store, scratch);
}

}  // namespace

void DeleteSheetElement(model::SheetStore& store, model::SheetEntryIndex entry) {
    model::SheetLayer& l = CurrentSheetLayer(store);
    if (IsSheetGroupEntry(store, entry)) {
        SheetRange r = GetSheetGroupRange(store, entry);
        for (int32_t i = r.first; i < r.first + r.count; ++i) MarkDeleted(l.Ops[static_cast<size_t>(i)]);
        return;
    }
    model::SheetOp& e = SheetEntryAt(store, entry);
    MarkDeleted(e);
    // One entry more, not the rest of the chain.
    if ((e.OpFlags & model::kSheetOpChained) != 0 && entry.value() + 1 < l.Count)
        MarkDeleted(l.Ops[entry.slot() + 1]);
}

void DeleteSheetSelection(model::SheetStore& store) {
    if (CountSheetSelection(store) == 0) return;
    const model::SheetLayerIndex page = store.CurSheetLayer;
    for (int32_t i = 0; i < SheetLayerAt(store, page).Count;) {
        // A copy, so that the header test below still sees the op code without the deleted bit. A
        // header at 4 with three members continues at 8.
        const model::SheetOp e = SheetLayerAt(store, page).Ops[static_cast<size_t>(i)];
        if (e.IsDeleted() || !IsSelectedEntry(e)) {
            ++i;
            continue;
        }
        DeleteSheetElement(store, model::SheetEntryIndex{static_cast<int16_t>(i)});
        // The members of a header went with it.
        i += 1 + (e.OpCode == model::SheetOpGroup ? ClampedMemberCount(e, i, SheetLayerAt(store, page).Count)
                                                  : 0);
    }
    PackSheetLayer(store, page, Compaction::Run);
}

void BringSheetSelectionFront(model::SheetStore& store) {
    MoveSelection(store, Place::Front);
}

void SendSheetSelectionBack(model::SheetStore& store) {
    MoveSelection(store, Place::Back);
}

}  // namespace sheet
