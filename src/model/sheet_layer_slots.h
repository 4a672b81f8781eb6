#pragma once
// Reference-counted slots of the sheet layer table, lookup by name and the current layer.
#include <cstdint>
#include <string_view>

#include "model/sheet_store.h"

namespace model {

int16_t NewSheetLayer(SheetStore& store, std::string_view name);
void ReleaseSheetLayer(SheetStore& store, int16_t layer);
int16_t FindSheetLayer(const SheetStore& store, std::string_view name);
int16_t FindOrAddSheetLayer(SheetStore& store, std::string_view name, float scale);
int16_t SetCurSheetLayer(SheetStore& store, int16_t layer);
int16_t GetCurSheetLayer(const SheetStore& store);
int16_t NewTempSheetLayer(SheetStore& store);

}  // namespace model
