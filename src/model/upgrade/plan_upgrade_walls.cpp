/*
 * Cleans up walls and foundation lines: walls of zero length and hidden foundation lines that
 * repeat a visible edge are deleted, and row changes go to the deferred store. Each step walks a
 * layer, puts what must go on its pick list, and deletes the list only after the walk. What has to
 * be known beforehand, the walls that keep rows or the visible edges, is gathered in an earlier
 * walk.
 */
#include "model/upgrade/plan_upgrade_walls.h"

#include <vector>

#include "model/geometry/geometry.h"
#include "model/outline/gaisyu_set.h"
#include "model/pick_lists.h"
#include "model/upgrade/plan_upgrade_walk.h"

namespace model {

using platform::Status;

namespace {

// Walls of an older kind that still hold wall records and rows.
constexpr ElementKind kKindOldKabe{11};

// Needs two stored points whatever the vertex count says, as hidden or damaged elements may not
// have them.
platform::Result<std::span<const Point>> FirstEdgeOf(ElementIndex element, const PlanElement& e) {
    if (e.Points.size() < 2)
        return platform::Error{"element " + std::to_string(element.value()) + " has no first edge"};
    return std::span<const Point>(e.Points.data(), 2);
}

}  // namespace

Status UpgradeOldWallLayers(Plan& plan, DeferredSheetRows& rows) {
    std::vector<int16_t> keep;
    for (LayerIndex layer : kGaisyuLayers) {
        Status s = ForEachOfLayer(plan, layer, [&](ElementIndex i, const PlanElement& e) -> Status {
            if (e.Kind() != KindKabe && e.Kind() != kKindOldKabe) return {};
            platform::Result<KabeRecord*> r =
                KindRecordOf(plan.records.KabeRecords, i, e, RecordNeed::Optional);
            if (!r) return r.error();
            // The element index serves as the sheet number to keep. Walls without a record or
            // without a sheet are left out, so their rows are pruned.
            if (r.value() != nullptr && r.value()->HasSheet != 0) keep.push_back(i.value());
            return {};
        });
        if (!s) return s;
    }
    // Called once after all three floors. A call per floor would delete the rows of the other
    // floors, as their numbers would be absent from its list.
    rows.PruneWallRows(std::move(keep));
    return {};
}

Status UpgradeOldWalls(Plan& plan, DeferredSheetRows& rows) {
    // Has to come first, so that the pruning is queued ahead of any row changes from the deletions
    // below and sees the walls before some are gone.
    if (Status s = UpgradeOldWallLayers(plan, rows); !s) return s;
    for (LayerIndex layer : kGaisyuLayers) {
        Status s = ForEachOfLayer(plan, layer, [&](ElementIndex i, const PlanElement& e) -> Status {
            // Walls of the older kind took part in the pruning but get no owner and are not
            // deleted here.
            if (e.Kind() != KindKabe) return {};
            platform::Result<KabeRecord*> r =
                KindRecordOf(plan.records.KabeRecords, i, e, RecordNeed::Optional);
            if (!r) return r.error();
            if (r.value() != nullptr) r.value()->Owner = i;
            platform::Result<std::span<const Point>> edge = FirstEdgeOf(i, e);
            if (!edge) return edge.error();
            // Only a wall whose first two points coincide goes on to be picked; from (500,0) to
            // (500,0) it is, from (500,0) to (501,0) it is not.
            if (Distance(edge.value()[0], edge.value()[1]) != 0) return {};
            return PickForDeletion(plan, layer, i);
        });
        if (!s) return s;
        KEST_TRY(DeletePickList(plan, rows, layer));
    }
    return {};
}

Status UpgradeFoundationLines(Plan& plan, DeferredSheetRows& rows) {
    GaisyuSet set;
    InitGaisyu(set);
    // The visible outlines must all be in the set before any hidden line is compared, because a
    // hidden line may stand ahead of its visible twin in the list.
    Status s = ForEachOfLayer(plan, LayerKiso, [&](ElementIndex i, PlanElement& e) -> Status {
        if ((e.Flags & FlagHidden) == 0) {
            platform::Result<std::span<const Point>> outline = OutlineOf(i, e, 0);
            if (!outline) return outline.error();
            AddGaisyuPolygon(set, outline.value(), -1);
        }
        // Cleared for hidden and visible elements alike.
        e.Extra = 0;
        return {};
    });
    if (!s) return s;
    s = ForEachOfLayer(plan, LayerKiso, [&](ElementIndex i, PlanElement& e) -> Status {
        if ((e.Flags & FlagHidden) == 0) return {};
        e.Extra = 0;
        platform::Result<std::span<const Point>> edge = FirstEdgeOf(i, e);
        if (!edge) return edge.error();
        // A result of -1 means that no visible edge matches, so the hidden line stays in the plan.
        if (FindGaisyuSegment(set, edge.value()[0], edge.value()[1]) == -1) return {};
        return PickForDeletion(plan, LayerKiso, i);
    });
    if (!s) return s;
    KEST_TRY(DeletePickList(plan, rows, LayerKiso));
    EraseGaisyu(set);
    return {};
}

}  // namespace model
