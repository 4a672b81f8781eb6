/*
 * Pushes q out of the wall marks that p lies on. For each mark on the floor's room layer, p is
 * turned into the mark's own frame to test it along and across the line, and a hit moves one
 * coordinate of q. Each mark works on the q that the marks before it left.
 */
#include "elements/walls/kabeatu_face.h"

#include <cmath>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_boxes.h"
#include "platform/numbers.h"

namespace walls {
namespace {

constexpr int32_t kOnMark = 10;  // how far off a mark a point still counts as on it, mm

double Sign(int32_t v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

}  // namespace

void OffsetToKabeatuFace(const model::Plan& plan, model::FloorIndex floor, model::Point p, model::Point& q) {
    for (model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
        const model::PlanElement& mark = model::ElementAt(plan, i);
        const auto v = model::ElementVertices(mark);
        if (mark.Kind() != model::KindKabeatu || v.size() < 2) continue;
        const double dx = double(v[1].x) - v[0].x;
        const double dy = double(v[1].y) - v[0].y;
        const double length = std::hypot(dx, dy);
        if (length == 0) continue;
        const double ux = dx / length;
        const double uy = dy / length;
        const int32_t t = mark.SubType;
        const model::Point local = model::ToLocalFrame(p, {v[0], ux, uy});
        if (!(-kOnMark < local.x && local.x < length + kOnMark && std::abs(local.y) < t + kOnMark)) continue;
        if (std::abs(uy) > std::abs(ux)) {
            // Half the thickness measured along x, not square to the mark: t 240 gives 120 on a
            // vertical mark and about 170 at 45 degrees. With p.x 1000 and q.x 1050 the vertical
            // mark sets q.x to 1120.
            const double half = t / std::abs(uy) * 0.5;
            if (half > std::abs(double(q.x) - p.x)) q.x = platform::Round32(Sign(q.x - p.x) * half + p.x);
        } else {
            const double half = t / std::abs(ux) * 0.5;
            if (half > std::abs(double(q.y) - p.y)) q.y = platform::Round32(Sign(q.y - p.y) * half + p.y);
        }
    }
}

}  // namespace walls
