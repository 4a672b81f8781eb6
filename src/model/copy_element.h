#pragma once
// Duplicating an element with its kind record, the record's companions and its estimation rows.
#include <cstdint>

#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

// The copy goes into `layer` (-1: the source's layer); -1 when the pool is full. A hidden source copies
// no kind record. When estimation rows could not be copied the copy stands all the same: the result
// is then partial, the copy's index with the failure.
platform::Result<int16_t> CopyElement(Plan& plan, SheetRowStore& rows, int16_t element, int16_t layer);

}  // namespace model
