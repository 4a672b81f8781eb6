#include "shell/sunpou_value.h"

#include "editor/hit_tests.h"
#include "model/floor_levels.h"

namespace shell {

bool ChangeSunpouValue(model::Plan& plan, int16_t floor, NumberDialog& dialog) {
    const int16_t e = editor::GetFirstSelectedOfKind(plan, model::KaiToRoomLayer(floor), model::KindSunpou);
    if (e == -1) return false;
    const int16_t r = plan.elements.ElementPool[size_t(e)].KindIndex;
    if (r < 0 || size_t(r) >= plan.records.SunpouRecords.Records.size()) return false;
    dialog.InputNumber("寸法値？", "寸法値変更", plan.records.SunpouRecords[r].Text);
    if (!dialog.ShowModal()) return false;
    plan.records.SunpouRecords[r].Text = dialog.GetValue();
    return true;
}

}  // namespace shell
