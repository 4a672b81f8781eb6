#include "model/geometry/polygon_offset.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/geometry.h"

namespace {

using model::Point;
using Polygon = std::vector<Point>;

const Polygon kSmallSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const Polygon kL = {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}};

TEST(OffsetPolygon, BisectorRuleShrinksPositivePolygons) {
    struct Case {
        const char* name;
        Polygon in;
        int16_t d;
        Polygon out;
    } cases[] = {
        {"square in", kSmallSquare, 10, {{10, 10}, {90, 10}, {90, 90}, {10, 90}}},
        {"square out", kSmallSquare, -10, {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}}},
        {"L in", kL, 10, {{10, 10}, {190, 10}, {190, 90}, {90, 90}, {90, 190}, {10, 190}}},
        {"collinear middle",
         {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}},
         10,
         {{10, 10}, {50, 10}, {90, 10}, {90, 90}, {10, 90}}},
        // 45-degree corners: the offset point lies d * cot(22.5) along the edge (rounded to even on ties).
        {"triangle", {{0, 0}, {100, 0}, {0, 100}}, 10, {{10, 10}, {76, 10}, {10, 76}}},
        // a zero-length outgoing edge makes a straight corner, a zero-length incoming one repeats the
        // previous corner's result
        {"repeated vertex",
         {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}},
         10,
         {{10, 10}, {100, 10}, {100, 10}, {90, 90}, {10, 90}}},
    };
    for (const auto& c : cases) {
        Polygon out;
        model::OffsetPolygon(c.in, out, c.d);
        EXPECT_EQ(out, c.out) << c.name;
    }
    EXPECT_EQ(model::BisectorOffsetPoint({100, 200}, {100, 100}, {200, 100}, 10), (Point{90, 90}));
    EXPECT_THROW(model::BisectorOffsetPoint({200, 100}, {100, 100}, {100, 100}, 10), model::GeometryError);
}

TEST(OffsetPolygon, CornerRuleAgreesExceptOnStraightCorners) {
    Polygon square = kSmallSquare;
    const int32_t equal[] = {10, 10, 10, 10};
    model::OffsetPolygonEdges(square, equal);
    EXPECT_EQ(square, (Polygon{{10, 10}, {90, 10}, {90, 90}, {10, 90}}));

    Polygon l = kL;
    const int32_t perEdge[] = {0, 20, 0, 0, 0, -5};  // edge 1 is (200,0)-(200,100), edge 5 closes at x = 0
    model::OffsetPolygonEdges(l, perEdge);
    EXPECT_EQ(l, (Polygon{{-5, 0}, {180, 0}, {180, 100}, {100, 100}, {100, 200}, {-5, 200}}));

    // Straight corner: the bisector moves only sideways, the corner rule also by b along the edge to A.
    EXPECT_EQ(model::OffsetCornerPoint({100, 0}, {0, 0}, {200, 0}, 10, 10), (Point{90, 10}));
    EXPECT_EQ(model::BisectorOffsetPoint({200, 0}, {100, 0}, {0, 0}, 10), (Point{100, 10}));

    struct Case {
        double a;
        Point rounded, truncated;
    } cases[] = {
        {2.6, {3, 3}, {2, 2}}, {-2.6, {-3, -3}, {-2, -2}}, {2.5, {2, 2}, {2, 2}}, {3.5, {4, 4}, {3, 3}}};
    for (auto c : cases) {
        EXPECT_EQ(model::OffsetCornerPoint({0, 0}, {0, 100}, {100, 0}, c.a, c.a), c.rounded) << c.a;
        EXPECT_EQ(model::OffsetCornerPointFix({0, 0}, {0, 100}, {100, 0}, c.a, c.a), c.truncated) << c.a;
    }
}

