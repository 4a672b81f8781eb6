/*
 * Brings the floor outlines up to date by comparing three change stamps of the plan with the
 * copies the caller keeps. When they differ, the storeys are rebuilt first and the outline wall
 * lines are checked second, because that check measures each wall against the outline element the
 * plan holds by then. Nothing is remembered here between calls, so a caller has to pass the same
 * GaisyuStamps each time.
 */
#include "editor/gaisyu_refresh.h"

#include <algorithm>
#include <span>
#include <vector>

#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/polygon_helpers.h"
#include "model/outline/floor_outline.h"
#include "model/plan_file/block_tags.h"
#include "summary/element_measures.h"

namespace editor {
namespace {

constexpr int16_t kOutlineWallType = 2;

GaisyuStamps LiveStamps(const model::Plan& plan) {
    const model::StampTable& live = plan.stamps;
    return {live.At(model::TagRooms), live.At(model::TagKabe), live.At(model::TagYaneFaces)};
}

// A live stamp of 0 counts as out of date even when the remembered one is 0 too, so a default
// GaisyuStamps forces a rebuild.
bool Current(const GaisyuStamps& live, const GaisyuStamps& seen) {
    return live.rooms != 0 && live.walls != 0 && live.roof != 0 && live.rooms == seen.rooms &&
           live.walls == seen.walls && live.roof == seen.roof;
}

bool IsOutlineWall(const model::Plan& plan, const model::PlanElement& e) {
    // Both Count and the point list are tested because the caller reads Points[0] and Points[1].
    if (e.Kind() != model::KindKabe || e.Count < 2 || e.Points.size() < 2) return false;
    const auto& records = plan.records.KabeRecords;
    return records.Holds(e.KindIndex) && records[e.KindIndex].Type == kOutlineWallType;
}

}  // namespace

platform::Status DeleteStrayGaisyuKabe(model::Plan& plan, model::SheetRowStore& rows,
                                       model::LayerIndex wallsLayer) {
    if (wallsLayer < model::LayerGaisyu1 || wallsLayer > model::LayerGaisyu3) return {};
    const model::ElementIndex outline = model::FindGaisyuElement(plan, model::LayerToKai(wallsLayer));
    if (outline == model::kNoElement) return {};
    const std::span<const model::Point> polygon = summary::ElementVertices(model::ElementAt(plan, outline));
    std::vector<model::ElementIndex> picked;
    for (model::ElementIndex i : model::PickedElements(plan, wallsLayer)) picked.push_back(i);
    // Collected first and deleted after the loop, so that no element goes while the layer is being
    // walked.
    std::vector<model::ElementIndex> stray;
    for (model::ElementIndex i : model::LayerElements(plan, wallsLayer)) {
        const model::PlanElement& e = model::ElementAt(plan, i);
        if (!IsOutlineWall(plan, e)) continue;
        if (model::CheckLineOnPolygon(polygon, e.Points[0], e.Points[1]) == model::LineOnPolygonEdge)
            continue;
        if (std::find(picked.begin(), picked.end(), i) == picked.end()) stray.push_back(i);
    }
    platform::Status deleted;
    // A failed deletion does not end the loop; the remaining strays are still tried.
    for (model::ElementIndex i : stray) deleted.Join(model::DeleteElement(plan, rows, i));
    return deleted;
}

platform::Status UpdateGaisyuIfChanged(model::Plan& plan, model::SheetRowStore& rows, GaisyuStamps& stamps) {
    const GaisyuStamps live = LiveStamps(plan);
    if (Current(live, stamps)) return {};
    // These values were read before the rebuild, so a stamp that moves during or after it makes
    // the next call rebuild again.
    stamps = live;
    for (model::FloorIndex floor : model::kStoreys) {
        const platform::Status s = model::UpdateGaisyuElement(plan, rows, model::KaiToRoomLayer(floor),
                                                              model::KaiToGaisyuLayer(floor));
        if (!s.ok()) {
            // The return also skips the remaining floors and the stray walls.
            stamps = {};
            return s;
        }
    }
    platform::Status deleted;
    for (model::LayerIndex layer = model::LayerGaisyu1; layer <= model::LayerGaisyu3; ++layer)
        deleted.Join(DeleteStrayGaisyuKabe(plan, rows, layer));
    return deleted;
}

}  // namespace editor
