#pragma once
// The sheet engine's side of the plan undo ring: copies of plan-text layers with entities of their
// own, and compaction once released copies leave records behind.
#include "model/undo_ring_layers.h"

namespace sheet {

class EngineUndoSheetLayers final : public model::UndoSheetLayers {
  public:
    void CopyLayerEntities(model::SheetStore& store, model::SheetLayerIndex src,
                           model::SheetLayerIndex dst) override;
    void ReclaimEntities(model::SheetStore& store) override;
};

}  // namespace sheet
