#pragma once
// The selection of a sheet layer: the selected flag of its entries. A selected group carries the flag
// on its header and every member and is found and counted once, through its header.
#include <cstdint>

#include "model/point.h"
#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_options.h"

namespace sheet {

// Entries of the current layer; -1 and entries past the list are ignored.
void SelectSheetElement(model::SheetStore& store, model::SheetEntryIndex entry, OnOff on);
void ToggleSheetElement(model::SheetStore& store, model::SheetEntryIndex entry);
void ClearSheetSelection(model::SheetStore& store);
// Layer -1 is ignored.
void UnselectSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer);
// Every entry, headers, members and deleted entries alike.
void SelectAllSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer);

// The first selected live top-level entry of the current layer; -1 when none.
model::SheetEntryIndex GetFirstSheetSelection(const model::SheetStore& store);
int16_t CountSheetSelection(const model::SheetStore& store);
// The first selected entry of that op code at or after start; start is left just past it (or at the
// end of the list).
model::SheetEntryIndex FindNextSelectedOp(const model::SheetStore& store, int16_t opCode,
                                          model::SheetEntryIndex& start);

// Toggles everything lying wholly inside the dragged window (right and bottom edges outside), groups
// and chains as a whole.
void SelectSheetWindow(model::SheetStore& store, model::Point corner1, model::Point corner2);

}  // namespace sheet
