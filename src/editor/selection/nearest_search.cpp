#include "editor/selection/nearest_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/element_access.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/near_elements.h"
#include "platform/numbers.h"

namespace editor {

namespace {

using model::ElementAt;
using model::Plan;
using model::PlanElement;
using model::Point;

// The sign of d / slack, the division truncating toward zero: 0 while d is closer to 0 than the slack.
int SlackSign(int64_t d, int64_t slack) {
    return d >= slack ? 1 : (d <= -slack ? -1 : 0);
}

// Differences on the dominant axis are divided by the slack before their signs are compared; a slack of
// 1 compares them as they are.
bool InSpan(Point a, Point b, Point p, int64_t slack) {
    const bool onX = std::llabs(int64_t{a.x} - b.x) > std::llabs(int64_t{a.y} - b.y);
    const int64_t c = onX ? p.x : p.y, ca = onX ? a.x : a.y, cb = onX ? b.x : b.y;
    return SlackSign(cb - c, slack) != SlackSign(ca - c, slack);
}

// Rounded; only called for a segment that passed the span test, so it has a length.
double LineDistance(Point a, Point b, Point p) {
    const model::LineEquation l = model::LineCoefficients(a, b);
    return platform::RoundHalfEven(std::abs(l.a * p.x + l.b * p.y + l.c) / std::sqrt(l.a * l.a + l.b * l.b));
}

class Nearest {
  public:
    explicit Nearest(double tolerance) : best_(tolerance) {}
    model::ElementIndex element() const { return element_; }
    const Segment& segment() const { return segment_; }

    void Offer(model::ElementIndex e, Point a, Point b, Point p, int64_t slack) {
        if (!InSpan(a, b, p, slack)) return;
        const double d = LineDistance(a, b, p);
        if (!(d < best_)) return;
        best_ = d;
        element_ = e;
        segment_ = {a, b};
    }

  private:
    double best_;
    model::ElementIndex element_ = model::kNoElement;
    Segment segment_;
};

// How far from a segment's box a pointer can lie and still be offered it: up to slack - 1 beyond an end
// along the longer axis, and less than the tolerance plus the rounding's half unit from its line, which
// is at most that times the square root of two across.
int64_t NearReach(int64_t tolerance, int64_t slack) {
    return 2 * tolerance + slack + 4;
}

int32_t ToleranceOrDefault(int32_t tolerance, double zoomX) {
    return tolerance <= 0 ? DefaultPickTolerance(zoomX) : tolerance;
}

void OfferEdges(Nearest& n, const Plan& plan, model::ElementIndex i, Point p, model::ElementKind kind,
                int16_t subType) {
    const PlanElement& e = ElementAt(plan, i);
    if (e.Kind() != kind || (subType != -1 && e.SubType != subType)) return;
    const std::span<const Point> v = ElementVertices(e);
    for (size_t k = 0; k < v.size(); ++k) n.Offer(i, v[k], v[k + 1 == v.size() ? 0 : k + 1], p, 1);
}

model::ElementIndex TakeEdge(const Nearest& n, Segment& edge) {
    if (n.element() != model::kNoElement) edge = n.segment();
    return n.element();
}

}  // namespace

int32_t DefaultPickTolerance(double zoomX) {
    return static_cast<int32_t>(platform::RoundHalfEven(zoomX * 10));
}

// The slack is one pixel, at least one unit: a zoom of 0.5 or less would otherwise divide by zero.
model::ElementIndex PickNearestLine(const Plan& plan, Point p, model::LayerIndex layer, int32_t tolerance,
                                    double zoomX) {
    const int64_t slack = std::max<int64_t>(1, static_cast<int64_t>(platform::RoundHalfEven(zoomX)));
    const int32_t within = std::max(ToleranceOrDefault(tolerance, zoomX), 1);
    Nearest n(within);
    model::ForElementsNear(plan, layer, p, NearReach(within, slack), [&](model::ElementIndex i) {
        const PlanElement& e = ElementAt(plan, i);
        if (e.Points.size() >= 2) n.Offer(i, e.Points[0], e.Points[1], p, slack);
        return false;
    });
    return n.element();
}

model::ElementIndex PickNearestEdge(const Plan& plan, Point p, model::LayerIndex layer,
                                    model::ElementKind kind, int16_t subType, Segment& edge,
                                    int32_t tolerance, double zoomX) {
    const int32_t within = ToleranceOrDefault(tolerance, zoomX);
    Nearest n(within);
    model::ForElementsNear(plan, layer, p, NearReach(within, 1), [&](model::ElementIndex i) {
        OfferEdges(n, plan, i, p, kind, subType);
        return false;
    });
    return TakeEdge(n, edge);
}

model::ElementIndex PickNearestEdgeFrom(const Plan& plan, Point p, model::ElementIndex start,
                                        model::ElementKind kind, int16_t subType, Segment& edge,
                                        int32_t tolerance, double zoomX) {
    Nearest n(ToleranceOrDefault(tolerance, zoomX));
    for (model::ElementIndex i : model::LayerElementsFrom(plan, start))
        OfferEdges(n, plan, i, p, kind, subType);
    return TakeEdge(n, edge);
}

model::ElementIndex PickNearestKindLine(const Plan& plan, Point p, model::LayerIndex layer, int16_t flags,
                                        double zoomX, Segment& picked) {
    const int32_t within = DefaultPickTolerance(zoomX);
    Nearest n(within);
    model::ForElementsNear(plan, layer, p, NearReach(within, 1), [&](model::ElementIndex i) {
        const PlanElement& e = ElementAt(plan, i);
        if (e.Flags == flags && e.Points.size() >= 2) n.Offer(i, e.Points[0], e.Points[1], p, 1);
        return false;
    });
    if (n.element() != model::kNoElement) picked = n.segment();
    return n.element();
}

// The measured line's frame: along it from P0 and across it; the differences go through single
// precision as the stored dimensions were measured.
model::ElementIndex PickSunpou(const Plan& plan, Point p, model::LayerIndex layer, double zoomX) {
    double best = DefaultPickTolerance(zoomX);
    model::ElementIndex found = model::kNoElement;
    for (model::ElementIndex i : model::LayerElements(plan, layer)) {
        const PlanElement& e = ElementAt(plan, i);
        if (e.Kind() != model::KindSunpou || e.Points.size() < 3) continue;
        const Point p0 = e.Points[0], p2 = e.Points[2];
        const model::DirectionAndLength u = model::UnitVectorAndLength(p0, e.Points[1]);
        if (u.length <= 0.0001) continue;
        const double offset =
            platform::RoundHalfEven(u.dx * float(int64_t{p2.y} - p0.y) - u.dy * float(int64_t{p2.x} - p0.x));
        const double dx = float(int64_t{p.x} - p0.x), dy = float(int64_t{p.y} - p0.y);
        const double along = platform::RoundHalfEven(dx * u.dx + dy * u.dy);
        if (along < 0 || !(along < u.length)) continue;
        const double d = std::abs(offset - platform::RoundHalfEven(dy * u.dx - dx * u.dy));
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

}  // namespace editor
