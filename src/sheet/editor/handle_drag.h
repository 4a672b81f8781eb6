#pragma once
// Dragging a selection handle: the press reads the handle's tag and sets up the ghost, the moves drag
// the ghost, and the release edits the entity (a line end, a text corner, a polygon vertex) or scales
// the box of an image, form object, dimension, group or chain about its opposite corner. Nothing
// changes before the release, and the release takes an undo point only when it changes the page.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/point.h"
#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// "kind,index,number" of a handle.
struct HandleTag {
    std::string kind;
    int32_t index = 0;
    int16_t number = 0;
};

// Empty for a tag without three fields or with fields that are not numbers.
std::optional<HandleTag> ParseHandleTag(std::string_view tag);

// What dragging a handle of that kind does (SheetWindowState::handles.DragKind).
enum HandleDragKind : int16_t {
    DragNothing = -1,
    DragLineEnd = 1,
    DragTextCorner = 2,
    DragPolygonVertex = 5,
    DragObjectCorner = 10,
    DragImageCorner = -4,
    DragSunpouCorner = -6,
    DragGroupCorner = -2,
    DragChainCorner = -3,
};
HandleDragKind DragKindOf(std::string_view kind);

// Keeps the ratio w : h of the box at the press for the point p dragged against the fixed point o;
// a box without width or height has no ratio and p stays.
void AspectLock(model::Point o, float& px, float& py, int32_t w, int32_t h);

void Handle_MouseDown(SheetPointerWindow& pw, int16_t handle, const SheetPointerEvent& event);
// Only while a drag is under way.
void Handle_MouseMove(SheetPointerWindow& pw, const SheetPointerEvent& event);
void Handle_MouseUp(SheetPointerWindow& pw, const SheetPointerEvent& event);

}  // namespace sheet_editor
