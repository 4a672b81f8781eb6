#pragma once
// Independent copies of sheet entities.
#include <cstdint>

#include "model/sheet_store.h"

namespace sheet {

// A new slot in the table of entry's kind holding a whole copy of record entityIndex (strings and
// arrays copied; a polygon with its extra). Group headers, deleted entries and indices outside the
// table come back unchanged.
int32_t DuplicateSheetEntity(model::SheetStore& store, const model::SheetOp& entry, int32_t entityIndex);

}  // namespace sheet
