/*
 * Turns clicks on the strip into changes of the grid state, the snapping service or the view
 * behind PlanWindow. The snap-step button and the snap toggle change their state first and call
 * DrawZumen last, so the redraw works from the new values.
 */
#include "shell/strip_controls.h"

#include "editor/services/auxiliary_snapping.h"
#include "editor/services/environment_window.h"
#include "editor/services/grid_window.h"
#include "planview/snap_step_text.h"

namespace shell {

void SSRibbon3_Click(PlanWindow& w, int16_t index, bool pressed) {
    if (!pressed || w.view.SnapButtonLocked(index)) return;
    model::GridState& grid = w.run.plan.grid;
    // With no valid current grid type the click changes nothing, neither the step nor its label.
    if (grid.CurGridType < 0 || static_cast<size_t>(grid.CurGridType) >= grid.GridTypes.size()) return;
    model::GridRecord& type = grid.GridTypes[static_cast<size_t>(grid.CurGridType)];
    if (index < 0 || static_cast<size_t>(index) >= type.Divisors.size()) return;
    type.CurDiv = index;
    const int16_t divisor = type.Divisors[static_cast<size_t>(index)];
    // A zero divisor counts as 1, which keeps the division below defined: BaseSize 900 gives a
    // step of 900, with divisor 2 it gives 450.
    grid.GridDivisor = divisor == 0 ? 1 : divisor;
    grid.SnapStep = static_cast<double>(type.BaseSize) / static_cast<double>(grid.GridDivisor);
    w.view.SetSnapLabel(planview::SnapStepText(grid.SnapStep));
    DrawZumen(w);
}

void SSRibbon1_Click(PlanWindow& w, bool pressed) {
    w.editor.services.hojyo->SetSnapOn(pressed);
    w.gDispChangeFlag = -1;
    DrawZumen(w);
}

void SSCommand2_Click(PlanWindow& w) {
    editor::GridWindowOf(w.run.plugins).Label1_Click();
}

void SSCommand3_Click(PlanWindow& w) {
    editor::EnvironmentWindowOf(w.run.plugins).ShowEnvironmentDialog();
}

void SheetLabel_MouseMove(PlanWindow& w, int16_t index) {
    // Negative means no label is highlighted yet, so there is none to put back.
    const int16_t before = w.HighlightedSheetLabel;
    if (before >= 0 && before != index) w.view.SetSheetLabelOpaque(before, false);
    if (before != index) w.view.SetSheetLabelOpaque(index, true);
    w.HighlightedSheetLabel = index;
}

}  // namespace shell
