#pragma once
// Duplicating an element with its kind record, the record's companions and its estimation rows.
#include <cstdint>

#include "model/indices.h"
#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

// The copy goes into `layer` (kNoLayer: the source's layer); kNoElement when the pool is full. A hidden
// source copies no kind record. When estimation rows could not be copied the copy stands all the same:
// the result is then partial, the copy's index with the failure.
platform::Result<ElementIndex> CopyElement(Plan& plan, SheetRowStore& rows, ElementIndex element,
                                           LayerIndex layer);

}  // namespace model
