/*
 * Keeps one earlier state of the current sheet layer in a layer with a reserved name, and that
 * layer's presence alone tells whether an undo is possible. Saving overwrites it, undoing
 * exchanges it with the current layer, and clearing releases it. Saving and clearing also compact
 * the tables; undoing does not.
 */
#include "sheet/engine/sheet_undo.h"

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {

void SaveSheetUndoPoint(model::SheetStore& store) {
    CurrentSheetLayer(store);  // a broken check when no layer is current
    model::SheetLayerIndex current = store.CurSheetLayer;
    model::SheetLayerIndex undo = model::FindOrAddSheetLayer(store, kSheetUndoLayer, 1.0f);
    ReplaceSheetLayerContents(store, current, undo, EntityCopy::Duplicated);
    CompactSheetTables(store);
}

void UndoSheet(model::SheetStore& store) {
    if (!HasSheetUndo(store)) return;
    CurrentSheetLayer(store);  // a broken check when no layer is current
    model::SheetLayerIndex current = store.CurSheetLayer;
    model::SheetLayerIndex undo = model::FindSheetLayer(store, kSheetUndoLayer);
    model::SheetLayerIndex work = model::FindOrAddSheetLayer(store, kSheetUndoWorkLayer, 1.0f);
    // Three steps make the swap: current is duplicated into work, undo's entities are shared into
    // current, and work takes over the undo name. Current must be copied first, because the next
    // call replaces its contents.
    ReplaceSheetLayerContents(store, current, work, EntityCopy::Duplicated);
    // Sharing is enough here, since the undo layer is released right after.
    ReplaceSheetLayerContents(store, undo, current, EntityCopy::Shared);
    model::ReleaseSheetLayer(store, undo);
    // Renamed only after the old undo layer is released, so that two layers do not carry the name.
    SheetLayerAt(store, work).Name = kSheetUndoLayer;
}

bool HasSheetUndo(const model::SheetStore& store) {
    return model::FindSheetLayer(store, kSheetUndoLayer) != model::kNoSheetLayer;
}

void ClearSheetUndo(model::SheetStore& store) {
    // Find-or-add gives the release a layer to work on even when no undo point exists.
    model::SheetLayerIndex undo = model::FindOrAddSheetLayer(store, kSheetUndoLayer, 1.0f);
    model::ReleaseSheetLayer(store, undo);
    CompactSheetTables(store);
}

}  // namespace sheet
