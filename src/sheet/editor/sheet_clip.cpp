/*
 * Copies, cuts and pastes by moving selections between the current layer and a clipboard layer of
 * the same store. Each command does nothing when the layer table does not hold the current layer.
 * Paste and cut save an undo point before they change the page; copy leaves the page alone and
 * saves none.
 */
#include "sheet/editor/sheet_clip.h"

#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_delete_order.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_transform.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

model::SheetLayerIndex ClipLayer(model::SheetStore& store) {
    return model::FindOrAddSheetLayer(store, kClipLayer, sheet::GetCurSheetScale(store));
}

void ClipRedraw(SheetPointerWindow& pw) {
    RedrawOrLog(pw.window, "clipboard redraw");
}

}  // namespace

void ClipCopy(SheetPointerWindow& pw) {
    model::SheetStore& store = pw.store();
    if (!store.LayerTable.Holds(store.CurSheetLayer) || sheet::CountSheetSelection(store) == 0) return;
    const model::SheetLayerIndex clip = ClipLayer(store);
    // Emptied first, because the copy adds to what the layer holds and would keep the earlier
    // contents.
    sheet::SheetLayerAt(store, clip).Count = 0;
    sheet::CopySheetSelection(store, store.CurSheetLayer, clip, sheet::EntityCopy::Duplicated);
}

void ClipPaste(SheetPointerWindow& pw) {
    model::SheetStore& store = pw.store();
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return;
    const model::SheetLayerIndex clip = ClipLayer(store);
    if (sheet::GetSheetElementCount(store, clip) <= 0) return;
    sheet::SaveSheetUndoPoint(store);
    // The page's selection goes first so that the extent and the move below take in the pasted
    // elements alone.
    sheet::ClearSheetSelection(store);
    sheet::SelectAllSheetLayer(store, clip);
    sheet::CopySheetSelection(store, clip, store.CurSheetLayer, sheet::EntityCopy::Duplicated);
    const model::BoundingBox box = sheet::GetSheetSelectionExtent(store);
    const platform::Canvas& view = pw.window.view.Picture();
    // Shifts the extent's minimum corner onto the view's corner: from (500,800) to a view at
    // (2000,1000) the move is (1500,200).
    sheet::MoveSheetSelection(store, static_cast<float>(view.ScaleLeft() - box.min.x),
                              static_cast<float>(view.ScaleTop() - box.min.y));
    RemakeSelectMark(pw);
    pw.view.ClearAllGuide();
    ClipRedraw(pw);
}

void ClipCut(SheetPointerWindow& pw) {
    model::SheetStore& store = pw.store();
    if (!store.LayerTable.Holds(store.CurSheetLayer) || sheet::CountSheetSelection(store) == 0) return;
    sheet::SaveSheetUndoPoint(store);
    // The copy reads the selection, so it has to come before the deletion.
    ClipCopy(pw);
    sheet::DeleteSheetSelection(store);
    AllHandleClear(pw);
    ClipRedraw(pw);
}

}  // namespace sheet_editor
