/*
 * Builds regions from corner points and asks for single pixels whether they lie inside. Most tests
 * pass a list of Probe entries to ExpectProbes, which compares each with Contains. The cases cover
 * the edges, the two fill rules, inputs that enclose nothing and the ends of the 32-bit range.
 */
#include "platform/polygon_region.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using platform::FillRule;
using platform::PolygonRegion;
using platform::RegionPoint;

struct Probe {
    int32_t x, y;
    bool inside;
};

// A failure is reported at the line in this helper whichever test called it, so the message
// carries the shape's name and the point.
void ExpectProbes(const PolygonRegion& region, std::initializer_list<Probe> probes, const char* name) {
    for (const Probe& p : probes)
        EXPECT_EQ(region.Contains(p.x, p.y), p.inside) << name << " at " << p.x << "," << p.y;
}

TEST(PolygonRegion, PixelRulesOnTheBoundary) {
    const RegionPoint square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const RegionPoint reversed[] = {{0, 100}, {100, 100}, {100, 0}, {0, 0}};
    // The direction in which the corners are listed must not change the result, so both orders
    // face the same probes.
    for (const auto* pts : {square, reversed}) {
        auto region = PolygonRegion::FromPolygon(std::span(pts, 4), FillRule::Winding);
        ExpectProbes(region,
                     {{0, 0, true},
                      {99, 99, true},
                      {0, 50, true},
                      {50, 0, true},  // left and top edges
                      {100, 50, false},
                      {50, 100, false},
                      {100, 100, false},  // right and bottom edges
                      {-1, 50, false},
                      {50, -1, false},
                      {50, 50, true}},
                     pts == square ? "square" : "reversed");
    }
    // A point on a slanted right-hand edge is outside, one just left of it inside.
    const RegionPoint triangle[] = {{0, 0}, {100, 0}, {0, 100}};
    // The results fit a test at the pixel's centre against the edge x + y = 100: (49, 49) has 49.5
    // + 49.5 = 99 and is inside, (49, 50) has 49.5 + 50.5 = 100 and is not.
    ExpectProbes(
        PolygonRegion::FromPolygon(triangle, FillRule::Winding),
        {{49, 49, true}, {49, 50, false}, {0, 98, true}, {0, 99, false}, {98, 0, true}, {99, 0, false}},
        "triangle");
}

TEST(PolygonRegion, WindingAndAlternateRules) {
    // A pentagram: the centre is wound twice.
    const RegionPoint star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    auto winding = PolygonRegion::FromPolygon(star, FillRule::Winding);
    auto alternate = PolygonRegion::FromPolygon(star, FillRule::Alternate);
    ExpectProbes(winding, {{50, 50, true}, {50, 10, true}, {5, 80, false}}, "winding");
    // The centre has winding number 2: not zero, so inside by the winding rule, but even, so
    // outside by the alternate rule. The tip at (50, 10) is wound once and belongs to both.
    ExpectProbes(alternate, {{50, 50, false}, {50, 10, true}, {5, 80, false}}, "alternate");
    // A square drawn twice over itself.
    const RegionPoint twice[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(PolygonRegion::FromPolygon(twice, FillRule::Winding).Contains(5, 5));
    EXPECT_FALSE(PolygonRegion::FromPolygon(twice, FillRule::Alternate).Contains(5, 5));
}

TEST(PolygonRegion, NoRegionContainsNothing) {
    const RegionPoint two[] = {{0, 0}, {10, 10}};
    // Two points make no region at all, the same as a default object.
    for (const PolygonRegion& r : {PolygonRegion{}, PolygonRegion::FromPolygon(two, FillRule::Winding)}) {
        EXPECT_FALSE(r.Valid());
        EXPECT_FALSE(r.Contains(0, 0));
        EXPECT_FALSE(r.Contains(5, 5));
    }
    const RegionPoint flat[] = {{0, 0}, {10, 0}, {20, 0}};
    auto region = PolygonRegion::FromPolygon(flat, FillRule::Winding);
    // Three points in a row do make a valid region, but it has no area and so holds no pixel, not
    // even one on the line.
    EXPECT_TRUE(region.Valid());
    EXPECT_FALSE(region.Contains(5, 0));
}

TEST(PolygonRegion, ExtremeCoordinates) {
    // The sides are 2^32 - 1 long, which does not fit in int32_t, so coordinate differences need a
    // wider type.
    const RegionPoint big[] = {
        {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}};
    auto region = PolygonRegion::FromPolygon(big, FillRule::Winding);
    ExpectProbes(
        region, {{0, 0, true}, {INT32_MIN, INT32_MIN, true}, {INT32_MAX - 1, 0, true}, {INT32_MAX, 0, false}},
        "big");
}

}  // namespace
