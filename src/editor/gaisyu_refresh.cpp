#include "editor/gaisyu_refresh.h"

#include <algorithm>
#include <span>
#include <vector>

#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/geometry/polygon_helpers.h"
#include "model/outline/floor_outline.h"
#include "model/plan_file/block_tags.h"
#include "summary/element_measures.h"

namespace editor {
namespace {

constexpr int16_t kOutlineWallType = 2;

GaisyuStamps LiveStamps(const model::Plan& plan) {
    const auto& live = plan.stamps.ChangeStamps;
    return {live[model::TagRooms], live[model::TagKabe], live[model::TagYaneFaces]};
}

bool Current(const GaisyuStamps& live, const GaisyuStamps& seen) {
    return live.rooms != 0 && live.walls != 0 && live.roof != 0 && live.rooms == seen.rooms &&
           live.walls == seen.walls && live.roof == seen.roof;
}

bool IsOutlineWall(const model::Plan& plan, const model::PlanElement& e) {
    if (e.Kind() != model::KindKabe || e.Count < 2 || e.Points.size() < 2) return false;
    const auto& records = plan.records.KabeRecords.Records;
    if (e.KindIndex < 0 || static_cast<size_t>(e.KindIndex) >= records.size()) return false;
    return records[static_cast<size_t>(e.KindIndex)].Type == kOutlineWallType;
}

}  // namespace

void DeleteStrayGaisyuKabe(model::Plan& plan, model::SheetRowStore& rows, int16_t wallsLayer) {
    const int16_t outline = model::FindGaisyuElement(plan, static_cast<int16_t>(wallsLayer - 6));
    if (outline == -1) return;
    const std::span<const model::Point> polygon = summary::ElementVertices(model::ElementAt(plan, outline));
    std::vector<int16_t> picked;
    for (int16_t i : model::PickedElements(plan, wallsLayer)) picked.push_back(i);
    std::vector<int16_t> stray;
    for (int16_t i : model::LayerElements(plan, wallsLayer)) {
        const model::PlanElement& e = model::ElementAt(plan, i);
        if (!IsOutlineWall(plan, e)) continue;
        if (model::CheckLineOnPolygon(polygon, e.Points[0], e.Points[1]) == model::LineOnPolygonEdge)
            continue;
        if (std::find(picked.begin(), picked.end(), i) == picked.end()) stray.push_back(i);
    }
    for (int16_t i : stray) model::DeleteElement(plan, rows, i);
}

platform::Status UpdateGaisyuIfChanged(model::Plan& plan, model::SheetRowStore& rows, GaisyuStamps& stamps) {
    const GaisyuStamps live = LiveStamps(plan);
    if (Current(live, stamps)) return {};
    stamps = live;
    for (int16_t floor = 1; floor <= 3; ++floor) {
        const platform::Status s =
            model::UpdateGaisyuElement(plan, rows, floor, static_cast<int16_t>(6 + floor));
        if (!s.ok()) {
            stamps = {};
            return s;
        }
    }
    for (int16_t layer = model::LayerGaisyu1; layer <= model::LayerGaisyu3; ++layer)
        DeleteStrayGaisyuKabe(plan, rows, layer);
    return {};
}

}  // namespace editor
