#pragma once
// The handles of the selection: a filled square drawn in XOR on the plan canvas for each vertex, edge
// middle and box side of a selected element, and over each a transparent handle label (MarkObj) that
// catches the pointer and names in its tag what it moves. Labels are pooled: the pool only grows, hiding
// keeps them loaded, DisposeHandleMark (overlay_upkeep.h) gives them back. While the redraw is held
// (gDrawLevel below 0) the makers count and load labels but draw and place nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "editor/editor.h"

namespace editor {

// Whether a maker also places labels, or only draws the squares.
enum class HandleLabels { Place, DisplayOnly };

// The 11-character tag: the letter, the element ("00000", or "0000" after a minus sign) and the vertex.
std::string HandleTag(char letter, int16_t element, int16_t vertex);

struct ParsedHandleTag {
    char letter = 0;
    int16_t element = -1;
    int16_t vertex = 0;
};
// Nothing for an empty tag.
std::optional<ParsedHandleTag> ParseHandleTag(const std::string& tag);

// Sides of the squares at the view's zoom: ten pixels for a vertex, eight for the others.
// Where an edge handle sits: the midpoint truncated toward zero, where the drag looks for it.
model::Point HandleMidpoint(model::Point p, model::Point q);
int16_t VertexHandleSide(const Editor& e);
int16_t EdgeHandleSide(const Editor& e);

void MakeHandleMark(Editor& e, model::ElementIndex element, HandleLabels labels = HandleLabels::Place);
// Vertex handles at the points of something that is not an element (an auxiliary line's ends): the tags
// carry `owner` in the element's place and each point's index.
void MakePointHandles(Editor& e, std::span<const model::Point> points, int16_t owner,
                      HandleLabels labels = HandleLabels::Place);
// Hides every loaded label and the room-name handle; MarkCount 0, the labels stay loaded.
void HideHandleMarks(Editor& e);
// Adds the handles of everything selected (in a state with a handle arm, the handles that arm makes),
// then puts the room-name handle back when it is shown.
void RemakeHandleMarks(Editor& e);

// The XOR square; drawn twice it is gone.
void DrawHandleSquare(Editor& e, model::Point centre, int16_t side, platform::Color colour);

}  // namespace editor
