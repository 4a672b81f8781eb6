/*
 * Lets the user replace the value text of a selected dimension. The command asks for a dialog, the
 * edit fills it with the current text, and the plan is redrawn only when the dialog was confirmed.
 */
#include "elements/annotations/sunpou_value.h"

#include <memory>

#include "editor/editor.h"
#include "editor/selection/hit_tests.h"
#include "model/floor_levels.h"

namespace annotations {

bool ChangeSunpouValue(model::Plan& plan, model::FloorIndex floor, editor::NumberDialog& dialog) {
    const model::ElementIndex e =
        editor::GetFirstSelectedOfKind(plan, model::KaiToRoomLayer(floor), model::KindSunpou);
    if (e == model::kNoElement) return false;
    const model::RecordIndex r = plan.elements.At(e).KindIndex;
    // The element holds just an index into the dimension records, so it is checked before the
    // record is read or written.
    if (!plan.records.SunpouRecords.Holds(r)) return false;
    dialog.InputNumber("寸法値？", "寸法値変更", plan.records.SunpouRecords[r].Text);
    if (!dialog.ShowModal()) return false;
    plan.records.SunpouRecords[r].Text = dialog.GetValue();
    return true;
}

void CmdChangeSunpouValue(editor::Editor& e) {
    if (e.dialogs == nullptr) return;
    const std::unique_ptr<editor::NumberDialog> dialog = e.dialogs->NewNumberDialog();
    if (dialog && ChangeSunpouValue(e.plan, e.CurKai, *dialog)) editor::DrawZumen(e);
}

}  // namespace annotations
