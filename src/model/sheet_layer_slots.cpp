#include "model/sheet_layer_slots.h"

#include <string>

namespace model {

int16_t NewSheetLayer(SheetStore& store, std::string_view name) {
    SheetLayerTable& t = store.LayerTable;
    int16_t slot = -1;
    for (int16_t i = 0; i < t.Count; ++i) {
        if (t.Layers[i].UseCount == 0) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        if (t.Count >= t.Capacity) {
            t.Capacity = static_cast<int16_t>(t.Capacity + 3);
            t.Layers.resize(static_cast<size_t>(t.Capacity) + 1);
        }
        slot = t.Count++;
    }
    SheetLayer& l = t.Layers[slot];
    l.Name = std::string(name);
    l.Scale = 1.0f;
    l.Flags = 0;
    l.Count = 0;
    l.Capacity = 0;
    l.Ops.assign(1, SheetOp{});
    l.UseCount = 1;
    return slot;
}

void ReleaseSheetLayer(SheetStore& store, int16_t layer) {
    SheetLayerTable& t = store.LayerTable;
    if (layer < 0 || layer >= t.Count || t.Layers[layer].UseCount == 0) return;
    SheetLayer& l = t.Layers[layer];
    if (--l.UseCount > 0) return;
    l.Ops.clear();
    l.Ops.shrink_to_fit();
    if (store.CurSheetLayer == layer) store.CurSheetLayer = -1;
}

int16_t FindSheetLayer(const SheetStore& store, std::string_view name) {
    const SheetLayerTable& t = store.LayerTable;
    for (int16_t i = 0; i < t.Count; ++i) {
        if (t.Layers[i].UseCount > 0 && t.Layers[i].Name == name) return i;
    }
    return -1;
}

int16_t FindOrAddSheetLayer(SheetStore& store, std::string_view name, float scale) {
    int16_t i = FindSheetLayer(store, name);
    if (i >= 0) return i;
    i = NewSheetLayer(store, name);
    store.LayerTable.Layers[i].Scale = scale;
    return i;
}

int16_t SetCurSheetLayer(SheetStore& store, int16_t layer) {
    int16_t previous = store.CurSheetLayer;
    store.CurSheetLayer = layer;
    return previous;
}

int16_t GetCurSheetLayer(const SheetStore& store) {
    return store.CurSheetLayer;
}

int16_t NewTempSheetLayer(SheetStore& store) {
    int16_t i = NewSheetLayer(store, "");
    store.LayerTable.Layers[i].Name = "$$temp" + std::to_string(i) + "$$";
    return i;
}

}  // namespace model
