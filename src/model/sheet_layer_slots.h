#pragma once
// Reference-counted slots of the sheet layer table, lookup by name and the current layer.
#include <cstdint>
#include <string_view>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace model {

SheetLayerIndex NewSheetLayer(SheetStore& store, std::string_view name);
void ReleaseSheetLayer(SheetStore& store, SheetLayerIndex layer);
SheetLayerIndex FindSheetLayer(const SheetStore& store, std::string_view name);
SheetLayerIndex FindOrAddSheetLayer(SheetStore& store, std::string_view name, float scale);
SheetLayerIndex SetCurSheetLayer(SheetStore& store, SheetLayerIndex layer);
SheetLayerIndex GetCurSheetLayer(const SheetStore& store);
SheetLayerIndex NewTempSheetLayer(SheetStore& store);

}  // namespace model
