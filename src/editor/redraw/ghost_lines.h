#pragma once
// Ghost lines: while something is dragged, thin lines outline it and follow the pointer, so the plan is
// not redrawn until the drag ends. They are the first LineShape lines, handed out in the order made
// (GhostLineCount in use, GhostLineLoaded loaded); ClearLineShapes (overlay_upkeep.h) ends them.
//
// A caller starts a drag by setting GhostLineCount to 0 (or clearing), makes the lines of each dragged
// element in a fixed order, and after changing an element's points moves its lines from that element's
// first line on; GhostLinesOf gives how many lines each element took, so the first lines follow by
// adding.
#include <array>
#include <cstdint>
#include <optional>

#include "editor/editor.h"

namespace editor {

// The element's own points, or the box in HandleBox (the size handles of fixtures and parts).
enum class GhostOutline { Points, Box };

// Appends the element's ghost lines: 1 for a two-point element, Count - 1 for stairs (an open walking
// line), Count for any other element (a closed outline), 4 for a box.
void MakeGhostLines(Editor& e, model::ElementIndex element, GhostOutline outline = GhostOutline::Points);
// Appends one line between the ends of something that is not an element (an auxiliary line); none: a
// line that shows nothing.
void MakeGhostSegment(Editor& e, std::optional<std::array<model::Point, 2>> ends);
// Moves the element's lines, from LineShape(firstLine) on, to its current points; while a size handle
// is dragged, to its box made again from its current size.
void MoveGhostLines(Editor& e, int16_t firstLine, model::ElementIndex element);
// LineShape(0) to the ends: a handle drag of something that is not an element has one line.
void MoveFirstGhostSegment(Editor& e, std::array<model::Point, 2> ends);

// How many lines MakeGhostLines gives the element.
int16_t GhostLinesOf(const model::Plan& plan, model::ElementIndex element,
                     GhostOutline outline = GhostOutline::Points);

}  // namespace editor
