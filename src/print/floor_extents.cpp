/*
 * Measures each floor's drawing through its own list of layers and records the box together with a
 * bit for the floor.
 */
#include "print/floor_extents.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "model/geometry/geometry_types.h"
#include "planview/plan_extents.h"

namespace print {
namespace {

constexpr int16_t kFloor1Layers[] = {1, 4, 7, 11};
constexpr int16_t kFloor2Layers[] = {2, 5, 8};
constexpr int16_t kFloor3Layers[] = {3, 6, 9};

// A floor counts as drawn only when all four edges have left the int32 limits that mark an
// untouched box.
bool Widened(const model::BoundingBox& box) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    return box.min.x != kMax && box.min.y != kMax && box.max.x != kMin && box.max.y != kMin;
}

}  // namespace

void CalcZumenExtents(const model::Plan& plan, planview::PlanPainters& painters,
                      sheet::FigureSettings& figures) {
    const std::array<std::span<const int16_t>, 3> layers{kFloor1Layers, kFloor2Layers, kFloor3Layers};
    figures.FigHeimenScale10 = 1000;
    figures.FloorMask = 0;
    for (size_t a = 0; a < layers.size(); ++a) {
        model::BoundingBox box;
        planview::GetZumenRangeFull(plan, painters, layers[a], box);
        sheet::FloorExtent& extent = figures.FloorExtents[a];
        extent = {};
        if (!Widened(box)) continue;
        // Bit 0 is floor 1, so drawings on floors 1 and 3 give a mask of 5. A skipped floor keeps
        // the extent cleared above, not one from an earlier run.
        figures.FloorMask = static_cast<int16_t>(figures.FloorMask | (1 << a));
        extent = {box.min.x, box.min.y, box.max.x, box.max.y};
    }
}

}  // namespace print
