#include "editor/redraw/select_disp.h"

namespace editor {

void SelectDisp(Editor&) {
    // FIXME: the text, fixture and room windows follow a single selected element once the side-window
    // rules of the selection are built.
}

}  // namespace editor
