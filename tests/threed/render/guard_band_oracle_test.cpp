// The guard band against Boost.Geometry: seeded random star-shaped polygons, each at one depth so that
// its projection is a plain scaling, keep after the four passes the area of their intersection with
// the guard square (one viewport width around the view centre across, around the middle row down).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "render_fixture.h"
#include "support/boost_geometry.h"
#include "threed/render/renderer.h"

namespace {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;
using MultiPolygon = bg::model::multi_polygon<Polygon>;
using render_testing::Corner;
using render_testing::RenderFixture;

constexpr int kPolygons = 1000;

// The generator's own draws, so that the cases do not hang on a library's distributions.
struct Draws {
    std::mt19937 engine{20261219};
    double Between(double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); }
};

TEST(GuardBandOracle, ClippedPolygonsKeepTheAreaInsideTheGuardSquare) {
    RenderFixture f;
    // A centre above the middle row and a focal width short of the viewport exercise both terms
    // of the guard space.
    f.View(800, 600, {0, 0, 0});
    f.renderer.Viewport.FocalWidth = 600;
    f.renderer.Viewport.ViewCentreY = 200;
    const double focal = 600, cx = 400, cy = 200;
    const double width = 800, middleRow = 300;

    Draws draw;
    std::vector<int32_t> planes;
    std::vector<Polygon> expected;
    for (int n = 0; n < kPolygons; ++n) {
        const double depth = std::round(draw.Between(2000, 60000));
        const double px = draw.Between(-1600, 2400), py = draw.Between(-1500, 2100);
        const double radius = draw.Between(50, 1800);
        const int corners = 3 + static_cast<int>(draw.Between(0, 10));
        // Corners in turn around the centre, no two more than half a turn apart: a simple outline.
        std::vector<double> angles;
        const double turn = draw.Between(0, 2 * M_PI);
        for (int k = 0; k < corners; ++k)
            angles.push_back(turn + 2 * M_PI * (k + draw.Between(0, 0.45)) / corners);
        std::vector<Corner> model;
        Polygon pixels;
        for (const double a : angles) {
            const double r = radius * draw.Between(0.3, 1.0);
            const double x = px + r * std::cos(a), y = py + r * std::sin(a);
            // The model point that lands there at this depth, then where it really lands.
            const Corner c{static_cast<int32_t>(std::lround((x - cx) * depth / focal)),
                           static_cast<int32_t>(std::lround((cy - y) * depth / focal)),
                           static_cast<int32_t>(25000 - depth)};
            model.push_back(c);
            bg::append(pixels.outer(), Point(cx + focal * c.x / depth, cy - focal * c.y / depth));
        }
        bg::correct(pixels);
        expected.push_back(pixels);
        const int32_t plane = f.scene.PlaneCount;
        f.scene.ReservePlanes(1);
        threed::Plane3& p = f.scene.Planes[static_cast<size_t>(plane)];
        p = threed::Plane3{};
        for (const Corner& c : model) {
            p.VertexIndices.push_back(f.scene.VertexCount);
            f.scene.Vertices.resize(static_cast<size_t>(f.scene.VertexCount) + 2);
            f.scene.Vertices[static_cast<size_t>(f.scene.VertexCount++)] = {c.x, c.y, c.z};
        }
        f.scene.VertexCapacity = f.scene.VertexCount;
        p.CornerCount = static_cast<int16_t>(model.size());
        p.NormalZ = 1;
        p.PlaneD = -model[0].z;
        p.ParentPlane = plane;
        ++f.scene.PlaneCount;
        planes.push_back(plane);
    }
    f.renderer.ViewTransform();

    Polygon guard;
    bg::append(guard.outer(), Point(cx - width, middleRow - width));
    bg::append(guard.outer(), Point(cx - width, middleRow + width));
    bg::append(guard.outer(), Point(cx + width, middleRow + width));
    bg::append(guard.outer(), Point(cx + width, middleRow - width));
    bg::correct(guard);

    int clipped = 0, outside = 0;
    for (int n = 0; n < kPolygons; ++n) {
        MultiPolygon inside;
        bg::intersection(expected[static_cast<size_t>(n)], guard, inside);
        const double want = bg::area(inside);
        const threed::Plane3& p = f.scene.Planes[static_cast<size_t>(planes[static_cast<size_t>(n)])];
        double twice = 0;
        for (int k = 0; k < p.Frame.ScreenPointCount; ++k) {
            const auto& a =
                f.renderer.Projection
                    .ProjVertices[static_cast<size_t>(p.Frame.ScreenPoints[static_cast<size_t>(k)])];
            const auto& b = f.renderer.Projection.ProjVertices[static_cast<size_t>(
                p.Frame.ScreenPoints[static_cast<size_t>((k + 1) % p.Frame.ScreenPointCount)])];
            twice += double(a.x) * b.y - double(b.x) * a.y;
        }
        const double got = std::fabs(twice) / 2;
        if (want < bg::area(expected[static_cast<size_t>(n)]) * 0.999) ++clipped;
        if (want == 0) ++outside;
        EXPECT_NEAR(got, want, 0.001 * std::max(want, 1.0)) << "polygon " << n;
        for (int k = 0; k < p.Frame.ScreenPointCount; ++k) {
            const auto& v =
                f.renderer.Projection
                    .ProjVertices[static_cast<size_t>(p.Frame.ScreenPoints[static_cast<size_t>(k)])];
            EXPECT_LE(std::fabs(v.x - cx), width * 1.0001) << "polygon " << n;
            EXPECT_LE(std::fabs(v.y - middleRow), width * 1.0001) << "polygon " << n;
        }
    }
    // The cases are worth their name: many are cut and some lie wholly outside.
    EXPECT_GT(clipped, kPolygons / 4);
    EXPECT_GT(outside, 10);
}

}  // namespace
