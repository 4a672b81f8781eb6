// Scan edges: the set-up of one edge in single precision and fixed point, the top clip, edges and
// planes outside the viewport, the classes, openings cut out of their wall, and the active edge
// table stepping, retiring and sorting row by row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "render_fixture.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::RenderFixture;
using threed::render::ProjVertex;
using threed::render::ScanEdge;

// A renderer whose frame holds the given projected points, over a viewport of width x height.
struct EdgeFixture : RenderFixture {
    EdgeFixture(int16_t width, int16_t height, std::vector<ProjVertex> points) {
        View(width, height);
        renderer.Projection.ProjVertices = points;
        renderer.Projection.ProjVertexCount = static_cast<int32_t>(points.size());
        renderer.Projection.ProjVertexCapacity = renderer.Projection.ProjVertexCount;
        plane = Face({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 0, 0, 1);
        for (int32_t i = 0; i < renderer.Projection.ProjVertexCount; ++i) outline.push_back(i);
        renderer.ResetScanEdgeHeads();
    }
    threed::Plane3& Plane() { return scene.Planes[static_cast<size_t>(plane)]; }
    platform::Status Add(std::vector<threed::VertexNormal> normals = {}) {
        return renderer.AddPlaneEdges(outline, static_cast<int32_t>(outline.size()), plane, plane, false,
                                      normals);
    }
    // The edges stored after the row heads.
    std::vector<ScanEdge> Edges() const {
        return {renderer.Edges.ScanEdges.begin() + renderer.Viewport.ViewBottom,
                renderer.Edges.ScanEdges.begin() + renderer.Edges.ScanEdgeCount};
    }
    bool BucketsEmpty() const {
        for (int32_t r = 0; r < renderer.Viewport.ViewBottom; ++r)
            if (renderer.Edges.ScanEdges[static_cast<size_t>(r)].BucketNext != r) return false;
        return true;
    }
    int32_t plane = 0;
    std::vector<int32_t> outline;
};

TEST(ScanEdges, AnEdgeStepsInFixedPointFromTheCentreOfItsFirstRow) {
    // The walk starts with the closing edge: (100, 9.4) -> (103.2, 12.6); the edge back up from
    // (50, 12.6) is the other side.
    EdgeFixture f(200, 20, {{103.2f, 12.6f, 5}, {50, 12.6f, 5}, {100, 9.4f, 5}});
    ASSERT_TRUE(f.Add().ok());
    const std::vector<ScanEdge> edges = f.Edges();
    ASSERT_EQ(edges.size(), 2u) << "the level edge covers no row";
    const ScanEdge& e = edges[0];
    EXPECT_EQ(e.TopY, 9.0f);
    EXPECT_EQ(e.Rows, 4);
    EXPECT_EQ(e.XStep, 32767);
    EXPECT_EQ(e.XAcc, 3280076);
    EXPECT_FLOAT_EQ(e.X, 100.09998f);
    EXPECT_EQ(e.RowsLeft, 0);
    EXPECT_EQ(e.EdgeClass, 1);

    f.renderer.BeginScanLines();
    const int32_t first = f.renderer.Viewport.ViewBottom;  // the edge's record
    const float expected[] = {100.09998f, 101.09995f, 102.09991f, 103.09988f};
    for (int32_t row = 0; row < 20; ++row) {
        f.renderer.NextScanLine(row);
        const threed::Plane3& p = f.Plane();
        if (row < 9 || row > 12) {
            EXPECT_EQ(p.Frame.FirstActiveEdge, -1) << "row " << row;
            continue;
        }
        ASSERT_EQ(p.Frame.ActiveEdgeCount, 2) << "row " << row;
        EXPECT_FLOAT_EQ(f.renderer.Edges.ScanEdges[static_cast<size_t>(first)].X, expected[row - 9])
            << "row " << row;
        // The ring runs in ascending x: the left side first.
        const ScanEdge& left = f.renderer.Edges.ScanEdges[static_cast<size_t>(p.Frame.FirstActiveEdge)];
        EXPECT_LT(left.X, f.renderer.Edges.ScanEdges[static_cast<size_t>(left.RingNext)].X);
    }
    EXPECT_TRUE(f.BucketsEmpty());
}

TEST(ScanEdges, AnEdgeFromAboveTheViewportStartsOnRowZero) {
    EdgeFixture f(200, 40, {{30, 20, 5}, {0, 20, 5}, {10, -20, 5}});
    f.Plane().HasVertexNormals = 1;
    f.renderer.Effects.ShadingOn = -1;
    f.renderer.SetUpLight();
    // Full light above, dim below: the upper shade moves down to row 0.
    const std::vector<threed::VertexNormal> normals = {{0, 0, -1000}, {0, 0, -1000}, {0, 0, 1000}};
    ASSERT_TRUE(f.Add(normals).ok());
    const ScanEdge e = f.Edges()[0];
    EXPECT_EQ(e.TopY, 0.0f);
    EXPECT_EQ(e.Rows, 20);
    EXPECT_FLOAT_EQ(e.X, 20.25f);  // x at y = 0.5
    const int16_t top = *f.renderer.CalcVertexShade(normals[2], 0);
    const int16_t bottom = *f.renderer.CalcVertexShade(normals[0], 0);
    // Rows before the clip: trunc(20.5) - trunc(-19.5) = 39.
    const float st = std::nearbyint(20.0f * float(bottom - top) / 39.0f + float(top));
    const float sslope = float(bottom - st) / 20.0f;
    EXPECT_EQ(f.renderer.Edges.ScanEdgeExtras[static_cast<size_t>(f.renderer.Viewport.ViewBottom)].ShadeAcc,
              static_cast<int32_t>((0.5f * sslope + st) * 32768.0f));
}

TEST(ScanEdges, EdgesAndPlanesOutsideTheViewportEnterNoBucket) {
    struct Case {
        const char* what;
        std::vector<ProjVertex> points;
        size_t created;
    };
    for (const Case& c : {
             Case{"starting 0.3 above the bottom", {{10, 19.7f, 5}, {40, 30, 5}, {0, 30, 5}}, 2},
             Case{"wholly below", {{10, 20.2f, 5}, {40, 30, 5}, {0, 30, 5}}, 0},
             Case{"wholly above", {{10, -9, 5}, {40, -0.6f, 5}, {0, -0.6f, 5}}, 0},
             Case{"left of the viewport", {{-10, 2, 5}, {-0.5f, 12, 5}, {-40, 12, 5}}, 2},
             Case{"right of the viewport", {{200, 2, 5}, {240, 12, 5}, {230, 12, 5}}, 2},
         }) {
        EdgeFixture f(200, 20, c.points);
        ASSERT_TRUE(f.Add().ok()) << c.what;
        EXPECT_EQ(f.Edges().size(), c.created) << c.what;
        EXPECT_TRUE(f.BucketsEmpty()) << c.what;
    }
}

TEST(ScanEdges, APlaneTakesTheClassOfItsKind) {
    struct Case {
        const char* what;
        uint16_t flags;
        int16_t textureFlags;
        bool hole;
        int16_t edgeClass;
    };
    for (const Case& c :
         {Case{"opaque", 0, 0, false, 1}, Case{"translucent", 0, 1, false, 2}, Case{"opening", 0, 1, true, 0},
          Case{"two-sided opening", threed::TwoSided, 0, true, 3}}) {
        EdgeFixture f(200, 20, {{10, 2, 5}, {40, 12, 5}, {0, 12, 5}});
        f.Plane().Flags = c.flags;
        f.plan.textures.TextureFlags[0] = c.textureFlags;
        const int32_t parent = c.hole ? f.Face({{0, 0, 0}, {9, 0, 0}, {0, 9, 0}}, 0, 0, 1) : f.plane;
        ASSERT_TRUE(f.renderer.AddPlaneEdges(f.outline, 3, f.plane, parent, false, {}).ok());
        for (const ScanEdge& e : f.Edges()) EXPECT_EQ(e.EdgeClass, c.edgeClass) << c.what;
    }
}

// A wall 2000 wide with a 1000 x 1000 opening in the middle, facing the eye.
TEST(ScanEdges, AnOpeningBoundsItsWallOnItsRows) {
    RenderFixture f;
    f.View(400, 300, {0, 0, 0});
    const int32_t wall =
        f.Face({{-1000, -1000, 0}, {1000, -1000, 0}, {1000, 1000, 0}, {-1000, 1000, 0}}, 0, 0, 1);
    const int32_t opening =
        f.Face({{-500, -500, 0}, {500, -500, 0}, {500, 500, 0}, {-500, 500, 0}}, 0, 0, 1, threed::Opening);
    f.scene.Planes[static_cast<size_t>(opening)].ParentPlane = wall;
    f.TransformAndSetUp();
    // The wall covers x 184-216 and rows 134-165 (150 -+ 400 · 1000 / 25000), the opening x 192-208
    // and rows 142-157.
    std::vector<int32_t> wallCounts, openingCounts;
    for (int32_t row = 0; row < 300; ++row) {
        f.renderer.NextScanLine(row);
        const threed::Plane3& w = f.scene.Planes[static_cast<size_t>(wall)];
        const threed::Plane3& o = f.scene.Planes[static_cast<size_t>(opening)];
        if (row == 150) {
            ASSERT_EQ(w.Frame.ActiveEdgeCount, 4);
            std::vector<float> xs;
            for (int32_t e = w.Frame.FirstActiveEdge, k = 0; k < 4;
                 ++k, e = f.renderer.Edges.ScanEdges[static_cast<size_t>(e)].RingNext)
                xs.push_back(f.renderer.Edges.ScanEdges[static_cast<size_t>(e)].X);
            EXPECT_EQ(xs, (std::vector<float>{184, 192, 208, 216}));
            EXPECT_EQ(o.Frame.ActiveEdgeCount, 2);
            // Openings are drawn first: class 0; the wall in class 1.
            EXPECT_EQ(f.scene.Planes[0].Frame.ClassNext, opening);
            EXPECT_EQ(f.scene.Planes[1].Frame.ClassNext, wall);
        }
        wallCounts.push_back(w.Frame.ActiveEdgeCount);
        openingCounts.push_back(o.Frame.ActiveEdgeCount);
    }
    for (int32_t row = 0; row < 300; ++row) {
        const bool inWall = row >= 134 && row < 166;
        const bool inOpening = row >= 142 && row < 158;
        EXPECT_EQ(wallCounts[static_cast<size_t>(row)], inOpening ? 4 : inWall ? 2 : 0) << "row " << row;
        EXPECT_EQ(openingCounts[static_cast<size_t>(row)], inOpening ? 2 : 0) << "row " << row;
    }
    EXPECT_EQ(f.scene.Planes[1].Frame.ClassNext, 1) << "every plane has left its list";
}

// A comb of 40 teeth crosses its middle rows 80 times: the ring is sorted whole.
TEST(ScanEdges, ARingOfManyEdgesIsSortedWhole) {
    std::vector<ProjVertex> points;
    for (int t = 0; t < 40; ++t) {
        points.push_back({10.0f + 10 * t, 30, 5});
        points.push_back({15.0f + 10 * t, 5, 5});
    }
    points.push_back({410, 30, 5});
    points.push_back({410, 40, 5});
    points.push_back({10, 40, 5});
    EdgeFixture f(450, 50, points);
    ASSERT_TRUE(f.Add().ok());
    f.renderer.BeginScanLines();
    for (int32_t row = 0; row <= 20; ++row) f.renderer.NextScanLine(row);
    const threed::Plane3& p = f.Plane();
    ASSERT_EQ(p.Frame.ActiveEdgeCount, 80);
    float last = -1;
    int32_t e = p.Frame.FirstActiveEdge;
    for (int k = 0; k < 80; ++k) {
        const ScanEdge& edge = f.renderer.Edges.ScanEdges[static_cast<size_t>(e)];
        EXPECT_GT(edge.X, last) << k;
        EXPECT_EQ(f.renderer.Edges.ScanEdges[static_cast<size_t>(edge.RingNext)].RingPrev, e);
        last = edge.X;
        e = edge.RingNext;
    }
    EXPECT_EQ(e, p.Frame.FirstActiveEdge);
}

// Edges end on the row before others of the plane begin; the plane leaves its list with its last.
TEST(ScanEdges, TheActiveEdgesFollowTheOutlineRowByRow) {
    EdgeFixture f(100, 30, {{10, 2, 5}, {20, 6, 5}, {30, 2, 5}, {30, 20, 5}, {20, 16, 5}, {10, 20, 5}});
    ASSERT_TRUE(f.Add().ok());
    f.renderer.BeginScanLines();
    std::vector<int32_t> counts;
    for (int32_t row = 0; row < 30; ++row) {
        f.renderer.NextScanLine(row);
        counts.push_back(f.Plane().Frame.ActiveEdgeCount);
    }
    // Rows 2-5 and 16-19 hold four edges, rows 6-15 two.
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 4);
    EXPECT_EQ(counts[10], 2);
    EXPECT_EQ(counts[17], 4);
    EXPECT_EQ(counts[20], 0);
    EXPECT_EQ(f.scene.Planes[1].Frame.ClassNext, 1);
}

