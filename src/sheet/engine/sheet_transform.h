#pragma once
// Moving, scaling and rotating sheet entities through a matrix: the selection of a layer, or the whole
// group or chain holding an entry. Reference entries are never transformed on their own, so a shared
// entity moves once. Areas follow only matrices without rotation or shear; images and objects become
// the box of their transformed corners, their pixels unturned.
#include <cstdint>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_matrix.h"

namespace sheet {

// Selected, live, non-reference entries of the layer (-1: the current layer). A text keeps its size,
// and its box when the matrix collapses it to a point.
void TransformSheetSelection(model::SheetStore& store, const SheetMatrix& m, model::SheetLayerIndex layer);
// Every live, non-reference entry of the outermost group (or chain) holding the entry, selected or not;
// texts scale their size by the smaller scale factor, dimensions stay. Nothing for an entry outside a
// group (or chain).
void TransformSheetGroup(model::SheetStore& store, model::SheetEntryIndex entry, const SheetMatrix& m);
void TransformSheetChain(model::SheetStore& store, model::SheetEntryIndex entry, const SheetMatrix& m);

void ScaleSheetSelection(model::SheetStore& store, int32_t cx, int32_t cy, float sx, float sy);
void MoveSheetSelection(model::SheetStore& store, float dx, float dy);
void RotateSheetSelection(model::SheetStore& store, int32_t cx, int32_t cy, double angle);
void ScaleSheetGroup(model::SheetStore& store, model::SheetEntryIndex entry, int32_t cx, int32_t cy, float sx,
                     float sy);
void ScaleSheetChain(model::SheetStore& store, model::SheetEntryIndex entry, int32_t cx, int32_t cy, float sx,
                     float sy);

}  // namespace sheet
