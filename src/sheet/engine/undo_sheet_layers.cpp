/*
 * Passes the model's undo interface on to the layer copy and table compaction of the sheet engine,
 * keeping no state itself.
 */
#include "sheet/engine/undo_sheet_layers.h"

#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_layer_copy.h"

namespace sheet {

void EngineUndoSheetLayers::CopyLayerEntities(model::SheetStore& store, model::SheetLayerIndex src,
                                              model::SheetLayerIndex dst) {
    // Duplicated, so the two layers do not share entities that a later edit would change in both.
    ReplaceSheetLayerContents(store, src, dst, EntityCopy::Duplicated);
}

void EngineUndoSheetLayers::ReclaimEntities(model::SheetStore& store) {
    CompactSheetTables(store);
}

}  // namespace sheet
