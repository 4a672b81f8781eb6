/*
 * Keeps snapshots of the plan's tables, text layers and sheet rows and steps back and forth
 * between them. UndoOrder maps a position in time to a slot, so reusing the oldest slot moves slot
 * numbers and not the snapshots. The snapshot at UndoPosition stands for the present state, and
 * RedoCount says how many later ones can still be reached. Taking a snapshot gives those up;
 * restoring copies out of the slot and leaves it usable for further steps.
 */
#include "model/undo_ring.h"

#include "model/model_log.h"
#include "model/plan.h"
#include "model/records/kind_table.h"
#include "model/undo_ring_texts.h"
#include "platform/log.h"

namespace model {
namespace {

// Calls copy(slotField, planField) for every table a snapshot holds.
template <typename Copy>
void ForEachSnapshotTable(UndoSlot& s, Plan& p, Copy copy) {
    // Saving and restoring share this list, so a table added here travels both ways; the callable
    // decides the direction.
    copy(s.ElementCapacity, p.elements.ElementCapacity);
    copy(s.ElementPool, p.elements.ElementPool);
    copy(s.LayerHeads, p.elements.LayerHeads);
    copy(s.PickHeads, p.elements.PickHeads);
    for (const KindRow& row : kKindTable)
        if (row.undo == UndoKeeps::Yes) VisitKindPool(row.kind, copy, s.Records, p.records);
    copy(s.KaidanStepRecords, p.stairsSteps.KaidanStepRecords);
}

UndoSlot& SlotAt(UndoRing& ring, int16_t position) {
    return ring.Slots[static_cast<size_t>(ring.UndoOrder[static_cast<size_t>(position)])];
}

}  // namespace

void InitUndoRing(UndoRing& ring, Plan& plan, UndoSheetLayers& layers) {
    for (UndoSlot& s : ring.Slots) s = UndoSlot{};
    for (int16_t i = 0; i < kUndoSlotCount; ++i) ring.UndoOrder[static_cast<size_t>(i)] = i;
    ring.UndoPosition = -1;
    ring.RedoCount = 0;
    if (ReleaseKeptTextLayers(plan.sheet, KeptLayers::AllSlots, 0) > 0) layers.ReclaimEntities(plan.sheet);
}

int16_t NextUndoSlot(UndoRing& ring) {
    // Until the last position is reached the order stays as it is. After that the oldest slot
    // number goes to the end for reuse: an order of 0 1 2 3 would become 1 2 3 0, with
    // UndoPosition still at the last place.
    if (ring.UndoPosition != kUndoSlotCount - 1) return ++ring.UndoPosition;
    const int16_t oldest = ring.UndoOrder[0];
    for (size_t i = 0; i + 1 < ring.UndoOrder.size(); ++i) ring.UndoOrder[i] = ring.UndoOrder[i + 1];
    ring.UndoOrder[kUndoSlotCount - 1] = oldest;
    return ring.UndoPosition;
}

void TakeUndoSnapshot(UndoRing& ring, Plan& plan, UndoSheetLayers& layers, SheetRowStore& rows) {
    ring.RedoCount = 0;
    const int16_t position = NextUndoSlot(ring);
    const int16_t slot = ring.UndoOrder[static_cast<size_t>(position)];
    // The copies the slot kept for the snapshot it held before go now, so each name stays unique.
    if (ReleaseKeptTextLayers(plan.sheet, KeptLayers::OneSlot, slot) > 0) layers.ReclaimEntities(plan.sheet);
    UndoSlot& kept = SlotAt(ring, position);
    ForEachSnapshotTable(kept, plan, [](auto& s, const auto& p) { s = p; });
    KeepTextLayers(plan, layers, slot);
    platform::Result<std::string> sheetRows = rows.SnapshotSheetRows();
    // Emptied first, so that a refused row snapshot does not leave the rows of the slot's earlier
    // snapshot beside the new tables. RestoreUndoSnapshot then brings back the tables and skips
    // the rows.
    kept.SheetRows.reset();
    if (sheetRows)
        kept.SheetRows = std::move(sheetRows.value());
    else
        platform::LogRefusal(LogCategory(), "undo snapshot rows", sheetRows.error());
}

void RestoreUndoSnapshot(UndoRing& ring, Plan& plan, UndoSheetLayers& layers, SheetRowStore& rows,
                         int16_t position) {
    const int16_t slot = ring.UndoOrder[static_cast<size_t>(position)];
    UndoSlot& kept = SlotAt(ring, position);
    ForEachSnapshotTable(kept, plan, [](const auto& s, auto& p) { p = s; });
    // Grid and Ranks are not among the tables copied, so without a reset they would still reflect
    // the elements just replaced.
    plan.elements.Grid.Reset();
    plan.elements.Ranks.Reset();
    RestoreTextLayers(plan, layers, slot);
    if (!kept.SheetRows) return;
    if (platform::Status s = rows.RestoreSheetRows(*kept.SheetRows); !s)
        platform::LogRefusal(LogCategory(), "undo snapshot rows", s.error());
}

void UndoStep(UndoRing& ring, Plan& plan, UndoSheetLayers& layers, SheetRowStore& rows) {
    // Position 0 is the oldest snapshot and has nothing before it. From position 2 a step restores
    // 1 and raises RedoCount by one; RedoStep reverses both, so their sum stays the position of
    // the newest snapshot.
    if (ring.UndoPosition <= 0) return;
    --ring.UndoPosition;
    ++ring.RedoCount;
    RestoreUndoSnapshot(ring, plan, layers, rows, ring.UndoPosition);
}

void RedoStep(UndoRing& ring, Plan& plan, UndoSheetLayers& layers, SheetRowStore& rows) {
    if (ring.RedoCount <= 0) return;
    --ring.RedoCount;
    ++ring.UndoPosition;
    RestoreUndoSnapshot(ring, plan, layers, rows, ring.UndoPosition);
}

bool CanUndo(const UndoRing& ring) {
    // A single snapshot, at position 0, is the present state itself, so undo needs at least two.
    return ring.UndoPosition > 0;
}

bool CanRedo(const UndoRing& ring) {
    return ring.RedoCount > 0;
}

}  // namespace model
