#pragma once
// Parallel offsets of plan polygons and the polygon regions of inside tests. For a polygon with a positive
// TwicePolygonArea (how rooms and outlines are stored) a positive distance shrinks it.
#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "platform/polygon_region.h"

namespace model {

// Drops repeated consecutive vertices (cyclically; the last of a run stays). The array keeps one spare entry.
void CleanPolygon(std::vector<Point>& polygon, int16_t& n);
void CleanPolygonCopy(std::span<const Point> polygon, std::vector<Point>& copy, int16_t& count);

// Offset of corner q, reached from r and left toward p, at distance d from both edge lines.
Point BisectorOffsetPoint(Point p, Point q, Point r, double d);
// How far OffsetPolygon moves any corner at distance d, rounding included.
double LargestCornerShift(double d);
// Every vertex of the closed source offset by d into the destination (grown to hold the points).
void OffsetPolygon(std::span<const Point> source, std::vector<Point>& destination, int16_t d);

// Point at signed distance a from the line P->A and b from the line P->B.
Point OffsetCornerPoint(Point p, Point a, Point b, double da, double db);
// The same with a finer guard and the offset truncated toward zero.
Point OffsetCornerPointFix(Point p, Point a, Point b, double da, double db);
// Edge i (vertex i to i+1) moves by distances[i]; the polygon changes in place.
void OffsetPolygonEdges(std::span<Point> polygon, std::span<const int32_t> distances);

// The region of the cleaned polygon offset by the margin; no region on any arithmetic error.
platform::PolygonRegion MakePolygonRegion(std::span<const Point> polygon, int16_t margin);
bool PointInRegion(const platform::PolygonRegion& region, int32_t x, int32_t y);
// Inside the polygon grown or shrunk by the margin; with margin 0 the points are taken as they are.
bool PointInElementPolygon(std::span<const Point> polygon, int16_t margin, int32_t x, int32_t y);

}  // namespace model
