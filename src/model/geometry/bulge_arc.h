#pragma once
// Arcs given by a chord and a signed bulge: the circle of such an arc, its drawing on a picture
// canvas, and the drawing of a polygon whose vertices may be arc apexes (rooms with curved walls).
#include <cstdint>
#include <vector>

#include "model/point.h"
#include "platform/canvas.h"

namespace model {

// The circle of the arc from p to q whose apex lies `bulge` from the chord's midpoint, measured
// along the chord's left normal (-(q.y - p.y), q.x - p.x) / |pq|. False, with centre and radius
// unchanged, when |bulge| < 0.0001 or |pq| < 0.0001.
bool ArcFromBulge(Point p, Point q, float bulge, Point& centre, float& radius);

// Draws the arc from p to q (plan units, the canvas's scale) with the canvas's arc call and its
// current pen.
void DrawBulgeArc(platform::Canvas& canvas, Point p, Point q, float bulge);

// A polygon whose vertex i is the apex of an arc from vertex i-1 to vertex i+1 when apex[i] > 0;
// a negative apex value starts no straight edge.
struct ArcPolygon {
    std::vector<Point> points;
    std::vector<int16_t> apex;
    int16_t count = 0;
};

// Draws the closed polygon with its arcs, then refreshes the canvas.
void DrawArcPolygon(platform::Canvas& canvas, const ArcPolygon& polygon);

}  // namespace model
