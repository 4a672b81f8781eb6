#pragma once
// Chains: runs of consecutive entries that act as one figure (the edges of a box, an outline with
// rounded corners). Every entry of a chain but the last carries the chained flag; a chain is found
// from any of its entries. All work on the current layer.
#include <cstdint>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_range.h"

namespace sheet {

void ChainSheetElement(model::SheetStore& store, model::SheetEntryIndex entry);
// False for -1 and entries past the list.
bool IsSheetElementChained(const model::SheetStore& store, model::SheetEntryIndex entry);
// (entry, 1) when the entry is not chained. The walk back stops at a deleted entry, the walk forward
// does not, and neither leaves the list.
SheetRange GetSheetChainRange(const model::SheetStore& store, model::SheetEntryIndex entry);
// Adds the chain's lines and texts to the counters; nothing when the entry is not chained.
void CountSheetChainKinds(const model::SheetStore& store, model::SheetEntryIndex entry, int16_t& lines,
                          int16_t& texts);

// True when every entity of the entry's chain, or of its outermost group, lies inside the rectangle.
bool IsSheetChainInRect(const model::SheetStore& store, const SheetRect& rect, model::SheetEntryIndex entry);
bool IsSheetGroupInRect(const model::SheetStore& store, const SheetRect& rect, model::SheetEntryIndex entry);

}  // namespace sheet
