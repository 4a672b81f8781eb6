#pragma once
// The sheet editor's one-step undo: the page before an edit is kept in the layer "$$undo$$", and an undo
// swaps it with the current layer, so undoing twice redoes.
#include "model/sheet_store.h"

namespace sheet {

inline constexpr const char* kSheetUndoLayer = "$$undo$$";
inline constexpr const char* kSheetUndoWorkLayer = "$$undo_w$$";

// Makes the current layer the undo point (entities copied), freeing the previous point's records.
void SaveSheetUndoPoint(model::SheetStore& store);
// Swaps the current layer's entries and scale with the undo point; nothing when there is none.
void UndoSheet(model::SheetStore& store);
bool HasSheetUndo(const model::SheetStore& store);
void ClearSheetUndo(model::SheetStore& store);

}  // namespace sheet
