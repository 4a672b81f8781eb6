#pragma once
// The geometry a stairs element derives from its walking line each time it is used: the two side lines
// (one corner per distinct vertex), the polygon kept in front of a cut line, and the outline of the picks.
#include <cstdint>
#include <span>
#include <vector>

#include "model/indices.h"
#include "model/plan.h"
#include "model/point.h"

namespace stairs {

// What the sides read besides the line: the wall-thickness marks of the floor that push a side toward
// the walking line, the grid module a negative width stands for, and the standard wall thickness.
struct KaidanSideEnv {
    const model::Plan& plan;
    model::FloorIndex floor = model::kFloor1;
    int16_t KabeWidth = 120;
};

struct KaidanSides {
    std::vector<int16_t> vertices;  // positions in the line of its distinct vertices
    int16_t s = 0;
    std::vector<model::Point> right;  // R(0..s-1), on the walker's right hand
    std::vector<model::Point> left;   // L(0..s-1)
};

// False when the line has fewer than two distinct vertices. A negative width is replaced in the variable
// passed by the grid module (callers pass a copy).
bool GetKaidanSides(std::span<const model::Point> line, int32_t& width, const KaidanSideEnv& env,
                    KaidanSides& sides);

// The distinct vertex `k` of the line.
model::Point DistinctVertex(std::span<const model::Point> line, const KaidanSides& sides, int k);

struct KaidanCut {
    std::vector<model::Point> polygon;  // R(0..c), the two ends of the cut line, L(c..0); empty: no cut
    model::Point cutPoint;              // where the cut line crosses the walking line
    int16_t segment = 0;                // c, the distinct vertex the cut segment starts at
};

// No cut for a cut length of 0 or less, or one at or beyond the whole line.
KaidanCut GetKaidanCutPolygon(std::span<const model::Point> line, const KaidanSides& sides, int32_t cutLength,
                              float cutAngle);

// L(0..s-1) then R(s-1..0), of the element's line with a copy of its width; empty when the sides cannot
// be built or the element is no stairs.
std::vector<model::Point> GetKaidanOutline(const model::Plan& plan, model::ElementIndex element,
                                           int16_t kabeWidth);

}  // namespace stairs
