#include "model/geometry/self_crossing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using model::Point;
using model::PolylineShape;

// The guard as first built: every edge counted against the whole outline.
bool EveryEdgeAgainstAll(std::span<const Point> p, PolylineShape shape) {
    const size_t n = p.size();
    if (n <= 2) return false;
    const size_t edges = shape == PolylineShape::Open ? n - 1 : n;
    for (size_t k = 0; k < edges; ++k)
        if (model::CountPolylineCrossings(p, shape, p[k], p[(k + 1) % n]) > 2) return true;
    return false;
}

std::string Describe(std::span<const Point> p) {
    std::string s;
    for (Point q : p) s += "(" + std::to_string(q.x) + "," + std::to_string(q.y) + ")";
    return s;
}

// Both shapes of an outline, answered as the oracle answers; returns how many crossed, closed.
void ExpectSameAnswers(std::span<const Point> p, int& crossed) {
    for (PolylineShape shape : {PolylineShape::Open, PolylineShape::Closed}) {
        const bool expected = EveryEdgeAgainstAll(p, shape);
        ASSERT_EQ(model::OutlineCrossesItself(p, shape), expected)
            << (shape == PolylineShape::Open ? "open " : "closed ") << Describe(p);
        if (shape == PolylineShape::Closed && expected) ++crossed;
    }
}

std::vector<Point> Round(int n, double radius, Point centre = {0, 0}) {
    std::vector<Point> p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        p.push_back({int32_t(std::lround(centre.x + radius * std::cos(a))),
                     int32_t(std::lround(centre.y + radius * std::sin(a)))});
    }
    return p;
}

// Random outlines of every size and spread: points crowded on a few units (touching, collinear,
// coincident and zero-length edges within the 3-unit tolerance), round outlines with a point dragged
// anywhere, and points far from the origin.
TEST(OutlineCrossesItself, AnswersAsEveryEdgeAgainstAll) {
    std::mt19937 random(44);
    int crossed = 0, cases = 0;
    const auto coordinate = [&](int32_t spread) {
        return std::uniform_int_distribution<int32_t>(-spread, spread)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        const int n = std::uniform_int_distribution<int>(0, 40)(random);
        const int32_t spread = std::array<int32_t, 6>{2, 6, 20, 1000, 100000, 0}[size_t(round % 6)];
        std::vector<Point> p;
        for (int i = 0; i < n; ++i) p.push_back({coordinate(spread), coordinate(spread)});
        // Or a few lattice lines a little apart, so that ends stop just short of other edges.
        if (spread == 0)
            for (Point& q : p) q = {50 * coordinate(2) + coordinate(4), 50 * coordinate(2) + coordinate(4)};
        // Some points repeated or put on the line of their predecessors.
        for (size_t i = 2; i < p.size(); ++i) {
            const int pick = std::uniform_int_distribution<int>(0, 9)(random);
            if (pick == 0) p[i] = p[i - 1];
            if (pick == 1) p[i] = {2 * p[i - 1].x - p[i - 2].x, 2 * p[i - 1].y - p[i - 2].y};
        }
        ExpectSameAnswers(p, crossed);
        ++cases;
    }
    for (int round = 0; round < 600; ++round) {
        const int n = std::uniform_int_distribution<int>(3, 120)(random);
        std::vector<Point> p = Round(n, std::uniform_real_distribution<double>(5, 20000)(random));
        const size_t moved = size_t(std::uniform_int_distribution<int>(0, n - 1)(random));
        const int32_t spread = round % 2 == 0 ? 30 : 25000;
        p[moved] = {p[moved].x + coordinate(spread), p[moved].y + coordinate(spread)};
        ExpectSameAnswers(p, crossed);
        ++cases;
    }
    for (const int32_t far : {INT32_MAX - 50, INT32_MIN + 50})
        for (int round = 0; round < 200; ++round) {
            std::vector<Point> p;
            for (int i = 0; i < 12; ++i)
                p.push_back({far + coordinate(40),
                             round % 2 == 0 ? coordinate(INT32_MAX / 2) : far - coordinate(40)});
            ExpectSameAnswers(p, crossed);
            ++cases;
        }
    // Both answers occur often enough to mean something.
    EXPECT_GT(crossed, cases / 10);
    EXPECT_LT(crossed, cases * 9 / 10);
}

