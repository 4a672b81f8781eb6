#pragma once
// Procedures of other editor commands that the pointer tracking calls. Each is built whole with its own
// command (the wall highlight with the wall commands); until then each does only what keeps the
// editor's state true.
#include <cstdint>

#include "editor/editor.h"
#include "editor/input/pointer_event.h"

namespace editor {

// Highlights the wall-finish segment, or takes the highlight away for kNoElement.
void DrawKabesiyouHenkouSelect(Editor& e, model::ElementIndex element);

}  // namespace editor
