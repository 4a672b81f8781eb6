/*
 * Empties the sheet store, builds the standing layers in it, and changes or copies single layers
 * looked up by index. A reset runs from ResetSheetWorkspace through InitStandingSheetLayers to
 * ClearSheetData. It replaces the contents of the whole store, so references to layers or records
 * taken earlier must not be used afterwards.
 */
#include "sheet/engine/sheet_layers.h"

#include <stdexcept>
#include <string>

#include "model/sheet_layer_slots.h"
#include "platform/check.h"
#include "platform/run_time_error.h"

namespace sheet {

model::SheetLayer& CurrentSheetLayer(model::SheetStore& store) {
    return SheetLayerAt(store, store.CurSheetLayer);
}

void ResizeSheetLayer(model::SheetLayer& layer, int32_t capacity) {
    if (capacity > INT16_MAX) platform::ThrowTableFull("sheet layer is full");
    layer.Capacity = static_cast<int16_t>(capacity);
    // The list has one slot more than its highest index: capacity 10 gives 11 slots. Count is not
    // touched, so a caller that shrinks the list must keep Count within it.
    layer.Ops.resize(static_cast<size_t>(capacity) + 1);
}

void ClearSheetData(model::SheetStore& store) {
    // Everything but the standing-layer indices, which belong to the next InitStandingSheetLayers.
    model::SheetStore empty;
    empty.PaperFrameLayer = store.PaperFrameLayer;
    empty.PaperLayer = store.PaperLayer;
    empty.SiteSheetLayer = store.SiteSheetLayer;
    store = std::move(empty);
}

void InitStandingSheetLayers(model::SheetStore& store) {
    ClearSheetData(store);
    store.LayerTable.Capacity = 10;
    store.LayerTable.Layers.assign(11, model::SheetLayer{});
    store.LayerTable.Count = 0;
    store.CurSheetLayer = model::SheetLayerIndex{0};
    // The order of these three calls decides the slots 0, 1 and 2.
    store.PaperFrameLayer = model::NewSheetLayer(store, "用紙枠");
    store.PaperLayer = model::NewSheetLayer(store, "用紙");
    store.SiteSheetLayer = model::NewSheetLayer(store, "敷地図");
    store.LayerTable.At(store.SiteSheetLayer).Scale = 0.01f;
    store.LayerTable.At(store.PaperFrameLayer).Flags |= model::kSheetLayerTemplate;
    store.LayerTable.At(store.SiteSheetLayer).Flags |= model::kSheetLayerTemplate;
}

void ResetSheetWorkspace(model::SheetStore& store, int16_t& floorMask) {
    InitStandingSheetLayers(store);
    floorMask = 0;
}

void ShowSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer) {
    SheetLayerAt(store, layer).Flags |= model::kSheetLayerVisible;
}

void HideSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer) {
    SheetLayerAt(store, layer).Flags &= static_cast<int16_t>(~model::kSheetLayerVisible);
}

// Only the template bit changes; an OnOff value other than the two leaves the flags as they are.
void SetSheetLayerTemplate(model::SheetStore& store, model::SheetLayerIndex layer, OnOff on) {
    model::SheetLayer& l = SheetLayerAt(store, layer);
    switch (on) {
        case OnOff::On:
            l.Flags |= model::kSheetLayerTemplate;
            break;
        case OnOff::Off:
            l.Flags &= static_cast<int16_t>(~model::kSheetLayerTemplate);
            break;
    }
}

// The length of the list, so deleted entries still in it are counted and a group adds its header
// as well as its members.
int16_t GetSheetElementCount(const model::SheetStore& store, model::SheetLayerIndex layer) {
    return SheetLayerAt(store, layer).Count;
}

float GetCurSheetScale(const model::SheetStore& store) {
    return SheetLayerAt(store, store.CurSheetLayer).Scale;
}

void CopySheetLayer(model::SheetStore& store, model::SheetLayerIndex src, model::SheetLayerIndex dst) {
    // A full copy is made first and given the destination's name, so the call also leaves a layer
    // intact when src and dst are the same.
    model::SheetLayer copy = SheetLayerAt(store, src);
    model::SheetLayer& d = SheetLayerAt(store, dst);
    copy.Name = std::move(d.Name);
    d = std::move(copy);
}

}  // namespace sheet
