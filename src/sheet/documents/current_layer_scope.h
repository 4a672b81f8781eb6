#pragma once
// Makes a layer current for a scope and gives the previous current layer back on every way out.
#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

class CurrentLayerScope {
  public:
    CurrentLayerScope(model::SheetStore& store, model::SheetLayerIndex layer)
        : store_(store), previous_(store.CurSheetLayer) {
        store_.CurSheetLayer = layer;
    }
    ~CurrentLayerScope() { store_.CurSheetLayer = previous_; }
    CurrentLayerScope(const CurrentLayerScope&) = delete;
    CurrentLayerScope& operator=(const CurrentLayerScope&) = delete;

  private:
    model::SheetStore& store_;
    model::SheetLayerIndex previous_;
};

}  // namespace sheet
