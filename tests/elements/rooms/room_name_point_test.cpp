#include "elements/rooms/room_name_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "support/boost_geometry.h"

namespace {

using model::Point;
namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint, true, false>;

// Boost.Geometry's view of the outline, as the oracle of "inside": the point lies in the room or on
// its outline.
bool CoveredBy(const std::vector<Point>& outline, Point p) {
    BgPolygon polygon;
    for (const Point& q : outline) polygon.outer().push_back(BgPoint(q.x, q.y));
    bg::correct(polygon);
    return bg::covered_by(BgPoint(p.x, p.y), polygon);
}

struct AnchorCase {
    const char* name;
    std::vector<Point> outline;
    Point expected;
};

TEST(FindRoomNamePoint, PlacesTheLabelByTheRoomsShape) {
    const std::vector<AnchorCase> cases = {
        {"rectangle", {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}, {2000, 1500}},
        {"rectangle left of and above the origin",
         {{-4000, -3000}, {0, -3000}, {0, 0}, {-4000, 0}},
         {-2000, -1500}},
        {"closing point repeated", {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {0, 0}}, {2000, 1500}},
        // The centre of the box of the medial triangle.
        {"right triangle", {{0, 0}, {4000, 0}, {0, 3000}}, {1000, 750}},
        {"triangle with odd halves", {{0, 0}, {3, 0}, {0, 5}}, {0, 1}},
        // Three cuts of equal score; the first, across the upper arm, wins.
        {"L shape", {{0, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}}, {3000, 1000}},
        // A point in the middle of a side makes the room non-convex: its ears are clipped, and of the two
        // diagonals of equal score the first wins.
        {"rectangle with a mid-side point",
         {{0, 0}, {2000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}},
         {1000, 1500}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        Point p{-1, -1};
        ASSERT_TRUE(rooms::FindRoomNamePoint(c.outline, p));
        EXPECT_EQ(p, c.expected);
    }
}

TEST(FindRoomNamePoint, WritesNothingForTwoPoints) {
    Point p{7, 8};
    EXPECT_FALSE(rooms::FindRoomNamePoint(std::vector<Point>{{0, 0}, {100, 0}}, p));
    EXPECT_FALSE(rooms::FindRoomNamePoint(std::vector<Point>{}, p));
    EXPECT_EQ(p, (Point{7, 8}));
}

// Clipping ears without testing that they are empty can choose a diagonal that leaves the room; such a
// cut is passed over. The first outline is one where the widest cut's middle lies outside.
TEST(FindRoomNamePoint, StaysInsideConcaveRooms) {
    const std::vector<std::vector<Point>> outlines = {
        {{1210, 796}, {-923, 202}, {-2618, -254}, {-301, -696}, {-179, -1533}},
        {{0, 0}, {1000, 0}, {1000, 2000}, {2000, 2000}, {2000, 0}, {3000, 0}, {3000, 3000}, {0, 3000}},
        {{0, 0}, {3000, 0}, {3000, 400}, {400, 400}, {400, 2600}, {3000, 2600}, {3000, 3000}, {0, 3000}},
        {{0, 0}, {600, 0}, {600, 2600}, {2400, 2600}, {2400, 0}, {3000, 0}, {3000, 3000}, {0, 3000}},
    };
    for (const auto& outline : outlines) {
        Point p;
        ASSERT_TRUE(rooms::FindRoomNamePoint(outline, p));
        EXPECT_TRUE(CoveredBy(outline, p)) << p.x << "," << p.y;
    }
}

// Simple outlines of every shape: star-shaped ones with random radii, in both orders.
TEST(FindRoomNamePoint, StaysInsideRandomSimpleOutlines) {
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 2000; ++trial) {
        const int n = 4 + trial % 12;
        std::vector<double> angles(static_cast<size_t>(n));
        for (double& a : angles) a = unit(random) * 2 * M_PI;
        std::sort(angles.begin(), angles.end());
        std::vector<Point> outline;
        for (double a : angles) {
            const double r = 3000 * (0.2 + 0.8 * unit(random));
            outline.push_back({int32_t(r * std::cos(a)), int32_t(r * std::sin(a))});
        }
        if (trial % 2 == 1) std::reverse(outline.begin(), outline.end());
        Point p;
        ASSERT_TRUE(rooms::FindRoomNamePoint(outline, p));
        ASSERT_TRUE(CoveredBy(outline, p)) << "trial " << trial << ": " << p.x << "," << p.y;
    }
}

// Outlines without a convex corner or crossing themselves have no inside to speak of: the point stays
// in their box, and the call ends.
TEST(FindRoomNamePoint, EndsInsideTheBoxForOutlinesWithoutAnInside) {
    const std::vector<std::vector<Point>> outlines = {
        {{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}},
        {{0, 0}, {3000, 0}, {1000, 0}, {2000, 0}, {500, 0}},
        {{0, 0}, {2000, 2000}, {2000, 0}, {0, 2000}},
        {{0, 0}, {4000, 0}, {0, 3000}, {4000, 3000}, {2000, -1000}, {2000, 4000}},
        {{5, 5}, {5, 5}, {5, 5}},
    };
    for (const auto& outline : outlines) {
        Point p;
        ASSERT_TRUE(rooms::FindRoomNamePoint(outline, p));
        const auto [minX, maxX] =
            std::minmax_element(outline.begin(), outline.end(), [](Point a, Point b) { return a.x < b.x; });
        const auto [minY, maxY] =
            std::minmax_element(outline.begin(), outline.end(), [](Point a, Point b) { return a.y < b.y; });
        EXPECT_GE(p.x, minX->x);
        EXPECT_LE(p.x, maxX->x);
        EXPECT_GE(p.y, minY->y);
        EXPECT_LE(p.y, maxY->y);
    }
}

}  // namespace
