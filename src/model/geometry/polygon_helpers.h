#pragma once
// Small operations on point arrays shared by the editor, the room and roof code, the area calculation
// and the sheet engine: where a segment meets a polygon's outline, clean-up, reversal, a truncating
// rotation and the area centroid. Each works on the first count points of the array it is given.
#include <array>
#include <cstdint>
#include <span>

#include "model/geometry/geometry_types.h"

namespace model {

// How segment ab meets the outline, each end tested with a tolerance of 3: 0 neither end on it, 1 only
// a, 2 only b, 3 both but not found on one common edge, 4 both on one edge.
enum LineOnPolygon : int16_t {
    LineOffPolygon = 0,
    LineStartOnPolygon = 1,
    LineEndOnPolygon = 2,
    LineEndsOnPolygon = 3,
    LineOnPolygonEdge = 4,
};
int16_t CheckLineOnPolygon(std::span<const Point> polygon, Point a, Point b);

// Drops coincident vertices and vertices where the outline runs straight on or turns back, packing the
// kept ones at the front in their cyclic order; the array keeps its size. The new vertex count.
int16_t CleanupPolygon(std::span<Point> polygon);

void ReversePoints(std::span<Point> points);

// The rectangle of half width h around the centre line p-q, reaching h beyond both ends: p - hu + hn,
// q + hu + hn, q + hu - hn, p - hu - hn (u along the line, n to its left). False, rectangle untouched,
// for a line shorter than 0.1.
bool MakeWallRectangle(Point p, Point q, std::array<Point, 4>& rectangle, int16_t halfWidth);

// x' = trunc(x·c − y·s) + dx, y' = trunc(x·s + y·c) + dy; an overflow throws GeometryError.
void RotateMovePoints(std::span<Point> points, double sine, double cosine, int32_t dx, int32_t dy);

struct PolygonCentroid {
    double x = 0;
    double y = 0;
    double area = 0;  // signed, half the shoelace sum; 0 for fewer than three points
};
// One point gives itself, two their midpoint, more the area centroid, whichever way the outline runs. A
// polygon of three or more points without area has no area centroid: it gives the mean of its points,
// which callers summing centres can still use.
PolygonCentroid GetPolygonCentroid(std::span<const Point> points);

}  // namespace model
