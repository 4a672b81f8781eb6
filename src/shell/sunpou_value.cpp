/*
 * Finds the first selected dimension on the floor's room layer, offers its text in the number
 * dialog and writes the answer back only when confirmed.
 */
#include "shell/sunpou_value.h"

#include "editor/selection/hit_tests.h"
#include "model/floor_levels.h"

namespace shell {

bool ChangeSunpouValue(model::Plan& plan, model::FloorIndex floor, NumberDialog& dialog) {
    const model::ElementIndex e =
        editor::GetFirstSelectedOfKind(plan, model::KaiToRoomLayer(floor), model::KindSunpou);
    if (e == model::kNoElement) return false;
    const model::RecordIndex r = plan.elements.At(e).KindIndex;
    // The element's KindIndex must point to an existing record before it is used as an index.
    if (!plan.records.SunpouRecords.Holds(r)) return false;
    dialog.InputNumber("寸法値？", "寸法値変更", plan.records.SunpouRecords[r].Text);
    if (!dialog.ShowModal()) return false;
    plan.records.SunpouRecords[r].Text = dialog.GetValue();
    return true;
}

}  // namespace shell
