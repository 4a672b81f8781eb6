#pragma once
// Bounding boxes, rectangles, segment length and local frames of the geometry library.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/geometry_types.h"

namespace model {

BoundingBox InitBoundingBox();
void ExtendBoundingBox(BoundingBox& box, Point p);

enum class BoxStart { FromFirstVertex, KeepBox };
// FromFirstVertex makes vertex 0 the box; KeepBox extends the given box by vertices 1.. only.
void PointsBoundingBox(std::span<const Point> polygon, BoundingBox& box, BoxStart start);

// Corner 0 the minimum, corner 1 the maximum.
std::array<Point, 2> RectFromPoints(Point p, Point q);
// False and unchanged for a rectangle without height or width.
bool NormalizeRect(RectRecord& rect);

// Keeps the midpoint; does nothing for a segment shorter than 0.0001.
void SetSegmentLength(Point& p, Point& q, int32_t length);

// (along, across) of p in the frame.
Point ToLocalFrame(Point p, const LocalFrame& frame);
Point FromLocalFrame(Point local, const LocalFrame& frame);

// The scale origin of the canvas a conversion draws on.
struct CanvasOrigin {
    double scaleLeft = 0;
    double scaleTop = 0;
};
// Fills the device buffer (one entry more than the points) with the points in pixels of the canvas.
void PlanToCanvasPoints(CanvasOrigin canvas, std::span<const Point> points, double scaleX, double scaleY,
                        std::vector<Point>& devicePoints);

}  // namespace model
