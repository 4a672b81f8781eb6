#pragma once
// What the rectangle and the polygon inputs do with the element their closing press made: the inputs
// differ only in the maker. The finishers do nothing for kNoElement, no element made.
#include <cstdint>
#include <span>

#include "editor/editor.h"
#include "editor/plugins.h"

namespace editor {

// The exterior palette's area type for exterior polygons, kept in the registry.
struct GaikouAreaChoice {
    int16_t type = 0;
};
inline int16_t& GaikouAreaType(Editor& e) {
    return e.plugins->Keep<GaikouAreaChoice>().type;
}
// An exterior area of the area type; an undo snapshot.
void FinishGaikouArea(Editor& e, model::ElementIndex element, int16_t areaType);

// What the closing press makes in one state of an input.
struct Completion {
    EditorState state;
    void (*complete)(Editor& e);
};

// Runs the completion of the current state, if the table has one.
void Complete(std::span<const Completion> completions, Editor& e);

}  // namespace editor
