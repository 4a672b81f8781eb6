// The stairs outline against an independent oracle: for walking lines of 2 to 6 points turning 30 to
// 100 degrees, its area is that of Boost.Geometry's buffer of the line (flat ends, mitre
// joins, half the band 395) within half a percent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "elements/stairs/kaidan_sides.h"
#include "model/geometry/geometry.h"
#include "stairs_fixture.h"
#include "support/boost_geometry.h"

namespace {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostLine = bg::model::linestring<BoostPoint>;
using BoostPolygons = bg::model::multi_polygon<bg::model::polygon<BoostPoint>>;

double BufferArea(const std::vector<model::Point>& line, double half) {
    BoostLine l;
    for (const model::Point& p : line) l.push_back({double(p.x), double(p.y)});
    BoostPolygons out;
    bg::buffer(l, out, bg::strategy::buffer::distance_symmetric<double>(half),
               bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(10.0),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
    return bg::area(out);
}

// A walking line of n points, segments 1500 to 3000 long, each turn 30 to 100 degrees, the sides
// alternating so that the band never overlaps itself.
std::vector<model::Point> RandomLine(std::mt19937& random, int n) {
    std::vector<model::Point> line{{0, 0}};
    double heading = (random() % 360) * M_PI / 180.0;
    double side = random() % 2 == 0 ? 1.0 : -1.0;
    double x = 0, y = 0;
    for (int k = 1; k < n; ++k) {
        if (k > 1) {
            const double turn = (30 + random() % 71) * M_PI / 180.0;
            heading += side * turn;
            side = -side;
        }
        const double length = 1500 + random() % 1501;
        x += length * std::cos(heading);
        y += length * std::sin(heading);
        line.push_back({int32_t(std::lround(x)), int32_t(std::lround(y))});
    }
    return line;
}

TEST(KaidanOutlineOracle, AreaEqualsTheBufferOfTheWalkingLine) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        const int n = 2 + int(seed % 5);
        const std::vector<model::Point> line = RandomLine(random, n);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << n << " points");
        stairs_testing::StairsFixture f;
        const model::ElementIndex e = f.Stairs(line, 910);
        const std::vector<model::Point> outline = stairs::GetKaidanOutline(f.plan, e, 120);
        ASSERT_EQ(outline.size(), 2 * line.size());
        const double area = std::abs(model::TwicePolygonArea(outline)) / 2;
        const double expected = BufferArea(line, 395);
        EXPECT_NEAR(area, expected, expected * 0.005);
    }
}

}  // namespace
