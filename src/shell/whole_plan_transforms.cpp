/*
 * Prepares the plan's pick lists and change stamps for commands on whole floors, then leaves the
 * geometry to WholePlanCommands.
 */
#include "shell/whole_plan_transforms.h"

#include <cmath>
#include <vector>

#include "editor/selection/selection_lists.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry_boxes.h"
#include "model/pick_lists.h"
#include "model/plan_file/block_tags.h"

namespace shell {

void ZenKaiten(model::Plan& plan, WholePlanCommands& commands, editor::AngleDialog& dialog) {
    commands.CancelCommand();
    // Ending the command clears the selection in the select states only; an element listed twice
    // would make its pick list a cycle.
    editor::ClearSelectionLists(plan);
    // Fills the pick lists that RotateSelect works from, before the dialog is shown.
    for (model::LayerIndex layer = editor::kFirstPickLayer; layer <= editor::kLastPickLayer; ++layer)
        platform::Discard(model::PickAll(plan, layer), "layers 1 to 14 have pick lists");
    dialog.SetKakudo(0);
    if (dialog.ShowModal()) {
        const double r = dialog.GetRad();
        // The box starts empty and grows by every vertex of every picked element, so it spans all
        // floors together and they turn about one common centre.
        model::BoundingBox box = model::InitBoundingBox();
        for (model::LayerIndex layer = editor::kFirstPickLayer; layer <= editor::kLastPickLayer; ++layer) {
            for (model::ElementIndex e : model::PickedElements(plan, layer)) {
                const model::PlanElement& el = plan.elements.At(e);
                model::BumpLayerStamps(plan, el.Layer);
                for (model::Point p : model::ElementVertices(el)) model::ExtendBoundingBox(box, p);
            }
        }
        commands.RotateSelect(box.min, box.max, std::cos(r), std::sin(r));
    }
    // Runs after a cancelled dialog too, since the lists were filled before it opened. It starts
    // at LayerFree, one layer below those picked above, so that list is emptied as well.
    for (model::LayerIndex layer = model::LayerFree; layer <= editor::kLastPickLayer; ++layer)
        platform::Discard(model::ClearPickList(plan, layer), "layers 0 to 14 all have pick lists");
    commands.UndoPoint();
    commands.DrawZumen();
}

void CopyFromFloor(WholePlanCommands& commands, model::FloorIndex source, model::FloorIndex current) {
    // Returning here keeps a floor from being copied onto itself and leaves the view unchanged.
    if (source == current) {
        commands.Beep();
        return;
    }
    commands.CmdCopyKaiToKai(source, current);
    commands.CmdDispFit();
}

void YaneKaiten(model::Plan& plan, WholePlanCommands& commands) {
    // Stamped before the rotation starts, whatever the selection holds.
    model::BumpChangeStamp(plan, model::TagYaneFaces);
    commands.CmdKaiten();
}

// Any value other than floor 1 or 2 is taken as floor 3 and yields floors 1 and 2.
OtherFloors FloorsBesides(model::FloorIndex current) {
    if (current == model::kFloor1) return {model::kFloor2, model::kFloor3};
    if (current == model::kFloor2) return {model::kFloor1, model::kFloor3};
    return {model::kFloor1, model::kFloor2};
}

}  // namespace shell
