// The picks of placed fixtures and parts by their corners.
#include "editor/editor.h"
#include "elements/placed_parts/bihin_placement.h"
#include "elements/placed_parts/plan_fixture_inputs.h"
#include "model/element_chain.h"
#include "model/geometry/polygon_offset.h"
#include "model/records/gaikou_part_outline.h"

namespace fixtures {
namespace {

bool CornersHold(const std::array<model::Point, 4>& corners, model::Point p) {
    return model::PointInElementPolygon(corners, 0, p.x, p.y);
}

}  // namespace

// Rebuilds each fixture's outline and returns the first one that holds the point, so where
// fixtures overlap the layer's order decides.
model::ElementIndex PlanFixtureInputs::PickBihin(const editor::Editor& e, model::Point p,
                                                 model::LayerIndex layer) {
    if (state == nullptr) return model::kNoElement;
    // Made from the editor's own plan and current floor instead of EnvFor, so picking needs the
    // shared state for its outlines only, not a lent plan.
    FixtureEnv env{e.plan, e.app, state->outlines, e.CurKai};
    for (model::ElementIndex i : model::LayerElements(e.plan, layer)) {
        const model::PlanElement& el = e.plan.elements.At(i);
        // The point count is checked here because both base points are read just below.
        if (el.Kind() != model::KindBihin || el.Points.size() < 2) continue;
        const std::array<model::Point, 4> corners = MakeBihinOutline(
            env, el.SubType, el.Points[0], el.Points[1], model::GetBihinPlacedSize(e.plan, i));
        if (CornersHold(corners, p)) return i;
    }
    return model::kNoElement;
}

// Searches the exterior layer alone and, unlike PickBihin, needs no shared state, since a part's
// outline comes from the plan itself.
model::ElementIndex PlanFixtureInputs::PickGaikouPart(const editor::Editor& e, model::Point p) {
    for (model::ElementIndex i : model::LayerElements(e.plan, model::LayerGaikou)) {
        if (e.plan.elements.At(i).Kind() != model::KindGaikouPart) continue;
        if (CornersHold(model::MakeGaikouPartOutline(e.plan, i), p)) return i;
    }
    return model::kNoElement;
}

}  // namespace fixtures
