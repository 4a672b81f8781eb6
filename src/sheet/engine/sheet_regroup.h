#pragma once
// The user's grouping and ungrouping of the selection of the current layer.
#include <cstdint>
#include <span>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// Groups a stored sheet can hold open at once: the reader of the plan file's sheet block tracks no
// more, and a deeper list makes the whole block unreadable.
inline constexpr int32_t kSheetMaxGroupDepth = 11;

// The most groups open at once in a list, their extents taken from the headers' member counts.
int32_t SheetGroupNestingDepth(std::span<const model::SheetOp> entries);

// Dissolves one level: the outermost group holding the entry loses its header (marked deleted until
// the next pack) and its direct members their member flag; nested groups stay groups.
void UngroupSheetGroup(model::SheetStore& store, model::SheetEntryIndex entry);
// Dissolves every selected top-level group; the list is not packed.
void UngroupSheetSelection(model::SheetStore& store);

// Moves the selected lines, texts, polygons, areas, images, objects and groups, in order, into one new
// selected group at the end of the list, then packs the layer and compacts the tables. Selected
// dimensions stay where they are. False, changing nothing, when the new group would nest deeper than
// a stored sheet can hold.
bool GroupSheetSelection(model::SheetStore& store);

}  // namespace sheet
