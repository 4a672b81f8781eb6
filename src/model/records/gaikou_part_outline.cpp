/*
 * Works out four plan points for an exterior part by scaling its model footprint, rounding it,
 * then turning and shifting it so that its first corner lies on the element's first point and its
 * width runs towards the second.
 */
#include "model/records/gaikou_part_outline.h"

#include <cmath>

#include "model/element_chain.h"
#include "model/plan.h"
#include "platform/numbers.h"

namespace model {

std::array<Point, 4> MakeGaikouPartOutline(const Plan& plan, ElementIndex element) {
    const PlanElement& el = ElementAt(plan, element);
    const auto v = ElementVertices(el);
    if (v.size() < 2) return {};
    const Point p0 = v[0];
    const Point p1 = v[1];
    if (!plan.records.GaikouPartRecords.Holds(el.KindIndex)) return {p0, p1, p1, p0};
    const GaikouPartRecord& r = plan.records.GaikouPartRecords[el.KindIndex];
    // Just the extent of the bounds is used, so the model's own offset from its origin drops out.
    const int32_t w0 = r.ModelBounds[1].x - r.ModelBounds[0].x;
    const int32_t d0 = r.ModelBounds[1].y - r.ModelBounds[0].y;
    // A footprint axis of 0 cannot be scaled; it keeps scale 1.
    const double sx = r.Width > 0 && w0 != 0 ? double(r.Width) / w0 : 1.0;
    // A footprint 600 deep placed with depth 1200 gives 2; a placed depth of 0 keeps the model's
    // depth.
    const double sy = r.Depth > 0 && d0 != 0 ? double(r.Depth) / d0 : 1.0;
    const double length = std::hypot(double(p1.x) - p0.x, double(p1.y) - p0.y);
    // Coinciding points give no direction, so the part stays unturned and nothing is divided by 0.
    const double cos = length > 0 ? (double(p1.x) - p0.x) / length : 1.0;
    const double sin = length > 0 ? (double(p1.y) - p0.y) / length : 0.0;
    const std::array<Point, 4> corners{{{0, 0}, {w0, 0}, {w0, d0}, {0, d0}}};
    std::array<Point, 4> out;
    for (size_t i = 0; i < corners.size(); ++i) {
        const double lx = platform::RoundHalfEven(sx * corners[i].x);
        const double ly = platform::RoundHalfEven(sy * corners[i].y);
        out[i] = {platform::Round32(p0.x + lx * cos - ly * sin),
                  platform::Round32(p0.y + lx * sin + ly * cos)};
    }
    return out;
}

}  // namespace model