// At its widest row a diamond's upper edges retire and its lower ones join: two edges on every row.
TEST(ScanEdges, ARowRetiresEdgesBeforeNewOnesOfThePlaneJoin) {
    EdgeFixture f(100, 30, {{20, 2, 5}, {30, 10, 5}, {20, 18, 5}, {10, 10, 5}});
    ASSERT_TRUE(f.Add().ok());
    f.renderer.BeginScanLines();
    for (int32_t row = 0; row < 30; ++row) {
        f.renderer.NextScanLine(row);
        const threed::Plane3& p = f.Plane();
        EXPECT_EQ(p.Frame.ActiveEdgeCount, row >= 2 && row < 18 ? 2 : 0) << "row " << row;
        if (p.Frame.ActiveEdgeCount != 2) continue;
        const ScanEdge& left = f.renderer.Edges.ScanEdges[static_cast<size_t>(p.Frame.FirstActiveEdge)];
        const ScanEdge& right = f.renderer.Edges.ScanEdges[static_cast<size_t>(left.RingNext)];
        const float half = 10.0f - std::fabs(row + 0.5f - 10.0f) * 10.0f / 8.0f;
        EXPECT_NEAR(left.X, 20 - half, 1e-3) << "row " << row;
        EXPECT_NEAR(right.X, 20 + half, 1e-3) << "row " << row;
    }
}

