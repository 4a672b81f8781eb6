#pragma once
// What the undo ring asks of the sheet engine, which sits above the plan model: copies of a plan
// text's sheet layer that later edits cannot reach, and the return of the records of released copies.
// The sheet engine implements it; the program wires the two.
#include <cstdint>

#include "model/sheet_store.h"

namespace model {

class UndoSheetLayers {
  public:
    virtual ~UndoSheetLayers() = default;
    // Dst's entries become copies of Src's live entries, each with an entity of its own, so that an
    // edit of either layer leaves the other as it was; Dst takes Src's scale.
    virtual void CopyLayerEntities(SheetStore& store, SheetLayerIndex src, SheetLayerIndex dst) = 0;
    // After copies were released: their entity records go back to the free lists.
    virtual void ReclaimEntities(SheetStore& store) = 0;
};

}  // namespace model
