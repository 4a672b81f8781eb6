#pragma once
// The rotation centre of the selection and the mirrored copy of the selection.
#include <cstdint>

#include "model/sheet_store.h"
#include "sheet/engine/sheet_matrix.h"

namespace sheet {

struct SheetCentroid {
    float x = 0;
    float y = 0;

    bool operator==(const SheetCentroid&) const = default;
};

// Lines, text boxes and areas count with both corners, polygons with their centroid and images with
// their centre; (0, 0) with nothing of these selected.
SheetCentroid GetSheetSelectionCentroid(const model::SheetStore& store);

// Appends a copy of the selection of the current layer mirrored about an edge of its extent; the copy
// (with entities of its own) becomes the selection.
void MirrorCopySheetSelection(model::SheetStore& store, MirrorEdge edge);

}  // namespace sheet
