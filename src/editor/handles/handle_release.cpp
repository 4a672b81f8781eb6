// The release of a dragged handle: what derives from the new points, over every
// selected element, is each kind's row.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/commands/element_makers.h"
#include "editor/element_access.h"
#include "editor/handles/handle_drag.h"
#include "editor/handles/release_walk.h"
#include "editor/plugins.h"
#include "editor/room_services.h"
#include "editor/selection/handle_marks.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/selection/selection_lists.h"
#include "editor/services/fitting_labels.h"
#include "editor/services/text_inputs.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/plan_file/block_tags.h"
#include "model/records/bihin_table.h"

namespace editor {
namespace {

// Each layer's selection is copied into listed before a row runs, because a row may delete
// elements and so change the chain it would be walking. The deleted flags are indexed by pool slot
// and shared by all layers, so an element that went with an earlier one's group is skipped when
// its turn comes.
void ReleaseSelection(Editor& e, bool alt) {
    ReleaseWalk w{e, alt, std::vector<bool>(e.plan.elements.ElementPool.size(), false)};
    const RoomRefreshBatch rooms(*e.roomServices);
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
        std::vector<model::ElementIndex> listed;
        for (model::ElementIndex element : model::PickedElements(e.plan, layer)) listed.push_back(element);
        for (model::ElementIndex element : listed) {
            if (w.deleted[element.slot()]) continue;
            if (auto released = e.plugins->BehaviourOf(model::ElementAt(e.plan, element).Kind()).released)
                released(w, element);
        }
    }
}

// A text's box resized by its handle: the text property refits it to its text and takes its own undo
// point.
bool ResizeDraggedText(Editor& e) {
    const model::ElementIndex text = e.DragElement;
    // The handles of a state with a handle arm stand for no element.
    if (text == model::kNoElement || e.plugins->FindHandleArm(e.CurState) != nullptr ||
        !model::IsTextBihin(e.plan, text))
        return false;
    const model::PlanElement& el = model::ElementAt(e.plan, text);
    // A text without points is measured from the origin, and one without a place record keeps p1
    // equal to p0, which gives the size "0:0".
    const model::Point p0 = el.Points.empty() ? model::Point{} : el.Points[0];
    model::Point p1 = p0;
    if (e.plan.records.BihinPlaceRecords.Holds(el.KindIndex)) {
        const model::BihinPlaceRecord& r = e.plan.records.BihinPlaceRecords[el.KindIndex];
        p1 = {p0.x + r.Width, p0.y + r.Depth};
    }
    e.InputPoints[0] = p0;
    e.InputPoints[1] = p1;
    // The differences are taken in 64 bits and made positive, so a box that runs left or up from
    // its first point still gives a plain size: a Width of -1200 and a Depth of 300 become
    // "1200:300".
    const std::string size = std::to_string(std::abs(static_cast<int64_t>(p1.x) - p0.x)) + ":" +
                             std::to_string(std::abs(static_cast<int64_t>(p1.y) - p0.y));
    e.services.texts->Text_SetProperty(e, "Size", size);
    return true;
}

}  // namespace

void MarkObj_MouseUp(Editor& e, int16_t, const PointerEvent& event) {
    // While the text input is visible the release does nothing at all, and the drag fields keep
    // their values.
    if (e.view.Overlay().txtInput.Visible) return;
    if (e.DragHandle >= 0) {
        // Gives InputPoints its three slots before ResizeDraggedText writes the first two by
        // index.
        e.InputPoints.assign(3, model::Point{});
        const bool textResized = ResizeDraggedText(e);
        model::BumpChangeStamp(e.plan, model::TagElements);
        ReleaseSelection(e, event.modifiers.alt);
        // The state's arm runs after the rows, so it finds the points they settled, and before
        // DragHandle and DragElement are cleared below.
        if (const HandleArm* arm = e.plugins->FindHandleArm(e.CurState)) arm->release(e);
        e.DragHandle = -1;
        e.DragElement = model::kNoElement;
        ClearLineShapes(e.view.Overlay());
        RemakeHandleMarks(e);
        // A resized text already has its undo point from the property; a second one here would
        // make a single drag take two undo steps.
        if (!textResized) e.view.UndoPoint();
        DrawZumen(e);
        e.plan.wide.PlaneCount = 0;
    }
    // Reset even when no handle was being dragged, as after a refused drag.
    e.handleDrag.sizeHandle = 0;
}

}  // namespace editor
