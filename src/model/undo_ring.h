#pragma once
// Undo and redo by whole snapshots: ten snapshots of the element pool and of the kind tables the user
// edits directly, in a ring whose oldest snapshot gives way to the newest. A plan text keeps its visible
// text in a sheet layer of its own, so a snapshot also keeps a copy of each text's layer, named
// ":" + slot + ":" + code while the slot holds it. The estimation rows belong to the records through
// their owners, so a snapshot keeps every row too and a restore puts them back with the records: a
// command that deleted rows with a record it released loses them no longer than the record.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/element_store.h"
#include "model/records/kind_records.h"
#include "model/records/stairs_step_records.h"
#include "model/sheet_row_store.h"
#include "model/undo_ring_layers.h"

namespace model {

struct Plan;

inline constexpr int16_t kUndoSlotCount = 10;

// One snapshot. Of the kind tables it holds those the kind table marks as kept (the roof tables are
// not); roof-thickness records, auxiliary lines, texture marks, change stamps and the property record
// are not part of it either.
struct UndoSlot {
    std::vector<PlanElement> ElementPool;
    int16_t ElementCapacity = 0;
    LayerHeadTable LayerHeads{};
    LayerHeadTable PickHeads{};
    KindRecordTables Records;
    std::vector<KaidanStepRecord> KaidanStepRecords;
    // The rows as the row store gave them; none when it could not, and a restore then leaves the rows.
    std::optional<std::string> SheetRows;
};

struct UndoRing {
    std::array<UndoSlot, kUndoSlotCount> Slots;  // physical slots 0..9
    // The physical slot of each ring position; position 0 holds the oldest snapshot.
    std::array<int16_t, kUndoSlotCount> UndoOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    int16_t UndoPosition = -1;  // the current snapshot, -1 when the ring is empty
    int16_t RedoCount = 0;      // snapshots after UndoPosition that redo can still restore
};

// The name under which physical slot `slot` keeps the layer of the plan text with catalogue code `code`.
std::string KeptTextLayerName(int16_t slot, int16_t code);

// Empties the ring and releases every text layer copy it kept.
void InitUndoRing(UndoRing& ring, Plan& plan, UndoSheetLayers& layers);
// Stores the current plan as the newest snapshot; the redo future is dropped.
void TakeUndoSnapshot(UndoRing& ring, Plan& plan, UndoSheetLayers& layers, SheetRowStore& rows);
void UndoStep(UndoRing& ring, Plan& plan, UndoSheetLayers& layers, SheetRowStore& rows);
void RedoStep(UndoRing& ring, Plan& plan, UndoSheetLayers& layers, SheetRowStore& rows);
bool CanUndo(const UndoRing& ring);
bool CanRedo(const UndoRing& ring);

// The position the next snapshot goes to; with the ring full the oldest physical slot moves to the end.
int16_t NextUndoSlot(UndoRing& ring);
// Copies the snapshot at a ring position back into the plan. No change stamp is bumped.
void RestoreUndoSnapshot(UndoRing& ring, Plan& plan, UndoSheetLayers& layers, SheetRowStore& rows,
                         int16_t position);

}  // namespace model
