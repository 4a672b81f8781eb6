/*
 * Checks small geometry helpers on integer points, along with the growth of the segment buffer and
 * the code made from a door or window record's type, material and leaves. The functions do not
 * depend on each other, so each test stands alone. Many expected values hang on how a fraction
 * becomes a whole unit: RotateMovePoints cuts toward zero, MakeRectOnLine rounds each corner,
 * MakeWallRectangle adds a half and then cuts. Exchanging one way for another moves points by one
 * unit and fails here.
 */
#include "model/geometry/polygon_helpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/line_rect.h"
#include "model/geometry/segment_buffer.h"
#include "model/records/tategu_code.h"
#include "platform/run_time_error.h"

namespace {

using namespace model;
using Points = std::vector<Point>;

// Start vertex and direction matter, since cleaned polygons are compared with it point by point.
const Points kSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

// A distance of 3 still counts as on the polygon and 4 does not, as the starts (3, 500) and (4,
// 500) show. LineOnPolygonEdge needs both ends on one common edge; (0, 500) and (500, 0) lie on
// two different sides and give LineEndsOnPolygon.
TEST(CheckLineOnPolygon, EachEndWithinThreeUnitsAndTheEdgeTheyShare) {
    struct Case {
        Point a, b;
        int16_t code;
    };
    const Case cases[] = {
        {{0, 500}, {0, 800}, LineOnPolygonEdge},
        {{0, 500}, {500, 0}, LineEndsOnPolygon},
        // Two past the corner along the side x = 0: on that side's edge as well as the next.
        {{0, 1002}, {0, 500}, LineOnPolygonEdge},
        // Three past it: only on the edge from (1000, 1000) to (0, 1000), 3 units away.
        {{0, 1003}, {0, 500}, LineEndsOnPolygon},
        {{0, 500}, {500, 500}, LineStartOnPolygon},
        {{500, 500}, {1000, 200}, LineEndOnPolygon},
        {{500, 500}, {600, 600}, LineOffPolygon},
        {{3, 500}, {1003, 500}, LineEndsOnPolygon},
        {{4, 500}, {1000, 500}, LineEndOnPolygon},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckLineOnPolygon(kSquare, c.a, c.b), c.code)
            << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ")";
    // A polygon without points has no edge to lie on and is not an error.
    EXPECT_EQ(CheckLineOnPolygon({}, {0, 0}, {1, 1}), LineOffPolygon);
}

TEST(CleanupPolygon, DropsRepeatsAndStraightVerticesKeepingTheCyclicOrder) {
    struct Case {
        const char* what;
        Points in;
        Points kept;
    };
    // Dropping one vertex can make another one superfluous: once the tip (1500, 0) of the spike is
    // gone, the two (1000, 0) are neighbours and one of them goes too. Where fewer than three
    // corners would remain, nothing is kept.
    const Case cases[] = {
        {"closing repeat and a mid-edge vertex",
         {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}},
         kSquare},
        {"vertex 0 in the middle of an edge: the last vertex takes its slot",
         {{500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}},
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
        {"a spike turning back", {{0, 0}, {1000, 0}, {1500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, kSquare},
        {"repeats inside", {{0, 0}, {0, 0}, {1000, 0}, {1000, 1000}, {1000, 1000}, {0, 1000}}, kSquare},
        {"all on one point", {{7, 7}, {7, 7}, {7, 7}}, {}},
        {"all on one line", {{0, 0}, {100, 0}, {300, 0}}, {}},
        {"two points", {{0, 0}, {100, 0}}, {}},
    };
    for (const Case& c : cases) {
        Points p = c.in;
        const int16_t n = CleanupPolygon(p);
        EXPECT_EQ(Points(p.begin(), p.begin() + n), c.kept) << c.what;
        // The array keeps its size, so a caller must go by the returned count and ignore the
        // points after it.
        EXPECT_EQ(p.size(), c.in.size()) << c.what;
    }
}

TEST(PointArrays, ReverseAndTruncatingRotation) {
    Points five{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    ReversePoints(five);
    EXPECT_EQ(five, (Points{{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}));
    Points p{{1000, 0}, {3, 1}, {-3, -1}};
    // The sine comes before the cosine, so 1, 0 is a quarter turn that takes (x, y) to (-y, x),
    // followed by the move: (3, 1) becomes (-1 + 10, 3 + 20) = (9, 23).
    RotateMovePoints(p, 1, 0, 10, 20);
    EXPECT_EQ(p, (Points{{10, 1020}, {9, 23}, {11, 17}}));
    Points r{{7, 0}, {-7, 0}};
    RotateMovePoints(r, 0.5, 0.5, 0, 0);
    EXPECT_EQ(r, (Points{{3, 3}, {-3, -3}}));  // ±3.5 cut toward zero, not rounded to ±4
    // The sum 4000000000 does not fit in 32 bits and must throw instead of wrapping round.
    Points far{{2000000000, 0}};
    EXPECT_THROW(RotateMovePoints(far, 0, 1, 2000000000, 0), GeometryError);
}

TEST(GetPolygonCentroid, AreaCentroidWhicheverWayTheOutlineRuns) {
    const Points square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    PolygonCentroid c = GetPolygonCentroid(square);
    EXPECT_DOUBLE_EQ(c.x, 5);
    EXPECT_DOUBLE_EQ(c.y, 5);
    EXPECT_DOUBLE_EQ(c.area, 100);
    // The same square run the other way has the same centre but a negative area, so the sign tells
    // the direction.
    c = GetPolygonCentroid(Points{{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(c.x, 5);
    EXPECT_DOUBLE_EQ(c.y, 5);
    EXPECT_DOUBLE_EQ(c.area, -100);
    // An L: its centroid is not the mean of its vertices.
    c = GetPolygonCentroid(Points{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    // The 20x10 part has its centre at x = 10 and the 10x10 part at x = 5: (200 * 10 + 100 * 5) /
    // 300 = 250 / 30, against a vertex mean of 10.
    EXPECT_NEAR(c.x, 250.0 / 30, 1e-9);
    EXPECT_NEAR(c.y, 250.0 / 30, 1e-9);
    EXPECT_DOUBLE_EQ(c.area, 300);
    // One or two points have no area to divide by, so their mean is the result.
    c = GetPolygonCentroid(Points{{3, 4}});
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(c.area, 0);
    c = GetPolygonCentroid(Points{{0, 0}, {3, 5}});
    EXPECT_EQ(c.x, 1.5);
    EXPECT_EQ(c.y, 2.5);
    // Without area: the mean of the points.
    c = GetPolygonCentroid(Points{{0, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(c.x, 10);
    EXPECT_EQ(c.area, 0);
}

TEST(LineRect, CornersStandOnTheBaseLine) {
    using Corners = std::array<Point, 4>;
    // The third argument is the length along the line, with 0 for the line's own length, and the
    // fourth is the depth.
    EXPECT_EQ(MakeRectOnLine({100, 100}, {1100, 100}, 0, 500),
              (Corners{{{100, 100}, {1100, 100}, {1100, 600}, {100, 600}}}));
    // The depth goes toward the normal (-dy, dx). For a line along +y that is -x, hence the
    // corners at -200.
    EXPECT_EQ(MakeRectOnLine({0, 0}, {0, 1000}, 300, 200),
              (Corners{{{0, 0}, {0, 300}, {-200, 300}, {-200, 0}}}));
    // A diagonal of length 5√2 ≈ 7.07 rounds to the length 7; each corner rounds on its own.
    EXPECT_EQ(MakeRectOnLine({0, 0}, {5, 5}, 0, 2), (Corners{{{0, 0}, {5, 5}, {4, 6}, {-1, 1}}}));
    // A negative depth lies on the other side; a base without length runs along x.
    EXPECT_EQ(MakeRectOnLine({0, 0}, {10, 0}, 0, -4), (Corners{{{0, 0}, {10, 0}, {10, -4}, {0, -4}}}));
    EXPECT_EQ(MakeRectOnLine({5, 5}, {5, 5}, 10, 4), (Corners{{{5, 5}, {15, 5}, {15, 9}, {5, 9}}}));

    // The length goes in and comes out: 0 is replaced by the line's own length, 1000, while 400 is
    // kept and puts (500, 10) beyond the end. The start belongs to the rectangle, the far end at
    // 1000 does not.
    int32_t length = 0;
    EXPECT_TRUE(IsPointInLineRect({0, 0}, {0, 0}, {1000, 0}, length, 500));
    EXPECT_EQ(length, 1000);
    length = 0;
    EXPECT_FALSE(IsPointInLineRect({1000, 10}, {0, 0}, {1000, 0}, length, 500));
    length = 400;
    EXPECT_FALSE(IsPointInLineRect({500, 10}, {0, 0}, {1000, 0}, length, 500));
    EXPECT_EQ(length, 400);
}

// Codes 0 and 1 lie on the normal's side, 0 from the midpoint on and 1 before it; 2 and 3 lie on
// the other side, 2 before the midpoint and 3 beyond it.
TEST(LineRect, QuadrantAgainstTheMidpointAndTheNormal) {
    // Base (0, 0)-(1000, 0): its normal (−dy, dx) = (0, 1) points down the screen.
    struct Case {
        Point p;
        int16_t code;
    };
    const Case cases[] = {
        {{800, 100}, 0},  {{200, 100}, 1}, {{200, -100}, 2},
        {{800, -100}, 3}, {{500, 0}, 0},  // the midpoint, on the line
        {{499, 0}, 1},    {{800, 0}, 0},  // on the line counts as the normal's side
        {{800, -1}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetLineQuadrant({0, 0}, {1000, 0}, c.p), c.code) << c.p.x << "," << c.p.y;
    // 0.32 behind the line rounds onto it, and 0.63 behind the midpoint to one before it.
    EXPECT_EQ(GetLineQuadrant({0, 0}, {3, 1}, {1, 0}), 1);
    EXPECT_EQ(GetLineQuadrant({0, 0}, {0, 0}, {5, 5}), 0);
    // Turning the base round turns its direction and its normal, so (800, 100) changes from 0 to
    // 2.
    EXPECT_EQ(GetLineQuadrant({1000, 0}, {0, 0}, {800, 100}), 2);
}

// For a size n there are n + 1 counts, each starting at 2, and 2n + 1 points: size 5 gives 6 and
// 11. Asking for 0 on a new buffer gives the size 2, but an explicit 1 is taken as it is.
TEST(SegmentBuffer, OnlyGrowsAndKeepsItsCounts) {
    SegmentBuffer buffer;
    ReserveLineBuffer(buffer, 0);
    EXPECT_EQ(buffer.LineBufSize, 2);
    EXPECT_EQ(buffer.LineBufCounts, (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(buffer.LineBufPoints.size(), 5u);
    ReserveLineBuffer(buffer, 5);
    EXPECT_EQ(buffer.LineBufSize, 5);
    EXPECT_EQ(buffer.LineBufCounts, (std::vector<int32_t>(6, 2)));
    EXPECT_EQ(buffer.LineBufPoints.size(), 11u);
    // Smaller requests leave the size and the points as they are.
    ReserveLineBuffer(buffer, 3);
    ReserveLineBuffer(buffer, 0);
    EXPECT_EQ(buffer.LineBufSize, 5);
    EXPECT_EQ(buffer.LineBufPoints.size(), 11u);
    SegmentBuffer one;
    ReserveLineBuffer(one, 1);
    EXPECT_EQ(one.LineBufSize, 1);
    EXPECT_EQ(one.LineBufCounts.size(), 2u);
}

TEST(TateguCode, KindIdFromTypeMaterialAndLeaves) {
    struct Case {
        int16_t type, kinzoku, leaves, id;
    };
    // The code is type * 8 + 1, plus 4 if wooden, plus (leaves - 1) Mod 4, plus 256 for each full
    // four in leaves - 1. Type 15, wooden, 8 leaves: 120 + 1 + 4 + 3 + 256 = 384. With 0 leaves,
    // -1 gives the row -256 and the remainder -1, so 16 - 1 + 1 - 256.
    const Case cases[] = {
        {0, 1, 1, 1},   // metal, one leaf
        {0, 0, 1, 5},   // wooden
        {3, 1, 2, 26},  // 3·8 + 1 + 1
        {3, 1, 4, 28},
        {3, 1, 5, 256 + 25},  // a fifth leaf starts the next row
        {15, 0, 8, 256 + 120 + 3 + 1 + 4},
        {2, 1, 0, -256 + 16},  // no leaves: Int rounds down, Mod keeps the sign
        {2, 1, -4, -512 + 16},
    };
    for (const Case& c : cases) {
        TateguRecord r;
        r.Type = c.type;
        r.Kinzoku = c.kinzoku;
        r.Maisu = c.leaves;
        EXPECT_EQ(GetTateguCode(r), c.id) << c.type << " " << c.kinzoku << " " << c.leaves;
    }
    EXPECT_THROW(MakeTateguSyubetuID(0, TateguMaterial::Metal, 32767), platform::RunTimeError);
}

}  // namespace

// With 60 the corners lie at -60 + 0.5 = -59.5, cut to -59, and at 1060.5, cut to 1060. Cutting
// toward zero makes the negative side one unit shorter than the positive one.
TEST(WallRectangle, ReachesHalfTheWidthBeyondBothEndsWithAHalfAddedAndTruncated) {
    std::array<Point, 4> r{};
    ASSERT_TRUE(MakeWallRectangle({0, 0}, {1000, 0}, r, 60));
    EXPECT_EQ(r, (std::array<Point, 4>{Point{-59, 60}, Point{1060, 60}, Point{1060, -59}, Point{-59, -59}}));
    ASSERT_TRUE(MakeWallRectangle({0, 0}, {0, 1000}, r, 55));
    EXPECT_EQ(r, (std::array<Point, 4>{Point{-54, -54}, Point{-54, 1055}, Point{55, 1055}, Point{55, -54}}));
    const std::array<Point, 4> before = r;
    EXPECT_FALSE(MakeWallRectangle({5, 5}, {5, 5}, r, 60));
    EXPECT_EQ(r, before) << "a line shorter than 0.1 leaves the rectangle alone";
}