// Shapes at the edges of the tolerance, each with its expected answer.
TEST(OutlineCrossesItself, TouchesOverlapsAndDegenerateEdges) {
    struct Case {
        const char* what;
        std::vector<Point> points;
        bool closed, open;
    } cases[] = {
        {"square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false, false},
        // Open, the end edges have one neighbour, so one crossing is allowed there.
        {"bow tie", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, true, false},
        {"vertex 2 units off an edge", {{0, 0}, {100, 0}, {100, 100}, {50, 2}, {0, 100}}, true, true},
        {"vertex 3 units off an edge", {{0, 0}, {100, 0}, {100, 100}, {50, 3}, {0, 100}}, false, false},
        // A collinear neighbour does not count: the first edge takes one crossing more, the third edge
        // meets both and the closing edge.
        {"collinear run back", {{0, 0}, {100, 0}, {50, 0}, {50, 50}}, true, false},
        // The bottom edge's line meets the right edge 2 units past the bottom edge's end.
        {"edge stopping 2 units short of another",
         {{0, 0}, {100, 0}, {80, -50}, {102, -50}, {102, 50}, {0, 50}},
         true,
         true},
        {"edge stopping 3 units short of another",
         {{0, 0}, {100, 0}, {80, -50}, {103, -50}, {103, 50}, {0, 50}},
         false,
         false},
        {"spike onto an edge", {{0, 0}, {100, 0}, {100, 100}, {50, 0}, {0, 100}}, true, true},
        {"repeated vertex", {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}}, false, false},
        {"all one point", {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, false, false},
        {"open end crossing once", {{50, -50}, {50, 50}, {100, 50}, {100, 0}, {0, 0}}, true, false},
        {"two points", {{0, 0}, {100, 0}}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model::OutlineCrossesItself(c.points, PolylineShape::Closed), c.closed) << c.what;
        EXPECT_EQ(model::OutlineCrossesItself(c.points, PolylineShape::Open), c.open) << c.what;
        int crossed = 0;
        ExpectSameAnswers(c.points, crossed);
    }
}

// Outlines of many points as arcs are stored, and long slanting edges across a crowd of short ones.
TEST(OutlineCrossesItself, LargeOutlinesAnswerAsEveryEdgeAgainstAll) {
    int crossed = 0;
    for (const int n : {1000, 2000}) {
        std::vector<Point> p = Round(n, 5000, {5000, 5000});
        ExpectSameAnswers(p, crossed);
        p[0] = {5000, 5000};  // into the centre: still simple
        ExpectSameAnswers(p, crossed);
        p[0] = {-20, 5000};  // across the far side
        ExpectSameAnswers(p, crossed);
    }
    std::vector<Point> comb;
    for (int i = 0; i < 500; ++i)
        comb.insert(comb.end(), {{i * 20, 0}, {i * 20, 10000}, {i * 20 + 10, 10000}, {i * 20 + 10, 0}});
    comb.push_back({10000, -5000});
    comb.push_back({0, -5000});
    ExpectSameAnswers(comb, crossed);
    comb[700] = {comb[700].x + 15, comb[700].y};
    ExpectSameAnswers(comb, crossed);
    EXPECT_EQ(crossed, 3);
}

// Points closer than the 3-unit tolerance make the next edge but one touch: a round of 10 m stored as
// 10,000 points (3 mm apart) crosses itself by the count, the same round 31 mm apart does not.
TEST(OutlineCrossesItself, PointsCloserThanTheToleranceTouch) {
    int crossed = 0;
    ExpectSameAnswers(Round(300, 150), crossed);
    EXPECT_EQ(crossed, 1);
    EXPECT_TRUE(model::OutlineCrossesItself(Round(10000, 5000), PolylineShape::Closed));
    EXPECT_FALSE(model::OutlineCrossesItself(Round(10000, 50000), PolylineShape::Closed));
}

}  // namespace
