/*
 * Carries the selection along with the pointer and either completes the move or takes it back. The
 * state lives in the Editor: FirstPoint is the press, DragOffset the displacement already applied
 * to the model, and DragElement is kNoElement when no drag is under way. Each move applies only
 * the difference between the wanted displacement and DragOffset, so the same offset also serves to
 * undo the whole drag. Ghost lines are made at the press and then moved in the same pick-list
 * order, which is how they are matched to their elements.
 */
#include "editor/handles/drag_move.h"

#include <optional>

#include "editor/commands/command_boundary.h"
#include "editor/element_access.h"
#include "editor/plugins.h"
#include "editor/redraw/ghost_lines.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/selection/selection_lists.h"
#include "editor/services/fitting_labels.h"
#include "editor/transforms/transform_check.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/grid_pitch.h"
#include "model/plan_file/block_tags.h"

namespace editor {
namespace {

platform::Error OutOfRange() {
    return platform::Error("the drag would take the selection out of the editable range of coordinates");
}

// Every point of the listed elements, and a room's label, moved back by `back` stays editable.
platform::Status CheckMoveBy(const model::Plan& plan, model::Point back) {
    // The subtraction is done in double, so that a large coordinate cannot wrap around before it
    // is judged.
    const auto movable = [back](model::Point p) {
        return EditablePoint(double(p.x) - back.x, double(p.y) - back.y).has_value();
    };
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex element : model::PickedElements(plan, layer)) {
            const model::PlanElement& el = model::ElementAt(plan, element);
            for (model::Point p : el.Points)
                if (!movable(p)) return OutOfRange();
            if (el.Kind() == model::KindRoom && KindRecordOf(plan.records.RoomRecords, el) != nullptr &&
                !movable(plan.records.RoomRecords[el.KindIndex].LabelPos))
                return OutOfRange();
        }
    return {};
}

}  // namespace

void StartDragMove(Editor& e, model::ElementIndex element, model::Point press) {
    e.DragElement = element;
    e.FirstPoint = press;
    e.DragOffset = {};
    // Emptied before the new ghost lines are made, because MoveSelectedBy counts them from index
    // 0.
    e.view.Overlay().GhostLineCount = 0;
    MakeSelectGhostLines(e);
    e.CurStep = StepDragMove;
}

void MakeSelectGhostLines(Editor& e) {
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex element : model::PickedElements(e.plan, layer)) MakeGhostLines(e, element);
}

platform::Status MoveSelectedBy(Editor& e, model::Point back) {
    // The whole selection is checked in a pass of its own, since a refusal halfway through the
    // writes would leave it partly moved.
    KEST_TRY(CheckMoveBy(e.plan, back));
    // Index of the current element's first ghost line. If the first two elements have 4 and 2
    // lines, they start at 0 and 4, and a third starts at 6.
    int16_t ghost = 0;
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex element : model::PickedElements(e.plan, layer)) {
            model::PlanElement& el = model::ElementAt(e.plan, element);
            for (model::Point& p : e.plan.elements.WritePoints(element)) {
                p.x -= back.x;
                p.y -= back.y;
            }
            // The label position is stored in the room's record and not among its points, so it
            // has to be shifted separately.
            if (el.Kind() == model::KindRoom && KindRecordOf(e.plan.records.RoomRecords, el) != nullptr) {
                model::Point& label = e.plan.records.RoomRecords[el.KindIndex].LabelPos;
                label.x -= back.x;
                label.y -= back.y;
            }
            MoveGhostLines(e, ghost, element);
            ghost = static_cast<int16_t>(ghost + GhostLinesOf(e.plan, element));
        }
    return {};
}

void TrackDragMove(Editor& e, const PointerEvent& event) {
    if (e.DragElement == model::kNoElement) return;
    const model::Point s{model::OnGridDistance(e.plan.grid, event.x - static_cast<float>(e.FirstPoint.x)),
                         model::OnGridDistance(e.plan.grid, event.y - static_cast<float>(e.FirstPoint.y))};
    // The sign is reversed because MoveSelectedBy subtracts: with 300 applied and 500 wanted, back
    // is -200 and the points move by +200.
    const std::optional<model::Point> back =
        EditablePoint(double(e.DragOffset.x) - s.x, double(e.DragOffset.y) - s.y);
    // A pointer still within the same snap step gives a difference of zero, and the model is not
    // touched.
    const platform::Status moved =
        back ? (back->x != 0 || back->y != 0 ? MoveSelectedBy(e, *back) : platform::Status())
             : platform::Status(OutOfRange());
    if (moved.ok()) {
        e.DragOffset = s;
        return;
    }
    // Every step so far was checked, so the way back to the press is exact.
    platform::Discard(MoveSelectedBy(e, e.DragOffset), "the selection stood there before the drag");
    e.DragOffset = {};
    // With no drag element, later moves return at once and the release takes no undo point.
    e.DragElement = model::kNoElement;
    e.CurStep = StepIdle;
    ClearLineShapes(e.view.Overlay());
    DrawZumen(e);
    Refuse(e, "ドラッグ移動", moved.error());
}

void EndDragMove(Editor& e) {
    // Set ahead of the early return, so the release ends the step even after a refused drag.
    e.CurStep = StepIdle;
    if (e.DragElement == model::kNoElement) return;
    // Only the kinds whose records hold positions have a row that counts the move.
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex element : model::PickedElements(e.plan, layer))
            if (auto moved = e.plugins->BehaviourOf(model::ElementAt(e.plan, element).Kind()).moved)
                moved(e, element);
    // The stamp and the per-kind callbacks come before the undo point, and the ghost lines are
    // cleared before the redraw.
    model::BumpChangeStamp(e.plan, model::TagElements);
    e.plan.wide.Model3DReady = 0;
    e.DragElement = model::kNoElement;
    ClearLineShapes(e.view.Overlay());
    e.view.UndoPoint();
    DrawZumen(e);
    e.plan.wide.PlaneCount = 0;
}

}  // namespace editor
