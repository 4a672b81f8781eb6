/*
 * Checks the line, point, angle and polygon helpers in two ways. Tables of small cases pin down
 * rounding, tolerances, signs and the answers to degenerate input. A seeded random run then
 * compares IntersectLines and PointOnSegment with WideIntersect and WideOnSegment, which do the
 * same work in 128-bit integers. Those two must keep the exact rules of the helpers, ties and
 * refusals included, because the comparison allows no difference. A change of rule in a helper
 * therefore needs the same change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>

#include "model/geometry/geometry.h"
#include "platform/numbers.h"

namespace {

using model::GeometryError;
using model::GeometryFault;
using model::Point;
using model::Vector;

constexpr double kPi = std::numbers::pi;

TEST(IntersectLines, FindsRoundsAndRefuses) {
    struct Case {
        Point p1, p2, p3, p4;
        bool found;
        Point x;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, {5, 0}},
        {{0, 0}, {5, 5}, {0, 5}, {5, 0}, true, {2, 2}},  // 2.5 goes to the even 2
        {{0, 0}, {10, 10}, {0, 10}, {20, -10}, true, {5, 5}},
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false, {7, 7}},        // parallel
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}, false, {7, 7}},       // collinear
        {{0, 0}, {1, 0}, {0, 2}, {INT32_MAX, 1}, false, {7, 7}},  // crossing beyond a Long
    };
    for (const auto& c : cases) {
        // The 7s mark an untouched output: a refused crossing must leave x as the caller set it.
        Point x{7, 7};
        EXPECT_EQ(model::IntersectLines(c.p1, c.p2, c.p3, c.p4, x), c.found) << c.p3.x << "," << c.p3.y;
        EXPECT_EQ(x, c.x);
    }
}

// Site plans lie far from the origin: the crossing must not depend on where the drawing sits.
TEST(IntersectLines, FarFromTheOriginAsNearIt) {
    // The same two crossings are moved along the diagonal. At 1,000,000,000 a product of two
    // coordinates is near 1e18, past the 2^53 up to which a double holds every integer, so
    // absolute coordinates multiplied in doubles would lose units.
    const int32_t offsets[] = {0, 50'000, 3'000'000, 1'000'000'000, -2'000'000'000};
    for (int32_t o : offsets) {
        Point x;
        ASSERT_TRUE(model::IntersectLines({o, o}, {o + 10, o}, {o + 5, o - 5}, {o + 5, o + 5}, x)) << o;
        EXPECT_EQ(x, (Point{o + 5, o}));
        ASSERT_TRUE(model::IntersectLines({o, o}, {o + 1000, o + 300}, {o, o + 300}, {o + 1000, o}, x)) << o;
        EXPECT_EQ(x, (Point{o + 500, o + 150}));
    }
}

// A point passes when its squared distance to the line is within the squared tolerance and it lies
// between the ends, or less than the tolerance past one, on the axis where the segment is longer.
TEST(PointOnSegment, ToleranceRangeAndDegenerateSegments) {
    struct Case {
        Point x, p, q;
        int16_t tol;
        bool on;
    } cases[] = {
        {{5, 2}, {0, 0}, {10, 0}, 3, true},
        {{5, 2}, {0, 0}, {10, 0}, 2, true},  // equal squares pass
        {{5, 2}, {0, 0}, {10, 0}, 1, false},
        {{12, 0}, {0, 0}, {10, 0}, 3, true},  // within 3 of the end on the dominant axis
        {{14, 0}, {0, 0}, {10, 0}, 3, false},
        {{-2, 0}, {0, 0}, {10, 0}, 3, true},
        {{0, 5}, {0, 0}, {0, 10}, 0, true},  // vertical: tested on y
        {{1, 5}, {0, 0}, {0, 10}, 0, false},
        {{0, 12}, {0, 0}, {0, 10}, 3, true},
        {{0, 14}, {0, 0}, {0, 10}, 3, false},
        {{5, 5}, {0, 0}, {10, 10}, 1, true},  // 45 degrees: tested on x
        {{0, 0}, {0, 0}, {0, 0}, 3, false},   // no segment
        {{1'000'005, 1'000'002}, {1'000'000, 1'000'000}, {1'000'010, 1'000'000}, 2, true},
        {{1'000'005, 1'000'002}, {1'000'000, 1'000'000}, {1'000'010, 1'000'000}, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::PointOnSegment(c.x, c.p, c.q, c.tol), c.on)
            << c.x.x << "," << c.x.y << " tol " << c.tol;
}

// The line tests worked wholly in 128 bits and with the division always made, as the oracle of the
// shortcuts taken near the origin: points on, beside and just off the tolerance of each segment.
bool WideIntersect(Point p1, Point p2, Point p3, Point p4, Point& x) {
    using Wide = __int128;
    // Widened before subtracting, since two int32 coordinates can differ by nearly 2^32. The
    // second direction runs from p4 to p3, and n below relies on that sign.
    const int64_t ax = int64_t{p2.x} - p1.x, ay = int64_t{p2.y} - p1.y;
    const int64_t bx = int64_t{p3.x} - p4.x, by = int64_t{p3.y} - p4.y;
    const Wide d = Wide{ax} * by - Wide{bx} * ay;
    // Zero covers parallel and collinear lines and a line given by two equal points.
    if (d == 0) return false;
    // This is the cross product of p3 - p1 and p3 - p4, multiplied out, so t = n / d is the
    // position along p1-p2. For (0,0)-(10,0) and (5,-5)-(5,5), d = -100 and n = -50, so t = 0.5
    // and the crossing is (5, 0). No limit is put on t: the lines run on past their points.
    const Wide n = Wide{int64_t{p1.x} - p3.x} * p4.y + Wide{int64_t{p4.x} - p1.x} * p3.y + Wide{bx} * p1.y;
    const double t = double(n) / double(d);
    const double rx = platform::RoundHalfEven(double(ax) * t + p1.x);
    const double ry = platform::RoundHalfEven(t * double(ay) + p1.y);
    // Tested while still double, because converting a value outside int32 is undefined. Returning
    // here also leaves x unwritten.
    if (rx < INT32_MIN || rx > INT32_MAX || ry < INT32_MIN || ry > INT32_MAX) return false;
    x = {static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
    return true;
}

bool WideOnSegment(Point x, Point p, Point q, int16_t tolerance) {
    using Wide = __int128;
    const int64_t dx = int64_t{q.x} - p.x, dy = int64_t{q.y} - p.y;
    // The strict comparison sends a 45 degree segment to the x axis.
    const bool onY = std::abs(dy) > std::abs(dx);
    const int64_t v = onY ? x.y : x.x, a = onY ? p.y : p.x, b = onY ? q.y : q.x;
    auto sign = [](int64_t w) { return (w > 0) - (w < 0); };
    // Equal signs mean v lies on the same side of both ends, so outside the segment. With ends 0
    // and 10 and tolerance 3, v = 12 stays in because it is 2 from an end, while 14 is out.
    // Exactly 3 past an end is out too.
    if (sign(v - a) == sign(v - b) && std::abs(v - a) >= tolerance && std::abs(v - b) >= tolerance)
        return false;
    // s is the cross product whose square over the squared length gives the squared distance. For
    // (5, 2) and (0,0)-(10,0), s = -20 and 400 / 100 = 4, which tolerance 2 just admits.
    const Wide s = Wide{dy} * x.x - Wide{dx} * x.y + (Wide{p.y} * q.x - Wide{q.y} * p.x);
    const double length2 = double(dx) * double(dx) + double(dy) * double(dy);
    if (length2 == 0) return false;
    const double sd = double(s);
    // Narrowing to float decides near ties: 9.0000001 becomes 9 and passes tolerance 3, so a
    // comparison in double would answer differently.
    const float d2 = static_cast<float>(sd * sd / length2);
    const float t = tolerance;
    return t * t >= d2;
}

TEST(LineTests, AnswerAsTheirWideForms) {
    std::mt19937 random(17);
    // The spans run from crowded small coordinates to the edge of int32 differences: points within
    // 1 << 30 can lie 2^31 apart, one more than INT32_MAX, while INT32_MAX / 2 keeps the
    // difference just inside.
    for (const int32_t span : {50, 30000, 1 << 28, 1 << 30, INT32_MAX / 2}) {
        std::uniform_int_distribution<int32_t> at(-span, span);
        std::uniform_int_distribution<int32_t> off(-12, 12);
        for (int n = 0; n < 20000; ++n) {
            const Point p{at(random), at(random)}, q{at(random), at(random)};
            // A point on the segment's line, moved by a few units.
            const double f = std::uniform_real_distribution<double>(-0.2, 1.2)(random);
            // f runs from -0.2 to 1.2, so some points fall past the ends and exercise the range
            // test as well as the distance test.
            const Point x{int32_t(std::clamp(p.x + f * (double(q.x) - p.x) + off(random), -2e9, 2e9)),
                          int32_t(std::clamp(p.y + f * (double(q.y) - p.y) + off(random), -2e9, 2e9))};
            for (int16_t tolerance : {int16_t{0}, int16_t{1}, int16_t{3}, int16_t{6}, int16_t{300}})
                ASSERT_EQ(model::PointOnSegment(x, p, q, tolerance), WideOnSegment(x, p, q, tolerance))
                    << p.x << "," << p.y << " " << q.x << "," << q.y << " " << x.x << "," << x.y;
            const Point r{at(random), at(random)};
            // Equal starting values let the second assertion also show that both forms leave the
            // output alone when they refuse.
            Point ours{7, 7}, wide{7, 7};
            ASSERT_EQ(model::IntersectLines(p, q, x, r, ours), WideIntersect(p, q, x, r, wide));
            ASSERT_EQ(ours, wide);
        }
    }
}

TEST(PointFunctions, RoundHalvesToEvenAndOverflowIsAnError) {
    EXPECT_EQ(model::Midpoint({0, 0}, {3, 5}), (Point{2, 2}));
    EXPECT_EQ(model::Midpoint({1, 1}, {2, 2}), (Point{2, 2}));
    EXPECT_EQ(model::Midpoint({0, 0}, {1, 1}), (Point{0, 0}));
    EXPECT_EQ(model::Midpoint({-1, -1}, {-2, -2}), (Point{-2, -2}));
    EXPECT_EQ(model::Distance({0, 0}, {3, 4}), 5);
    EXPECT_EQ(model::Distance({0, 0}, {1, 1}), 1);
    EXPECT_EQ(model::ManhattanDistance({-3, 4}, {2, -1}), 10);
    EXPECT_DOUBLE_EQ(model::DistanceDouble({0, 0}, {1, 1}), std::sqrt(2.0));

    auto fault = [](auto&& f) {
        try {
            f();
        } catch (const GeometryError& e) {
            return e.fault();
        }
        // ADD_FAILURE is used because FAIL cannot return a value. SetFull is named by none of the
        // expectations below, so the comparison fails as well.
        ADD_FAILURE() << "no error";
        return GeometryFault::SetFull;
    };
    // The midpoint x, 2^30, would fit, but the sum INT32_MAX + 1 does not, and that counts as
    // overflow.
    EXPECT_EQ(fault([] { model::Midpoint({INT32_MAX, 0}, {1, 0}); }), GeometryFault::Overflow);
    EXPECT_EQ(fault([] { model::Distance({INT32_MIN, 0}, {1, 0}); }), GeometryFault::Overflow);
    EXPECT_EQ(fault([] { model::ManhattanDistance({0, 0}, {INT32_MAX, 1}); }), GeometryFault::Overflow);
    // Line coefficients are exact far from the origin too (edge picks on site plans).
    const model::LineEquation far = model::LineCoefficients({50'000, 50'000}, {60'000, 0});
    EXPECT_EQ(far.a, -50'000.0);
    EXPECT_EQ(far.b, -10'000.0);
    EXPECT_EQ(far.c, 3'000'000'000.0);
    // The product 50,000 * 50,000 = 2.5e9 exceeds INT32_MAX. This function reports that, whereas
    // LineCoefficients above returns a c of 3e9 exactly.
    EXPECT_EQ(fault([] {
                  model::PointSideOfLine({0, 0}, {50'000, 0}, {0, 50'000});
              }),
              GeometryFault::Overflow);
    EXPECT_EQ(fault([] {
                  model::ScaledLineDistance({3, 3}, {3, 3}, {0, 0}, 0, 1);
              }),
              GeometryFault::Division);
    EXPECT_EQ(fault([] { model::PointLineDistance(1, 1, {3, 3}, {3, 3}); }), GeometryFault::Division);
}

TEST(Angles, SignsQuadrantsAndReversal) {
    struct Case {
        Vector u, v;
        double angle;
    } cases[] = {
        {{1, 0}, {-1, 0}, kPi},     {{1, 0}, {0, 1}, kPi / 2},      {{1, 0}, {0, -1}, -kPi / 2},
        {{1, 0}, {1, 1}, kPi / 4},  {{1, 0}, {-1, 1}, 3 * kPi / 4}, {{1, 0}, {-1, -1}, -3 * kPi / 4},
        {{0, 1}, {1, 0}, -kPi / 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(model::VectorAngle(c.u, c.v), c.angle, 1e-12) << c.v.dx << "," << c.v.dy;
    EXPECT_NEAR(model::AngleOfVector(-1, 0), kPi, 1e-12);
    EXPECT_NEAR(model::AngleOfVector(-1, -1), -3 * kPi / 4, 1e-12);
    // The true angle is about 0.000017 from -pi/2, far more than the 1e-12 allowed, so so small a
    // dx has to count as zero.
    EXPECT_NEAR(model::AngleOfVector(0.00005, -3), -kPi / 2, 1e-12);

    Vector u{9, 9};
    // Unlike a refused IntersectLines, a refused UnitDirection does write its output: the 9s must
    // become zeros.
    EXPECT_FALSE(model::UnitDirection({4, 4}, {4, 4}, u));
    EXPECT_EQ(u.dx, 0);
    EXPECT_EQ(u.dy, 0);
    EXPECT_TRUE(model::UnitDirection({0, 0}, {3, -4}, u));
    EXPECT_DOUBLE_EQ(u.dx, 0.6);
    EXPECT_DOUBLE_EQ(u.dy, -0.8);
    auto raw = model::UnitVectorAndLength({1, 1}, {1, 1});
    EXPECT_EQ(raw.length, 0);
    auto unit = model::UnitVectorAndLength({0, 0}, {0, -7});
    EXPECT_EQ(unit.length, 7);
    EXPECT_EQ(unit.dy, -1);
}

TEST(LineDistances, SignsAndFeet) {
    // r below the x-axis line (y down): ScaledLineDistance counts it positive, SignedDistanceToLine negative.
    EXPECT_EQ(model::ScaledLineDistance({0, 0}, {10, 0}, {4, 7}, 0, 1), 7);
    // The last two arguments are an offset and a factor: 100 + 2 * 7 = 114.
    EXPECT_EQ(model::ScaledLineDistance({0, 0}, {10, 0}, {4, 7}, 100, 2), 114);
    EXPECT_EQ(model::SignedDistanceToLine({4, 7}, {0, 0}, {10, 0}), -7);
    // Two equal line points give 0 here, where ScaledLineDistance and PointLineDistance raise a
    // Division fault.
    EXPECT_EQ(model::SignedDistanceToLine({4, 7}, {5, 5}, {5, 5}), 0);
    EXPECT_EQ(model::SignedDistanceToLine({5, 5}, {0, 0}, {10, 10}), 0);
    EXPECT_EQ(model::PointSideOfLine({0, 0}, {10, 0}, {4, 7}), -1);
    EXPECT_EQ(model::PointSideOfLine({0, 0}, {10, 0}, {4, -7}), 1);
    // x = 40 is beyond the segment's end, yet the answer is 0: the side is taken from the endless
    // line.
    EXPECT_EQ(model::PointSideOfLine({0, 0}, {10, 0}, {40, 0}), 0);

    auto l = model::LineCoefficients({1, 2}, {4, 6});
    EXPECT_EQ(l.a, 4);
    EXPECT_EQ(l.b, -3);
    EXPECT_EQ(l.c, 4 * 2 - 1 * 6);
    EXPECT_FLOAT_EQ(model::PointLineDistance(3, 4, {0, 0}, {10, 0}), 4);
    float x = 3, y = 4;
    model::FootOfPerpendicular(x, y, {0, 0}, {10, 10});
    EXPECT_FLOAT_EQ(x, 3.5f);
    EXPECT_FLOAT_EQ(y, 3.5f);
}

TEST(PolygonMeasures, AreaPerimeterAndCrossings) {
    const Point square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Point reversed[] = {{0, 100}, {100, 100}, {100, 0}, {0, 0}};
    // The sign follows the order of the vertices, so the same square walked the other way gives
    // -20000.
    EXPECT_EQ(model::TwicePolygonArea(square), 20000);
    EXPECT_EQ(model::TwicePolygonArea(reversed), -20000);
    EXPECT_EQ(model::TwicePolygonArea({}), 0);
    EXPECT_EQ(model::PolygonPerimeter(square), 400);

    using model::PolylineShape;
    struct Case {
        PolylineShape shape;
        Point p, q;
        int crossings;
    } cases[] = {
        {PolylineShape::Closed, {50, -50}, {50, 150}, 2},
        {PolylineShape::Open, {50, -50}, {50, 150}, 2},
        {PolylineShape::Closed, {-50, 50}, {150, 50}, 2},
        {PolylineShape::Open, {-50, 50}, {150, 50}, 1},      // the closing edge (0,100)-(0,0) is not there
        {PolylineShape::Closed, {-50, -50}, {150, 150}, 4},  // through two corners: once per edge
        {PolylineShape::Closed, {20, 20}, {80, 80}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::CountPolylineCrossings(square, c.shape, c.p, c.q), c.crossings)
            << c.p.x << "," << c.p.y;
    // The segment runs straight through the only vertex, but one point makes no edge, so nothing
    // is crossed.
    EXPECT_EQ(model::CountPolylineCrossings(std::span(square, 1), PolylineShape::Closed, {0, -9}, {0, 9}), 0);
    EXPECT_EQ(model::CountPointOccurrences(square, {100, 0}), 1);
    EXPECT_EQ(model::CountPointOccurrences(square, {1, 0}), 0);
}

}  // namespace