// Far outside (a parallel view at a large scale) an edge's x stands at the limit of the fixed point and
// follows the true line again where it comes back within it.
TEST(ScanEdges, AnEdgeBeyondTheFixedPointRunsAlongItsLimit) {
    EdgeFixture f(200, 20, {{100, 12, 5}, {-200000, 12, 5}, {-200000, 2, 5}});
    ASSERT_TRUE(f.Add().ok());
    f.renderer.BeginScanLines();
    for (int32_t row = 0; row < 12; ++row) {
        f.renderer.NextScanLine(row);
        const threed::Plane3& p = f.Plane();
        if (row < 2) continue;
        ASSERT_EQ(p.Frame.ActiveEdgeCount, 2) << "row " << row;
        const ScanEdge& left = f.renderer.Edges.ScanEdges[static_cast<size_t>(p.Frame.FirstActiveEdge)];
        const ScanEdge& right = f.renderer.Edges.ScanEdges[static_cast<size_t>(left.RingNext)];
        EXPECT_EQ(left.X, -65535.0f) << "row " << row;
        const double trueX = -200000 + 200100 * (row + 0.5 - 2) / 10;
        EXPECT_NEAR(right.X, std::max(trueX, -65535.0), 0.01) << "row " << row;
    }
}

TEST(ScanEdges, TheTableGrowsByAHundredAndTheHeadsAreReset) {
    EdgeFixture f(200, 20, {{10, 2, 5}, {40, 12, 5}, {0, 12, 5}});
    EXPECT_EQ(f.renderer.Edges.ScanEdgeCapacity, 10000);
    EXPECT_EQ(f.renderer.Edges.ScanEdgeCount, 20);
    f.renderer.Edges.ScanEdgeCount = f.renderer.Edges.ScanEdgeCapacity;
    ASSERT_TRUE(f.Add().ok());
    EXPECT_EQ(f.renderer.Edges.ScanEdgeCapacity, 10100);
    EXPECT_EQ(f.renderer.Edges.ScanEdgeExtras.size(), f.renderer.Edges.ScanEdges.size());
    f.renderer.ResetScanEdgeHeads();
    EXPECT_EQ(f.renderer.Edges.ScanEdgeCount, 20);
    EXPECT_EQ(f.renderer.Edges.ScanEdges[7].PlaneIndex, -1);
    EXPECT_EQ(f.renderer.Edges.ScanEdges[7].TopY, 2147483648.0f);
    EXPECT_TRUE(f.BucketsEmpty());
}

}  // namespace
