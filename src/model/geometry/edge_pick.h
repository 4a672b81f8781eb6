#pragma once
// Searches for the polygon edge nearest to the pointer within a tolerance given in screen pixels, for
// placing fittings, splitting rooms and pointing at outlines. Each returns -1 when no edge lies within the
// tolerance, and then leaves the out points alone. The line values are the plan model's 32-bit line
// coefficients: an edge beyond their range (about 46 m from the origin) throws GeometryError.
#include <cstdint>

#include "model/indices.h"
#include "model/point.h"

namespace model {

struct Plan;

// Which side of an edge the pointer may lie on. For a polygon with a positive doubled area the inner
// side is where the line value is not positive. Other values accept nothing.
inline constexpr int16_t kEdgeSideAny = 0;
inline constexpr int16_t kEdgeSideInner = 1;
inline constexpr int16_t kEdgeSideOuter = 2;

struct EdgePick {
    int32_t x = 0;  // the pointer, plan mm
    int32_t y = 0;
    int16_t side = kEdgeSideAny;
    int16_t pixels = 0;  // the tolerance in canvas pixels
    double zoomX = 27;   // plan mm per canvas pixel of the plan view
};

// The tolerance in plan mm; below 1 (a tiny zoom with a small pixel tolerance) nothing can be found.
int32_t EdgePickTolerance(double zoomX, int16_t pixels);

// Every edge of every room of the list that starts at head; the room's index.
ElementIndex FindNearestRoomEdgeInList(const Plan& plan, ElementIndex head, const EdgePick& pick, Point& a,
                                       Point& b);

enum class WallSearch { RoomsOnly, RoomsAndWalls };
// The rooms of the layer; then, when no room edge is near, the first edge of every wall line of the
// floor's walls layer (rooms layers 1 to 3 only). The element's index.
ElementIndex FindNearestRoomOrWallEdge(const Plan& plan, LayerIndex layer, const EdgePick& pick, Point& a,
                                       Point& b, WallSearch walls);

// Every edge of one element of any kind; the index of the edge's first vertex.
int16_t FindNearestEdgeOfElement(const Plan& plan, ElementIndex element, const EdgePick& pick, Point& a,
                                 Point& b);

// Every edge of every floor outline of the layer; the outline's index.
ElementIndex FindNearestOutlineEdge(const Plan& plan, LayerIndex layer, const EdgePick& pick, Point& a,
                                    Point& b);

}  // namespace model
