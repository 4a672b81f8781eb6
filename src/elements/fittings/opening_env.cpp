/*
 * Shared lookups and placement for the builders of openings in 3-D. TateguOf turns an element
 * index into its record, OpeningTop derives the opening's height from that record, and
 * PlaceLocalPoints carries shapes drawn in the wall's own axes into the plan.
 */
#include "elements/fittings/opening_env.h"

#include "model/element_store.h"
#include "model/geometry/rotate_points_3d.h"
#include "model/plan.h"

namespace fittings {

// The element's existence and kind are checked before KindIndex is used, since that index means a
// fitting record only for KindTategu.
const model::TateguRecord* TateguOf(const model::Plan& plan, model::ElementIndex fitting) {
    if (!plan.elements.Holds(fitting)) return nullptr;
    const model::PlanElement& e = plan.elements.At(fitting);
    if (e.Kind() != model::KindTategu || !plan.records.TateguRecords.Holds(e.KindIndex)) return nullptr;
    return &plan.records.TateguRecords[e.KindIndex];
}

// A zero Uwaba counts as unset: Height 1100 then gives 2000, while 1800 gives 1800.
int32_t OpeningTop(const model::TateguRecord& record) {
    if (record.Uwaba != 0) return record.Uwaba;
    return record.Height < 1800 ? 2000 : record.Height;
}

int16_t OpeningSlotTexture(const OpeningBuildEnv& env, int16_t slot) {
    return static_cast<int16_t>(env.builds.LoadTexture(env.builds.SurfaceTextureFile(slot), ""));
}

// The points come by value, so turning them leaves the caller's shape as it was.
std::vector<model::Vertex3> PlaceLocalPoints(std::vector<model::ScenePoint> local, double ux, double uy,
                                             model::Point origin, int32_t base) {
    model::RotatePoints3D(local, -uy, ux);
    std::vector<model::Vertex3> placed;
    placed.reserve(local.size());
    for (const model::ScenePoint& p : local)
        placed.push_back({origin.x + p.x, base + p.height, origin.y + p.y});
    return placed;
}

}  // namespace fittings
