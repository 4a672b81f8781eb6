/*
 * Makes mirrored copies beside the selection and turns the selection in place. Both commands test
 * where the points would land before the first change, so a refusal leaves the plan as it was. The
 * mirror goes through a matrix and the shared CopySelection, while the rotation applies its own
 * rounded formula to the vertices. In both, the element's kind then gets a hook to put right what
 * it keeps beside its vertices.
 */
#include "editor/transforms/mirror_rotate.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "editor/element_access.h"
#include "editor/plugins.h"
#include "editor/room_services.h"
#include "editor/selection/editing_helpers.h"
#include "editor/selection/selection_lists.h"
#include "editor/transform_matrix.h"
#include "editor/transforms/copy_commands.h"
#include "editor/transforms/transform_check.h"
#include "editor/transforms/transform_points.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry_boxes.h"
#include "model/grid_pitch.h"
#include "model/pick_lists.h"
#include "platform/numbers.h"

namespace editor {
namespace {

// The axis is the box's edge on the chosen side. Y grows downward, so Up takes the smallest y and
// Down the largest. The box must already include the margin, as none is added here.
TransformMatrix MirrorOf(MirrorSide side, const model::BoundingBox& box) {
    switch (side) {
        case MirrorSide::Up:
            return MirrorAboutHorizontal(box.min.y);
        case MirrorSide::Right:
            return MirrorAboutVertical(box.max.x);
        case MirrorSide::Down:
            return MirrorAboutHorizontal(box.max.y);
        case MirrorSide::Left:
            return MirrorAboutVertical(box.min.x);
    }
    // Reached only by a value outside the enumeration, which then moves nothing.
    return TranslationMatrix(0, 0);
}

// A turn about (cx, cy). With centre (0, 0), cosine 0 and sine 1 the point (100, 0) goes to (0,
// 100), which is clockwise with y pointing down. The call operator gives the point to store and
// Checked the same point tested against the range; their formulas must stay alike, or the check
// would answer for other points than those stored.
struct Rotation {
    double cx;
    double cy;
    double cosine;
    double sine;

    model::Point operator()(model::Point p) const {
        const double dx = p.x - cx;
        const double dy = p.y - cy;
        return {RoundedCoordinate(dx * cosine - dy * sine + cx),
                RoundedCoordinate(dy * cosine + dx * sine + cy)};
    }
    std::optional<model::Point> Checked(model::Point p) const {
        const double dx = p.x - cx;
        const double dy = p.y - cy;
        return EditablePoint(platform::RoundHalfEven(dx * cosine - dy * sine + cx),
                             platform::RoundHalfEven(dy * cosine + dx * sine + cy));
    }
};

// No vertex order is repaired here, unlike in ConvPoints, because a rotation keeps the sign of the
// polygon's area. The kind's hook runs last and finds the vertices already turned.
void RotateElement(Editor& e, model::ElementIndex element, const Rotation& turn) {
    model::PlanElement& el = model::ElementAt(e.plan, element);
    for (model::Point& p : e.plan.elements.WriteVertices(element)) p = turn(p);
    MarkLayerEdited(e.plan, el.Layer);
    if (auto turned = e.plugins->BehaviourOf(el.Kind()).turned) turned(e, element, turn);
}

}  // namespace

void MarkLayerEdited(model::Plan& plan, model::LayerIndex layer) {
    model::BumpLayerStamps(plan, layer);
    plan.wide.Model3DReady = 0;
}

platform::Status RevCopyToSide(Editor& e, MirrorSide side) {
    if (!CheckCopyCapacity(e, CountCopiesOfSelection(e.plan))) return {};
    model::BoundingBox box = GetSelectRange(e.plan);
    // A box whose maximum lies below its minimum holds no point. One with zero width or height, as
    // a straight line gives, passes and is mirrored.
    if (box.max.x < box.min.x || box.max.y < box.min.y) return {};
    // Held as a double so that widening the box near the ends of the 32-bit range cannot overflow
    // before EditablePoint has tested it.
    const double g = e.plan.grid.GridModule;
    const std::optional<model::Point> low = EditablePoint(box.min.x - g, box.min.y - g);
    const std::optional<model::Point> high = EditablePoint(box.max.x + g, box.max.y + g);
    if (!low || !high)
        return platform::Error("the mirror axis would leave the editable range of coordinates");
    box = {*low, *high};
    // With a module of 910 and a right edge at 1000 the axis for Right lies at 1910, so a vertex
    // on that edge lands at 2820, two modules away from its source.
    const TransformMatrix mirror = MirrorOf(side, box);
    KEST_TRY(CheckSelectionThrough(e.plan, RingSpan::WholeRing, mirror));
    // For a copied ring only the owner is handed over here, with its vertices already mirrored;
    // GiveCopiedTextsOwnCodes walks the ring by itself.
    SelectCopies(e, CopySelection(e, mirror, [&e](model::ElementIndex c) {
                     if (auto mirrored = e.plugins->BehaviourOf(model::ElementAt(e.plan, c).Kind()).mirrored)
                         mirrored(e, c);
                     GiveCopiedTextsOwnCodes(e, c);
                 }));
    e.view.UndoPoint();
    DrawZumen(e);
    return {};
}

platform::Status CmdKaiten(Editor& e, AngleDialog& dialog) {
    if (dialog.ShowModal()) {
        const float angle = dialog.GetRad();
        // Spans the vertices of the listed elements only, the same ones RotateSelect turns.
        model::BoundingBox box = model::InitBoundingBox();
        for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
            for (model::ElementIndex i : model::PickedElements(e.plan, layer))
                for (model::Point p : ElementVertices(model::ElementAt(e.plan, i)))
                    model::ExtendBoundingBox(box, p);
        // A refusal returns here, before the undo point, so no step is recorded for a turn that
        // did not happen.
        KEST_TRY(RotateSelect(e, box.min, box.max, std::cos(double(angle)), std::sin(double(angle))));
        e.view.UndoPoint();
    }
    // Also reached when the dialog was cancelled.
    DrawZumen(e);
    return {};
}

platform::Status RotateSelect(Editor& e, model::Point boxMin, model::Point boxMax, double cosine,
                              double sine) {
    // Summed in 64 bits: two corners at 2,000,000,000 add up to 4,000,000,000, which 32 bits
    // cannot hold.
    const int32_t cx = RoundedCoordinate((int64_t{boxMin.x} + boxMax.x) / 2.0);
    const int32_t cy = RoundedCoordinate((int64_t{boxMin.y} + boxMax.y) / 2.0);
    // With the centre on the grid, a quarter turn takes grid points to grid points where the pitch
    // is the same both ways.
    const Rotation turn{double(model::OnXGrid(e.plan.grid, static_cast<float>(cx))),
                        double(model::OnYGrid(e.plan.grid, static_cast<float>(cy))), cosine, sine};
    const PointMap checked = [&turn](model::Point p) { return turn.Checked(p); };
    // Only the listed elements are checked because only they are turned. One map serves vertices
    // and base lines alike, as this turn rounds both in the same way.
    KEST_TRY(CheckSelectionMove(e.plan, RingSpan::Listed, checked, checked));
    const RoomRefreshBatch rooms(*e.roomServices);
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex i : model::PickedElements(e.plan, layer)) RotateElement(e, i, turn);
    return {};
}

}  // namespace editor
