#pragma once
// The 16-bit indices of the sheet document as types of their own, as model/indices.h makes them for
// the plan: an entry of a layer's element list cannot be passed for another number. An entry index
// wraps the Integer a file and a sheet row store; SheetEntryAt (sheet/engine/sheet_entries.h) is the
// one checked way to the entry behind it.
#include "model/indices.h"

namespace model {

struct SheetEntryIndexTag {};

using SheetEntryIndex = Index16<SheetEntryIndexTag>;

// "None", as a search that finds nothing returns.
inline constexpr SheetEntryIndex kNoSheetEntry{-1};

static_assert(sizeof(SheetEntryIndex) == 2);

}  // namespace model
