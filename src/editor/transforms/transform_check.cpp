/*
 * Answers, without touching the plan, whether a planned change keeps its points in range and finds
 * its room records. CheckSelectionMove walks the pick lists, with the group rings where asked, and
 * runs the command's point maps over each element; CheckSelectionThrough builds those maps from a
 * matrix. The maps must round exactly as the command does, or the answer is about other points
 * than those stored. The first failure ends the walk and is returned.
 */
#include "editor/transforms/transform_check.h"

#include <cmath>
#include <string>
#include <vector>

#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "platform/numbers.h"

namespace editor {
namespace {

platform::Error OutOfRange(model::ElementIndex element) {
    return platform::Error("element " + std::to_string(element.value()) +
                           " would leave the editable range of coordinates");
}

platform::Status CheckElement(const model::Plan& plan, model::ElementIndex element, const PointMap& vertex,
                              const PointMap& baseLine) {
    const model::PlanElement& el = model::ElementAt(plan, element);
    for (model::Point p : model::ElementVertices(el))
        if (!vertex(p)) return OutOfRange(element);
    if (el.Kind() == model::KindRoom) KEST_TRY(CheckRoomRecord(plan, element));
    // A roof face without a record has no base line to test and passes, whereas a room without one
    // is refused.
    if (el.Kind() == model::KindYaneFace && plan.records.YaneFaceRecords.Holds(el.KindIndex))
        for (model::Point p : plan.records.YaneFaceRecords[el.KindIndex].BaseLine)
            if (!baseLine(p)) return OutOfRange(element);
    return {};
}

}  // namespace

// The range is tested on the doubles because converting a value that does not fit 32 bits is
// undefined. A NaN fails both comparisons and gives none. The conversion cuts toward zero, so
// callers have to round first: -0.5 would become 0, where flooring gives -1.
std::optional<model::Point> EditablePoint(double x, double y) {
    const auto editable = [](double v) {
        return v >= -double(kEditableLimit) && v <= double(kEditableLimit);
    };
    if (!editable(x) || !editable(y)) return std::nullopt;
    return model::Point{static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

platform::Status CheckSelectionThrough(const model::Plan& plan, RingSpan span, const TransformMatrix& t) {
    // Vertices and base lines need separate maps because they are stored differently: 10.7 is
    // tested as 10 for a vertex and as 11 for a base line.
    const PointMap floored = [&t](model::Point p) {
        const TransformedPoint q = Transform(t, p);
        return EditablePoint(std::floor(q.x), std::floor(q.y));
    };
    const PointMap rounded = [&t](model::Point p) {
        const TransformedPoint q = Transform(t, p);
        return EditablePoint(platform::RoundHalfEven(q.x), platform::RoundHalfEven(q.y));
    };
    return CheckSelectionMove(plan, span, floored, rounded);
}

platform::Status CheckRoomRecord(const model::Plan& plan, model::ElementIndex element) {
    if (plan.records.RoomRecords.Holds(model::ElementAt(plan, element).KindIndex)) return {};
    return platform::Error("room element " + std::to_string(element.value()) + " has no room record",
                           platform::ErrorKind::Damaged);
}

platform::Status CheckSelectionMove(const model::Plan& plan, RingSpan span, const PointMap& vertex,
                                    const PointMap& baseLine) {
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer)
        for (model::ElementIndex i : model::PickedElements(plan, layer)) {
            KEST_TRY(CheckElement(plan, i, vertex, baseLine));
            // The listed element is tested again as part of its ring, and a ring with several
            // listed members is walked for each. This costs only time, as the checks change
            // nothing.
            if (span == RingSpan::WholeRing && model::ElementAt(plan, i).GroupNext != model::kNoElement)
                for (model::ElementIndex m : model::GroupRing(plan, i))
                    KEST_TRY(CheckElement(plan, m, vertex, baseLine));
        }
    return {};
}

}  // namespace editor
