#pragma once
// The commands of the auxiliary lines: the three states (select, two-point input, parallel offset),
// the lines along the room edges, and the helpers the presses share.
#include <cstdint>
#include <optional>

#include "editor/editor.h"
#include "model/point.h"

namespace annotations {

void CmdHojyoSelect(editor::Editor& e);
void CmdHojyoInput2(editor::Editor& e);
void CmdHojyoOffset(editor::Editor& e);
// One ordinary line of the current floor along every stretch of room edge; the state stays.
void CmdHojyoAuto(editor::Editor& e);
// Leaving one of the three states for `next`: the selection is emptied; inside the family points keep
// snapping to the lines with the toggle locked, leaving it gives snapping back to the toggle, which the
// commands pressed when they started, and unloads the palette.
void LeaveHojyoState(editor::Editor& e, editor::EditorState next);
// The selection emptied, as the shell asks before an undo point.
void CmdClearHojyoSelect(editor::Editor& e);

// A line of the current floor; when the table is full the user is told why and nothing is added.
std::optional<model::HojyoLineIndex> AddHojyoLineOrSay(editor::Editor& e, model::Point p1, model::Point p2,
                                                       int16_t type);

// The point (x, y) put on the line through the element's first two points: with auxiliary-line snapping
// on, the nearest crossing of that line with an auxiliary line (none when there is none); otherwise the
// grid position of one coordinate and the other from the line.
std::optional<model::Point> SnapForHojyoOffset(editor::Editor& e, model::ElementIndex element, float x,
                                               float y);

}  // namespace annotations