// Spikes of shrinking angle: the sharpest moves furthest, and never further than the stated bound.
TEST(OffsetPolygon, NoCornerMovesFurtherThanTheLargestCornerShift) {
    for (int32_t tip : {100, 1000, 2000, 20000}) {
        SCOPED_TRACE(tip);
        const Polygon spike = {{0, 0}, {tip, 50}, {0, 100}};
        for (int16_t d : {int16_t{-60}, int16_t{60}}) {
            std::vector<Point> out;
            model::OffsetPolygon(spike, out, d);
            for (size_t i = 0; i < spike.size(); ++i)
                EXPECT_LE(model::DistanceDouble(spike[i], out[i]), model::LargestCornerShift(d)) << i;
        }
    }
}

TEST(CleanPolygon, DropsRepeatedVerticesCyclically) {
    struct Case {
        Polygon in;
        Polygon out;
    } cases[] = {
        {{{0, 0}, {0, 0}, {5, 0}, {5, 5}, {0, 0}}, {{0, 0}, {5, 0}, {5, 5}}},
        {{{0, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 5}}, {{0, 0}, {5, 0}, {5, 5}}},
        {{{0, 0}, {5, 0}, {5, 5}}, {{0, 0}, {5, 0}, {5, 5}}},
        {{{3, 3}, {3, 3}, {3, 3}}, {}},
        {{{3, 3}}, {}},
        {{{0, 0}, {5, 0}, {10, 0}, {5, 5}}, {{0, 0}, {5, 0}, {10, 0}, {5, 5}}},  // collinear vertices stay
    };
    for (const auto& c : cases) {
        Polygon p = c.in;
        int16_t n = static_cast<int16_t>(p.size());
        model::CleanPolygon(p, n);
        ASSERT_EQ(n, static_cast<int16_t>(c.out.size()));
        EXPECT_EQ(p.size(), c.out.size() + 1);  // one spare entry
        EXPECT_EQ(Polygon(p.begin(), p.begin() + n), c.out);

        Polygon copy;
        int16_t m = -1;
        model::CleanPolygonCopy(c.in, copy, m);
        ASSERT_EQ(m, n);
        EXPECT_EQ(Polygon(copy.begin(), copy.begin() + m), c.out);
    }
}

TEST(PolygonRegions, MarginsShrinkAndGrowTheInsideTest) {
    struct Case {
        int16_t margin;
        Point at;
        bool inside;
    } cases[] = {
        {4, {2, 50}, false},                          // 2 mm inside an edge, outside the region shrunk by 4
        {4, {5, 50}, true},    {-4, {-2, 50}, true},  // 2 mm outside, inside the region grown by 4
        {-4, {-5, 50}, false}, {0, {0, 50}, true},    // on the left edge: inside
        {0, {100, 50}, false},                        // on the right edge: outside
        {0, {50, 0}, true},    {0, {50, 100}, false},
    };
    for (auto c : cases)
        EXPECT_EQ(model::PointInElementPolygon(kSmallSquare, c.margin, c.at.x, c.at.y), c.inside)
            << "margin " << c.margin << " at " << c.at.x << "," << c.at.y;

    // The L's reflex corner: shrunk by 4 the notch grows toward the room.
    EXPECT_TRUE(model::PointInElementPolygon(kL, 4, 95, 95));
    EXPECT_FALSE(model::PointInElementPolygon(kL, 4, 97, 97));
}

TEST(PolygonRegions, UnusablePolygonsMakeNoRegion) {
    const Polygon cases[] = {
        {{5, 5}, {5, 5}, {5, 5}, {5, 5}},
        {{0, 0}, {100, 0}, {100, 0}, {0, 0}},
        {{0, 0}},
        {},
        // edge products beyond 32 bits: the offset fails, the region does not exist
        {{0, 0}, {100'000, 0}, {100'000, 100'000}, {0, 100'000}},
    };
    for (const auto& p : cases) {
        auto region = model::MakePolygonRegion(p, 4);
        EXPECT_FALSE(region.Valid());
        EXPECT_FALSE(model::PointInRegion(region, 1, 1));
        EXPECT_FALSE(model::PointInRegion(region, 50'000, 1));
    }
    EXPECT_TRUE(model::MakePolygonRegion(kSmallSquare, 4).Valid());
}

}  // namespace
