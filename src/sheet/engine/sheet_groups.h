#pragma once
// Finding groups from their entries. A group is a header followed by as many member entries as its
// EntityIndex says; members carry the member flag and nested groups sit among the members. All work
// on the current layer.
#include <cstdint>
#include <vector>

#include "model/point.h"
#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_range.h"

namespace sheet {

// A live header or member; false for -1 and entries past the list.
bool IsSheetGroupEntry(const model::SheetStore& store, model::SheetEntryIndex entry);
// The outermost group holding the entry, header included; (entry, 1) outside groups. A walk that meets
// a deleted entry or runs out of the list keeps the group found so far, or none.
SheetRange GetSheetGroupRange(const model::SheetStore& store, model::SheetEntryIndex entry);
// Climbs at most levels headers (each costs one, the variable is lowered), stopping at the first group
// that holds the entry: with one level a header gives its own group and a member its nearest header's.
SheetRange GetSheetGroupRangeEx(const model::SheetStore& store, model::SheetEntryIndex entry,
                                int16_t& levels);

// Outermost groups holding a selected entry.
int16_t CountSelectedSheetGroups(const model::SheetStore& store);
// First live header at or after start with this attribute and (OpFlags And mask) = value; -1 if none.
model::SheetEntryIndex FindSheetGroupByAttr(const model::SheetStore& store, int16_t attr, int16_t mask,
                                            int16_t value, model::SheetEntryIndex start);
model::SheetEntryIndex FindSelectedSheetGroup(const model::SheetStore& store, int16_t attr);
// The first header of that attribute among the members of the entry's group; -1 when none.
model::SheetEntryIndex FindSheetSubGroup(const model::SheetStore& store, model::SheetEntryIndex entry,
                                         int16_t attr);
// The start points of the lines among the members of the entry's group, in list order.
std::vector<model::Point> GetSheetGroupLines(const model::SheetStore& store, model::SheetEntryIndex entry);

}  // namespace sheet
