/*
 * Checks the polygon booleans and the outline of self-overlapping polygons on small shapes that
 * can be followed by hand. GaisyuSubtract and GaisyuIntersect fill a GaisyuSet with directed
 * segments, and ChainGaisyuPolygon then joins these into closed loops, one per call, until the set
 * is empty. Loops are compared point by point, so the start vertex and the direction count as well
 * as the shape. PolygonOutline works in place on a point array and its count.
 */
#include "model/geometry/polygon_booleans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/outline/gaisyu_set_chain.h"

namespace {

using namespace model;
using Polygon = std::vector<Point>;

// Runs from (x0, y0) along x first. The loop of a hole is expected the other way round, so this
// order matters to the results.
Polygon RectPolygon(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Chains whatever the operation left, loop after loop.
std::vector<Polygon> Chained(GaisyuSet& set) {
    std::vector<Polygon> loops;
    // Each call takes the segments it has chained out of the set, so the count falls to 0 and ends
    // the loop.
    while (set.count > 0) {
        Polygon p;
        int16_t n = 0;
        ChainGaisyuPolygon(set, p, n);
        // Only the first n points belong to the loop.
        loops.emplace_back(p.begin(), p.begin() + n);
    }
    EraseGaisyu(set);
    return loops;
}

enum class Op { Subtract, Intersect };

TEST(PolygonBooleans, SubtractAndIntersectOfSquares) {
    struct Case {
        const char* name;
        Op op;
        Polygon a, b;
        // The value returned: false where one square lies wholly inside or outside the other or
        // equals it.
        bool crossed;
        // The count before chaining. The bite gives 8: three whole sides of A, the fourth in two
        // pieces, and three sides of B.
        int16_t segments;
        std::vector<Polygon> loops;
    };
    const Polygon square = RectPolygon(0, 0, 100, 100);
    const Case cases[] = {
        {"corner cut off: the L shape",
         Op::Subtract,
         square,
         RectPolygon(50, 50, 100, 100),
         true,
         6,
         {{{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}}}},
        {"bite out of one side",
         Op::Subtract,
         square,
         RectPolygon(30, 80, 70, 150),
         true,
         8,
         {{{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 80}, {30, 80}, {30, 100}, {0, 100}}}},
        {"hole inside: A and B reversed",
         Op::Subtract,
         square,
         RectPolygon(40, 40, 60, 60),
         false,
         8,
         {RectPolygon(0, 0, 100, 100), {{40, 40}, {40, 60}, {60, 60}, {60, 40}}}},
        {"disjoint subtract leaves A",
         Op::Subtract,
         square,
         RectPolygon(300, 0, 400, 100),
         false,
         4,
         {square}},
        {"B covers A", Op::Subtract, square, RectPolygon(-10, -10, 110, 110), false, 0, {}},
        {"the same square", Op::Subtract, square, square, false, 0, {}},
        {"overlap",
         Op::Intersect,
         square,
         RectPolygon(50, 50, 150, 150),
         true,
         4,
         {RectPolygon(50, 50, 100, 100)}},
        {"the same square once", Op::Intersect, square, square, false, 4, {square}},
        {"B inside A",
         Op::Intersect,
         square,
         RectPolygon(40, 40, 60, 60),
         false,
         4,
         {RectPolygon(40, 40, 60, 60)}},
        {"disjoint intersect", Op::Intersect, square, RectPolygon(300, 0, 400, 100), false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GaisyuSet set;
        const platform::Result<bool> r =
            c.op == Op::Subtract ? GaisyuSubtract(set, c.a, c.b) : GaisyuIntersect(set, c.a, c.b);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value(), c.crossed);
        // The count has to be compared before Chained empties the set.
        EXPECT_EQ(set.count, c.segments);
        EXPECT_EQ(Chained(set), c.loops);
    }
}

// Looks at the segments before they are chained. B's sides at x = 100 and y = 100 lie on A's and
// drop out, together with the halves of A's sides they cover. B's other two sides run through A
// and come back reversed: (50, 50)-(100, 50) is stored as (100, 50)-(50, 50), with the tag 0.
TEST(PolygonBooleans, SubtractKeepsAsEdgesForwardAndBsInsideAReversed) {
    GaisyuSet set;
    ASSERT_TRUE(GaisyuSubtract(set, RectPolygon(0, 0, 100, 100), RectPolygon(50, 50, 100, 100)).ok());
    using Seg = std::tuple<int32_t, int32_t, int32_t, int32_t, int16_t>;  // x1, y1, x2, y2, tag (1 for A)
    std::vector<Seg> segs;
    for (int i = 0; i < set.count; ++i) {
        const GaisyuSegment& s = set.segments[size_t(i)];
        segs.emplace_back(s.x1, s.y1, s.x2, s.y2, s.tag);
    }
    // Sorted so that the test does not depend on the order in which the set was filled.
    std::sort(segs.begin(), segs.end());
    EXPECT_EQ(segs, (std::vector<Seg>{{0, 0, 100, 0, 1},
                                      {0, 100, 0, 0, 1},
                                      {50, 50, 50, 100, 0},
                                      {50, 100, 0, 100, 1},
                                      {100, 0, 100, 50, 1},
                                      {100, 50, 50, 50, 0}}));
}

// A zigzag of 20000 points gives more segments than a set takes. The failure comes back in the
// result, and the set must be empty so that no caller chains part of a shape.
TEST(PolygonBooleans, AnOverfullSetFailsAndIsLeftEmpty) {
    Polygon many;
    for (int32_t i = 0; i < 20000; ++i) many.push_back({i * 10, (i % 2) * 10});
    GaisyuSet set;
    const platform::Result<bool> r = GaisyuIntersect(set, many, many);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(set.count, 0);
}

TEST(PolygonOutline, SelfOverlappingPolygonsBecomeTheirOuterBoundary) {
    struct Case {
        const char* name;
        Polygon in;
        Polygon out;
    };
    // In the spur case the side along y = 200 and the one along x = 200 cross at (200, 200). That
    // point becomes a vertex, and the three inner ones, (100, 200), (100, 100) and (200, 100), go:
    // 8 points in, 6 out.
    const Case cases[] = {
        {"simple square", RectPolygon(0, 0, 100, 100), RectPolygon(0, 0, 100, 100)},
        {"collinear vertices drop",
         {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}},
         RectPolygon(0, 0, 100, 100)},
        // A loop doubles back over itself: the inner part lies inside the rest.
        {"a spur crossing back",
         {{0, 0}, {300, 0}, {300, 200}, {100, 200}, {100, 100}, {200, 100}, {200, 300}, {0, 300}},
         {{0, 0}, {300, 0}, {300, 200}, {200, 200}, {200, 300}, {0, 300}}},
        {"traced twice",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 100}, {0, 100}},
         RectPolygon(0, 0, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Polygon p = c.in;
        // The count goes in as the number of points and comes out as that of the outline; only the
        // first n points of p are valid afterwards.
        int16_t n = static_cast<int16_t>(p.size());
        ASSERT_TRUE(PolygonOutline(p, n).ok());
        EXPECT_EQ(Polygon(p.begin(), p.begin() + n), c.out);
    }
    // No points at all is not an error.
    Polygon empty;
    int16_t n = 0;
    ASSERT_TRUE(PolygonOutline(empty, n).ok());
    EXPECT_EQ(n, 0);
}

}  // namespace
