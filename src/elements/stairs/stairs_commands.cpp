/*
 * Opens the stairs input with its pattern palette, and later builds stairs from the points entered
 * so far.
 */
#include "elements/stairs/stairs_commands.h"

#include <cstddef>
#include <vector>

#include "editor/command_keys.h"
#include "editor/commands/operation_commands.h"
#include "editor/plugins.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/services/stairs_builds.h"
#include "editor/side_windows.h"

namespace stairs {

void CmdInputKaidanPattern(editor::Editor& e) {
    editor::EnterOperation(e, {editor::keys::kInputKaidan, editor::OperationClass::OpKaidanClass, 0});
    editor::SidePalette& pattern = e.windows.Palette(editor::SideWindow::PatternSelectForm);
    pattern.Hide();
    e.windows.Dock(editor::SideWindow::PatternSelectForm);
    pattern.Show();
    e.view.SelectSnapButton(2);
    editor::DrawZumen(e);
}

// Needs at least two entered points, and CurStep must not exceed the points held. They are copied
// before the rubber band is cleared, so the build does not depend on what clearing leaves behind.
// The band goes even when nothing is built; the undo point and redraw follow only a successful
// build.
void PatternEnd(editor::Editor& e, bool leftSide, int16_t width, bool alongWall) {
    const int16_t held = e.CurStep;
    const bool line = held > 1 && static_cast<std::size_t>(held) <= e.InputPoints.size();
    std::vector<model::Point> points;
    if (line) points.assign(e.InputPoints.begin(), e.InputPoints.begin() + held);
    editor::ClearRubberBand(e);
    editor::StairsBuilds* builds = e.plugins->Lent<editor::StairsBuilds>();
    if (!line || builds == nullptr || !builds->MakeKaidanAlongLine(e, points, leftSide, width, alongWall))
        return;
    e.view.UndoPoint();
    editor::DrawZumen(e);
}

}  // namespace stairs
