/*
 * Draws arcs given by two ends and a signed bulge. DrawArcPolygon turns each apex vertex into a
 * bulge by measuring its distance from the chord between its neighbours, and DrawBulgeArc converts
 * that arc to pixels, takes its circle from ArcFromBulge and passes the bounding box and ends to
 * the canvas.
 */
#include "model/geometry/bulge_arc.h"

#include <cmath>
#include <cstdlib>

#include "platform/numbers.h"

namespace model {
namespace {

using platform::Round32;

// The foot of the perpendicular from p on the line through a and b, in whole units: a vertical or
// horizontal line moves one coordinate only.
Point FootOnLine(Point p, Point a, Point b) {
    // These two returns also keep the divisor d above zero, because coinciding a and b leave by
    // the first.
    if (a.x == b.x) return Point{a.x, p.y};
    if (a.y == b.y) return Point{p.x, a.y};
    double la = static_cast<double>(b.y) - a.y;
    double lb = static_cast<double>(a.x) - b.x;
    double lc = static_cast<double>(b.x) * a.y - static_cast<double>(a.x) * b.y;
    double d = la * la + lb * lb;
    double x = (lb * lb * p.x - la * lb * p.y - la * lc) / d;
    double y = (la * la * p.y - la * lb * p.x - lb * lc) / d;
    return Point{Round32(x), Round32(y)};
}

double PointDistance(Point a, Point b) {
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

}  // namespace

bool ArcFromBulge(Point p, Point q, float bulge, Point& centre, float& radius) {
    double chord = PointDistance(p, q);
    if (std::fabs(bulge) < 0.0001 || chord < 0.0001) return false;
    double b = bulge;
    // Follows from (r - |b|)² + (chord / 2)² = r². A chord from (0, 0) to (8, 0) with bulge 2
    // gives (4 + 16) / 4 = 5.
    float r = static_cast<float>((b * b + (chord / 2) * (chord / 2)) / (2 * std::fabs(b)));
    // The midpoint is rounded before the centre is placed; the sums are taken wide.
    double mx = platform::RoundHalfEven((static_cast<int64_t>(p.x) + q.x) / 2.0);
    double my = platform::RoundHalfEven((static_cast<int64_t>(p.y) + q.y) / 2.0);
    // The signed distance from the midpoint to the centre along the left normal. In the example
    // above k is 2 - 5 = -3, so the centre is (4, -3) and the apex (4, 2). A bulge of 8 gives k =
    // 3, with the centre on the apex's side.
    double k = bulge >= 0 ? b - r : b + r;
    double nx = -(static_cast<double>(q.y) - p.y) / chord;
    double ny = (static_cast<double>(q.x) - p.x) / chord;
    centre = Point{Round32(mx + k * nx), Round32(my + k * ny)};
    radius = r;
    return true;
}

void DrawBulgeArc(platform::Canvas& canvas, Point p, Point q, float bulge) {
    // Plan units per device pixel, kept fractional: a whole-number ratio is 0 when zoomed in and
    // misplaces arcs at fractional zooms.
    double ux = canvas.ScaleX(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    double uy = canvas.ScaleY(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    if (ux == 0 || uy == 0) return;
    Point dp{Round32((p.x - canvas.ScaleLeft()) / ux), Round32((p.y - canvas.ScaleTop()) / uy)};
    Point dq{Round32((q.x - canvas.ScaleLeft()) / ux), Round32((q.y - canvas.ScaleTop()) / uy)};
    float pixelBulge = static_cast<float>(bulge / ux);
    Point centre;
    float r = 0;
    ArcFromBulge(dp, dq, pixelBulge, centre, r);
    int32_t left = Round32(centre.x - r);
    int32_t top = Round32(centre.y - r);
    int32_t right = Round32(centre.x + r);
    int32_t bottom = Round32(centre.y + r);
    // Two arcs of the circle join the same ends; the order of the ends tells the canvas which to
    // draw, so it follows the bulge's sign.
    if (bulge > 0) {
        canvas.Arc(left, top, right, bottom, dp.x, dp.y, dq.x, dq.y);
    } else {
        canvas.Arc(left, top, right, bottom, dq.x, dq.y, dp.x, dp.y);
    }
}

void DrawArcPolygon(platform::Canvas& canvas, const ArcPolygon& polygon) {
    int32_t n = polygon.count;
    // Cutting the count to the shorter array keeps the indexing below inside both.
    if (n > static_cast<int32_t>(polygon.points.size())) n = static_cast<int32_t>(polygon.points.size());
    if (n > static_cast<int32_t>(polygon.apex.size())) n = static_cast<int32_t>(polygon.apex.size());
    for (int32_t c = 0; c < n; ++c) {
        int32_t b = c == 0 ? n - 1 : c - 1;
        int32_t d = (c + 1) % n;
        const Point& vb = polygon.points[static_cast<std::size_t>(b)];
        const Point& vc = polygon.points[static_cast<std::size_t>(c)];
        const Point& vd = polygon.points[static_cast<std::size_t>(d)];
        if (polygon.apex[static_cast<std::size_t>(c)] > 0) {
            double bulge = -PointDistance(vc, FootOnLine(vc, vb, vd));
            DrawBulgeArc(canvas, vb, vd, static_cast<float>(bulge));
        } else if (polygon.apex[static_cast<std::size_t>(b)] == 0) {
            canvas.Line(vb.x, vb.y, vc.x, vc.y);
        }
    }
    canvas.Refresh();
}

}  // namespace model
