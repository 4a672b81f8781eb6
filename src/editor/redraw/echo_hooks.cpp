#include "editor/redraw/echo_hooks.h"

namespace editor {

void DrawKabesiyouHenkouSelect(Editor& e, model::ElementIndex element) {
    // FIXME: select and draw the segment highlighted once the wall commands are built.
    e.EditElement = element;
}

}  // namespace editor
