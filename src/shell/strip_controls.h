#pragma once
// The strip above the toolbar: the snap-step buttons and label, the auxiliary-line snap toggle and the
// two command buttons; and the hover of the sheet-name labels on the canvas.
#include <cstdint>

#include "shell/plan_window.h"

namespace shell {

// Snap-step button `index` pressed by the user: subdivision `index` of the current grid type.
void SSRibbon3_Click(PlanWindow& w, int16_t index, bool pressed);
// The auxiliary-line snap toggle.
void SSRibbon1_Click(PlanWindow& w, bool pressed);
// The unnamed button beside the label: the grid table, as a click on the label.
void SSCommand2_Click(PlanWindow& w);
// "環境設定".
void SSCommand3_Click(PlanWindow& w);
// The pointer over sheet-name label `index`: it comes in front, the one before goes back.
void SheetLabel_MouseMove(PlanWindow& w, int16_t index);

}  // namespace shell
