#pragma once
// The sheet data as the plan-file writer stores it: every layer packed and given entity records of its
// own, allocated in the order of its list, and every table compacted, so that no unreferenced record is
// written and no two entries share one.
#include "model/sheet_store.h"

namespace sheet {

// Repacks a copy and returns it; the open document is not touched. Each layer stays in its slot with
// its name, flags, scale and uses, so the current layer, the standing layers and every layer index kept
// elsewhere in the plan still name the same layer, in memory and in the written file. When every entry
// names a record of its table (RepacksInOnePass), the stored tables come out already numbered in list
// order, without free slots; otherwise the layers are repacked one by one, compacting in between.
// Either way the block writer stores the same bytes.
model::SheetStore RepackSheetLayers(const model::SheetStore& live);

// True when RepackSheetLayers can build the tables in one walk over the lists.
bool RepacksInOnePass(const model::SheetStore& live);

}  // namespace sheet
