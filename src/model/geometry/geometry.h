#pragma once
// Plane geometry over integer millimetre points, shared by the plan model, the outline engine, the
// builders and the sheet engine. Roundings are to the nearest integer with halves to even; where the
// plan model computes in 32-bit integers an overflow throws GeometryError, and so does a division by
// zero, unless a function says what it answers instead.
#include <cstdint>
#include <span>

#include "model/geometry/geometry_boxes.h"
#include "model/geometry/geometry_planes.h"
#include "model/geometry/geometry_types.h"

namespace model {

// Rounded length; the differences are 32-bit.
int32_t Distance(Point p, Point q);
double DistanceDouble(Point p, Point q);
int32_t ManhattanDistance(Point p, Point q);
// The sums are 32-bit, the halving is fractional: (0,0)-(3,5) gives (2,2).
Point Midpoint(Point p, Point q);
bool PointsEqual(Point p, Point q);
int CountPointOccurrences(std::span<const Point> polygon, Point p);

double CrossProduct(Vector u, Vector v);
double DotProduct(Vector u, Vector v);
// False with (0, 0) when p and q are closer than 0.0001.
bool UnitDirection(Point p, Point q, Vector& u);

struct DirectionAndLength {
    double dx = 0;
    double dy = 0;
    double length = 0;
};
// The differences are left raw when the length is not above 0.0001.
DirectionAndLength UnitVectorAndLength(Point p, Point q);

double AngleOfVector(double dx, double dy);
// Signed angle from u to v; a reversal gives +pi.
double VectorAngle(Vector u, Vector v);

LineEquation LineCoefficients(Point p, Point q);
// Single precision, as the editor's hit tests keep it; p and q must differ.
float PointLineDistance(float x, float y, Point p, Point q);
void FootOnLineEquation(const LineEquation& line, float& x, float& y);
void FootOfPerpendicular(float& x, float& y, Point p, Point q);
// Signed distance of r from the directed line p->q, times scale plus offset; p and q must differ.
int32_t ScaledLineDistance(Point p, Point q, Point r, int32_t offset, double scale);
// The opposite sign of ScaledLineDistance; 0 when p and q coincide.
int32_t SignedDistanceToLine(Point r, Point p, Point q);
int PointSideOfLine(Point p, Point q, Point r);

// Intersection of the infinite lines p1p2 and p3p4; false for parallel lines, x then unchanged.
bool IntersectLines(Point p1, Point p2, Point p3, Point p4, Point& x);
bool PointOnSegment(Point x, Point p, Point q, int16_t tolerance);

enum class PolylineShape { Open, Closed };
int CountPolylineCrossings(std::span<const Point> polyline, PolylineShape shape, Point p, Point q);

// Twice the signed area; positive for polygons that run clockwise on the screen.
double TwicePolygonArea(std::span<const Point> polygon);
double PolygonPerimeter(std::span<const Point> polygon);

}  // namespace model
