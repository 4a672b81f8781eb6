#pragma once
// Copying entries from one layer to another: the selection, or the whole live list (the copy step of
// compaction and of both undo mechanisms). Groups always go whole.
#include <cstdint>
#include <vector>

#include "model/sheet_store.h"
#include "sheet/engine/sheet_options.h"

namespace sheet {

// Appends Src's selected top-level entries to Dst: a selected group with all its members, a selected
// member of an unselected group not at all.
void CopySheetSelection(model::SheetStore& store, model::SheetLayerIndex src, model::SheetLayerIndex dst,
                        EntityCopy copy);

// Dst's list becomes a copy of Src's live entries (groups with all their members) and Dst takes Src's
// scale; Dst keeps its name, flags and uses.
void ReplaceSheetLayerContents(model::SheetStore& store, model::SheetLayerIndex src,
                               model::SheetLayerIndex dst, EntityCopy copy);

// The entries ReplaceSheetLayerContents would copy from layer, entities duplicated when asked.
std::vector<model::SheetOp> CopyLiveSheetEntries(model::SheetStore& store, model::SheetLayerIndex layer,
                                                 EntityCopy copy);

}  // namespace sheet
