/*
 * Manages sheet layers as reusable slots of one table, where a UseCount of 0 marks a free slot. A
 * new layer starts with one use, releasing takes one back, and lookup by name passes over free
 * slots. The current layer is a plain index in the store, which is reset when that layer's last
 * use ends.
 */
#include "model/sheet_layer_slots.h"

#include <string>

namespace model {

SheetLayerIndex NewSheetLayer(SheetStore& store, std::string_view name) {
    SheetLayerTable& t = store.LayerTable;
    SheetLayerIndex slot = kNoSheetLayer;
    for (SheetLayerIndex i{0}; i.value() < t.Count; ++i) {
        if (t.At(i).UseCount == 0) {
            slot = i;
            break;
        }
    }
    if (slot == kNoSheetLayer) {
        if (t.Count >= t.Capacity) {
            t.Capacity = static_cast<int16_t>(t.Capacity + 3);
            // Resizing may move the layers, so references taken from At before this call must not
            // be used after it.
            t.Layers.resize(static_cast<size_t>(t.Capacity) + 1);
        }
        slot = SheetLayerIndex{t.Count++};
    }
    SheetLayer& l = t.At(slot);
    l.Name = std::string(name);
    l.Scale = 1.0f;
    l.Flags = 0;
    l.Count = 0;
    l.Capacity = 0;
    l.Ops.assign(1, SheetOp{});
    l.UseCount = 1;
    return slot;
}

void ReleaseSheetLayer(SheetStore& store, SheetLayerIndex layer) {
    SheetLayerTable& t = store.LayerTable;
    if (layer.value() < 0 || layer.value() >= t.Count || t.At(layer).UseCount == 0) return;
    SheetLayer& l = t.At(layer);
    // While other uses remain, the layer keeps its entries and may stay current.
    if (--l.UseCount > 0) return;
    l.Ops.clear();
    l.Ops.shrink_to_fit();
    if (store.CurSheetLayer == layer) store.CurSheetLayer = kNoSheetLayer;
}

SheetLayerIndex FindSheetLayer(const SheetStore& store, std::string_view name) {
    const SheetLayerTable& t = store.LayerTable;
    for (SheetLayerIndex i{0}; i.value() < t.Count; ++i) {
        if (t.At(i).UseCount > 0 && t.At(i).Name == name) return i;
    }
    return kNoSheetLayer;
}

SheetLayerIndex FindOrAddSheetLayer(SheetStore& store, std::string_view name, float scale) {
    SheetLayerIndex i = FindSheetLayer(store, name);
    // A layer found by name keeps its own scale, and its UseCount is not raised.
    if (i.value() >= 0) return i;
    i = NewSheetLayer(store, name);
    store.LayerTable.At(i).Scale = scale;
    return i;
}

SheetLayerIndex SetCurSheetLayer(SheetStore& store, SheetLayerIndex layer) {
    SheetLayerIndex previous = store.CurSheetLayer;
    store.CurSheetLayer = layer;
    return previous;
}

SheetLayerIndex GetCurSheetLayer(const SheetStore& store) {
    return store.CurSheetLayer;
}

SheetLayerIndex NewTempSheetLayer(SheetStore& store) {
    SheetLayerIndex i = NewSheetLayer(store, "");
    // The name contains the slot number, so it can only be set after allocation: slot 5 becomes
    // $$temp5$$.
    store.LayerTable.At(i).Name = "$$temp" + std::to_string(i.value()) + "$$";
    return i;
}

}  // namespace model
