#include "sheet/engine/sheet_repack.h"

#include <algorithm>
#include <vector>

#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {

model::SheetStore RepackSheetLayers(const model::SheetStore& live) {
    model::SheetStore out = live;
    CompactSheetTables(out);
    int16_t slots = out.LayerTable.Count;
    for (int16_t l = 0; l < slots; ++l) {
        if (SheetLayerAt(out, l).UseCount <= 0) continue;
        PackSheetLayer(out, l, Compaction::Skip);
        std::vector<model::SheetOp> fresh = CopyLiveSheetEntries(out, l, EntityCopy::Duplicated);
        // The list a fresh layer would get: its highest index is the packed count.
        model::SheetLayer& layer = SheetLayerAt(out, l);
        layer.Ops.clear();
        ResizeSheetLayer(layer, layer.Count);
        std::copy(fresh.begin(), fresh.end(), layer.Ops.begin());
        layer.Count = static_cast<int16_t>(fresh.size());
        // Frees the records only the old list referred to, ready for the next layer's copies.
        CompactSheetTables(out);
    }
    return out;
}

}  // namespace sheet
