/*
 * Answers the editor's stairs requests by testing a point against freshly derived outlines, and by
 * passing a walking line on to the chain builder.
 */
#include "elements/stairs/stairs_inputs.h"

#include "editor/editor.h"
#include "editor/selection/selection.h"
#include "editor/services/fixture_inputs.h"
#include "elements/stairs/kaidan_parts.h"
#include "elements/stairs/kaidan_sides.h"
#include "model/element_chain.h"
#include "platform/polygon_region.h"

namespace stairs {

// The first hit in the layer's element order wins, so overlapping stairs are not ranked by
// distance. Elements whose sides cannot be built have no outline and cannot be picked.
model::ElementIndex PlanStairsInputs::PickKaidan(const editor::Editor& e, model::Point p,
                                                 model::LayerIndex layer) {
    for (model::ElementIndex i : model::LayerElements(e.plan, layer)) {
        if (model::ElementAt(e.plan, i).Kind() != model::KindKaidan) continue;
        const std::vector<model::Point> outline = GetKaidanOutline(e.plan, i, e.app.heimen.KabeWidth);
        if (outline.empty()) continue;
        if (platform::PolygonContains(std::span<const model::Point>(outline), platform::FillRule::Winding,
                                      p.x, p.y))
            return i;
    }
    return model::kNoElement;
}

bool PlanStairsInputs::MakeKaidanAlongLine(editor::Editor& e, std::span<const model::Point> line, bool onLeft,
                                           int16_t width, bool alongWall) {
    const KaidanPartPlace place{editor::GetRoomType(e), onLeft, alongWall, width,
                                e.services.fixtures->BihinDefaultSheet(kStairsFixtureCode)};
    // The `stairs::` qualifier is needed: inside this member the plain name would find the member
    // itself. Success means an element was made.
    return stairs::MakeKaidanAlongLine(e.plan, line, place) != model::kNoElement;
}

}  // namespace stairs
