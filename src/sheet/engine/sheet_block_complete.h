#pragma once
// The steps after the sheet block's tables were read: books for plans that had none, no entries in
// layers out of use, an empty store for a block without layers, free lists cut where their head is out of
// range, and entries whose record is missing marked dangling.
#include <string>

#include "model/sheet_store.h"

namespace sheet {

// Each layer of a standard book's name becomes page 1 of that book; an empty 敷地図 is released.
void MakeDefaultSheetBooks(model::SheetStore& store);
// A layer out of use (released, or past the table's count) holds no entries, as a released layer
// has none, and one that still counts users counts none: the writer's repack leaves such a layer
// alone, so entries kept there would name records the repack has moved.
void DropEntriesOfLayersOutOfUse(model::SheetStore& store);
// A free list that leads outside the handed-out slots, loops, or passes through a slot a live entry of a
// layer in use names is made anew from the slots no live entry names.
void RepairSheetFreeLists(model::SheetStore& store);
// In every layer in use: an entry outside any group loses its member flag, and an entry whose record
// is not a handed-out slot of its table (a dimension too) is marked deleted. False, with failure set, when a
// layer opens more groups at once than a stored sheet can hold.
bool MarkDanglingSheetEntries(model::SheetStore& store, std::string& failure);

// All of the above in order; false, with failure set, when the block must count as unreadable.
bool CompleteSheetBlock(model::SheetStore& store, std::string& failure);

}  // namespace sheet
