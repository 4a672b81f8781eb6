#pragma once
// Sheet layers over the layer slots: emptying every table, the standing layers of a plan, layer flags
// and scale, and whole-layer copies.
#include <cstdint>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_options.h"

namespace sheet {

// The layer at index, or a broken check for an index outside the table (-1 included); the table's
// own At, for callers that hold the store.
inline model::SheetLayer& SheetLayerAt(model::SheetStore& store, model::SheetLayerIndex layer) {
    return store.LayerTable.At(layer);
}
inline const model::SheetLayer& SheetLayerAt(const model::SheetStore& store, model::SheetLayerIndex layer) {
    return store.LayerTable.At(layer);
}
model::SheetLayer& CurrentSheetLayer(model::SheetStore& store);

// Sets the element list's highest index, keeping the entries below it; platform::RunTimeError past
// 16 bits.
void ResizeSheetLayer(model::SheetLayer& layer, int32_t capacity);

// Empties every sheet table and ends any group being built.
void ClearSheetData(model::SheetStore& store);
// Empties the tables and creates 用紙枠, 用紙 and 敷地図 at slots 0, 1 and 2.
void InitStandingSheetLayers(model::SheetStore& store);
// The sheet workspace of a new plan; the floors with a drawing are forgotten as well.
void ResetSheetWorkspace(model::SheetStore& store, int16_t& floorMask);

void ShowSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer);
void HideSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer);
void SetSheetLayerTemplate(model::SheetStore& store, model::SheetLayerIndex layer, OnOff on);
int16_t GetSheetElementCount(const model::SheetStore& store, model::SheetLayerIndex layer);
float GetCurSheetScale(const model::SheetStore& store);

// Dst takes every field of Src (the list copied, the entities shared) but keeps its own name.
void CopySheetLayer(model::SheetStore& store, model::SheetLayerIndex src, model::SheetLayerIndex dst);

}  // namespace sheet
