#pragma once
// Small builders shared by the sheet engine tests.
#include <cstdint>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet_testing {

// A store with one current layer named "page".
inline model::SheetStore StoreWithPage() {
    model::SheetStore s;
    model::SetCurSheetLayer(s, model::NewSheetLayer(s, "page"));
    return s;
}

inline model::SheetLayer& Layer(model::SheetStore& s, model::SheetLayerIndex i) {
    return s.LayerTable.Layers.at(static_cast<size_t>(i.value()));
}
// A layer slot the test names by its number.
inline model::SheetLayer& Layer(model::SheetStore& s, int16_t i) {
    return Layer(s, model::SheetLayerIndex{i});
}

// The live part of a layer's list.
inline std::vector<model::SheetOp> Entries(const model::SheetStore& s, model::SheetLayerIndex layer) {
    const model::SheetLayer& l = s.LayerTable.Layers.at(static_cast<size_t>(layer.value()));
    return {l.Ops.begin(), l.Ops.begin() + l.Count};
}
inline std::vector<model::SheetOp> Entries(const model::SheetStore& s, int16_t layer) {
    return Entries(s, model::SheetLayerIndex{layer});
}

// The free list of a table, head first; stops after more links than slots.
template <typename Record>
std::vector<int32_t> FreeList(const model::SheetTable<Record>& t) {
    std::vector<int32_t> out;
    for (int32_t i = t.FreeHead; i != -1 && out.size() <= t.Records.size();
         i = sheet::FreeLinkOf(t.Records.at(static_cast<size_t>(i))))
        out.push_back(i);
    return out;
}

}  // namespace sheet_testing
