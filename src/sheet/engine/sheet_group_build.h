#pragma once
// Building groups by bracketing creations. Groups nest; a header counts every entry of its subtree,
// and a group that receives no member leaves no header behind.
#include <cstdint>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// Opens a group (inside the open one, if any); returns its header's entry index.
model::SheetEntryIndex BeginSheetGroup(model::SheetStore& store);
// Closes the innermost open group.
void EndSheetGroup(model::SheetStore& store);

}  // namespace sheet
