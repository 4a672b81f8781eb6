#pragma once
// Deleting entries of the current layer and moving the selection to the front or back of the drawing
// order (entry 0 is drawn first). Deleting marks entries; the marked entries leave at the next pack and
// their records at the next compaction.
#include <cstdint>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// Marks the entry's whole outermost group, or the entry and, when it is chained, the next entry.
void DeleteSheetElement(model::SheetStore& store, model::SheetEntryIndex entry);
// Deletes the selected entries, then packs the layer and compacts the tables.
void DeleteSheetSelection(model::SheetStore& store);
// The selection moves to the end (front) or the start (back) of the list, groups whole, keeping its
// order and its flags.
void BringSheetSelectionFront(model::SheetStore& store);
void SendSheetSelectionBack(model::SheetStore& store);

}  // namespace sheet
