/*
 * Binds the window to objects that its caller must keep alive, and takes over the clock.
 */
#include "shell/plan_window.h"

#include <utility>

namespace shell {

PlanWindow::PlanWindow(EditorRun& run, editor::Editor& editor, PlanWindowView& view,
                       RoomPaletteModes& roomPalette, TimeOfDay clock)
    : run(run), editor(editor), view(view), roomPalette(roomPalette), clock(std::move(clock)) {}

}  // namespace shell
