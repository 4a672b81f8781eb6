#pragma once
// An edit of the sheet that takes the page's one undo point only when it changes something: the
// change is tried on a copy first, since a lone undo point saved for nothing would lose the undo of
// the edit before it.
#include "model/sheet_store.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {

// True when the change changed the store (then after an undo point); false, nothing saved or changed.
template <typename Change>
bool ChangeSheet(model::SheetStore& store, Change change) {
    model::SheetStore trial = store;
    change(trial);
    if (trial == store) return false;
    sheet::SaveSheetUndoPoint(store);
    change(store);
    return true;
}

}  // namespace sheet_editor
