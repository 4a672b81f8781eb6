// The view transform: the frame's scales, the axis snap, the worked example of a vertex through
// rotation, prescale and projection, the facing test and the near-plane clip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "render_fixture.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::RenderFixture;
using threed::render::ProjVertex;

// (1000, 1500, 0) seen from 25000 in front of (0, 500, 0): view (1000, 1000, 25000), prescaled by 2.
TEST(ViewTransform, TheWorkedExampleBeforeAndAfterProjection) {
    RenderFixture f;
    f.scene.AddVertex(1000, 1500, 0);
    f.View(800, 600);
    // A viewport of no width ends the transform before the projection.
    f.renderer.Viewport.ViewRight = 0;
    f.renderer.ViewTransform();
    const ProjVertex before = f.renderer.Projection.ProjVertices[0];
    // The prescale multiplies all three view coordinates: (1000, 1000, 25000) becomes (2000, 2000,
    // 50000).
    EXPECT_FLOAT_EQ(f.renderer.Projection.ViewPrescale, 2.0f);
    EXPECT_EQ(before.x, 2000.0f);
    EXPECT_EQ(before.y, 2000.0f);
    EXPECT_EQ(before.z, 50000.0f);

    struct Case {
        int16_t perspective;
        double scale;
        float x, y;
    };
    // In perspective the offset is 1000 · 800 / 25000 = 32 pixels from the centre (400, 300),
    // giving (432, 268), as y runs downwards on the screen. In parallel it is 1000 · 0.1 = 100
    // pixels, giving (500, 200), whatever the distance.
    for (const Case& c : {Case{-1, 1, 432, 268}, Case{0, 0.1, 500, 200}}) {
        f.View(800, 600);
        f.renderer.Camera.PersProjection = c.perspective;
        ASSERT_TRUE(f.renderer.SetParallelScale(c.scale).ok());
        f.renderer.ViewTransform();
        EXPECT_FLOAT_EQ(f.renderer.Projection.ProjVertices[0].x, c.x) << c.perspective;
        EXPECT_FLOAT_EQ(f.renderer.Projection.ProjVertices[0].y, c.y) << c.perspective;
        // Projection replaces x and y only; z stays the prescaled view depth.
        EXPECT_EQ(f.renderer.Projection.ProjVertices[0].z, 50000.0f);
        EXPECT_EQ(f.renderer.Camera.LookAt.x, 0) << "no recentring in the interior mode";
    }
}

TEST(ViewTransform, RecentringMovesTheLookAtPointButNotItsHeight) {
    RenderFixture f;
    f.scene.AddVertex(-1001, 0, 10);
    f.scene.AddVertex(4000, 3000, 20001);
    f.View(800, 600, {7, 1234, 9});
    f.renderer.Effects.SoftShadeMode = 0;
    f.renderer.ViewTransform();
    // Halfway between the two vertices: (-1001 + 4000) / 2 = 1499.5 and (10 + 20001) / 2 =
    // 10005.5, both without their fraction. The middle height would be 1500, but y keeps the 1234
    // it was given.
    EXPECT_EQ(f.renderer.Camera.LookAt.x, 1499);
    EXPECT_EQ(f.renderer.Camera.LookAt.y, 1234);
    EXPECT_EQ(f.renderer.Camera.LookAt.z, 10005);
}

TEST(ViewTransform, DepthScaleIsThePowerOfTwoTheWidthLeavesRoomFor) {
    struct Case {
        int16_t focal, bottom;
        int32_t depthScale;
    };
    // In each case the scale is the largest power of two whose product with the focal width stays
    // below 32768: 800 · 32 = 25600 fits and 800 · 64 does not. A width of 1024 gets 16, since
    // 1024 · 32 is exactly 32768.
    for (const Case& c : {Case{800, 600, 32}, Case{1024, 768, 16}, Case{100, 100, 256}, Case{32, 24, 512},
                          Case{32767, 32767, 1}}) {
        RenderFixture f;
        f.View(c.focal, c.bottom);
        f.renderer.ViewTransform();
        EXPECT_EQ(f.renderer.Projection.DepthScale, c.depthScale) << c.focal << " x " << c.bottom;
        EXPECT_EQ(f.renderer.Projection.InvDepthScale, static_cast<float>(c.depthScale * 32768.0));
    }
}

TEST(ViewTransform, ViewPrescaleFollowsTheEyeDistance) {
    struct Case {
        int32_t distance;
        int16_t focal;
        float prescale;
    };
    // Up to 32767 the cases fit 256 halved each time the distance grows fourfold: 500 lies between
    // 4^4 and 4^5, so 256 / 2^4 = 16. The sign does not count. From 32768 = 2^15 the prescale is
    // 1/15, and from 2^16 it is 1/16. At a focal width of 1100 it is 1 even for a distance of 3.
    for (const Case& c :
         {Case{0, 800, 256}, Case{1, 800, 256}, Case{3, 800, 256}, Case{-3, 800, 256}, Case{4, 800, 128},
          Case{500, 800, 16}, Case{25000, 800, 2}, Case{32767, 800, 2}, Case{32768, 800, 1.0f / 15},
          Case{65535, 800, 1.0f / 15}, Case{65536, 800, 1.0f / 16}, Case{25000, 1100, 1}, Case{3, 1100, 1}}) {
        RenderFixture f;
        f.View(c.focal, 600, {0, 0, 0}, c.distance);
        f.renderer.ViewTransform();
        EXPECT_EQ(f.renderer.Projection.ViewPrescale, c.prescale) << c.distance << " at " << c.focal;
    }
}

TEST(ViewTransform, TheHorizontalAngleSnapsToTheAxes) {
    struct Case {
        int degrees;
        double cos, sin;
        bool snapped;
    };
    // The angles are built from a rounded pi, so the plain cosine of 90 degrees would be a tiny
    // number and not 0; the exact comparisons pass only with the snap. The zeros given for 45
    // degrees are not read.
    for (const Case& c : {Case{90, 0, 1, true}, Case{180, -1, 0, true}, Case{270, 0, -1, true},
                          Case{0, 1, 0, true}, Case{45, 0, 0, false}}) {
        RenderFixture f;
        f.View(800, 600);
        f.renderer.Camera.ViewAngle = c.degrees * 3.1415927 / 180;
        // A right angle here too, so that a snap of the elevation would show as a cosine of
        // exactly 0.
        f.renderer.Camera.ViewAngleX = 90 * 3.1415927 / 180;
        f.renderer.ViewTransform();
        if (c.snapped) {
            EXPECT_EQ(f.renderer.Projection.ViewCos, c.cos) << c.degrees;
            EXPECT_EQ(f.renderer.Projection.ViewSin, c.sin) << c.degrees;
        } else {
            EXPECT_EQ(f.renderer.Projection.ViewCos, std::cos(f.renderer.Camera.ViewAngle)) << c.degrees;
            EXPECT_EQ(f.renderer.Projection.ViewSin, std::sin(f.renderer.Camera.ViewAngle)) << c.degrees;
        }
        // The elevation's pair is never snapped.
        EXPECT_EQ(f.renderer.Projection.ViewCosX, std::cos(f.renderer.Camera.ViewAngleX));
    }
}

// Planes at various stands to the eye, which sits at z = 25000 looking towards -z.
TEST(ViewTransform, TheFacingTestKeepsAndDropsPlanes) {
    struct Case {
        const char* what;
        int16_t perspective;
        uint16_t flags;
        double nx, nz, d;  // normal and PlaneD
        bool kept;
        bool backFacing;
    };
    // Half of 0.0001 times the focal width, 0.04. The eye's distance from a plane with normal (0,
    // 0, 1) is 25000 + PlaneD, so this puts it 0.04 in front: too near edge-on for a two-sided
    // plane, though a one-sided plane is kept even at 0.
    const double tiny = 0.0001 * 800 * 0.5;
    for (const Case& c : {
             Case{"facing the eye", -1, 0, 0, 1, 0, true, false},
             Case{"turned away", -1, 0, 0, -1, 0, false, false},
             Case{"edge-on, eye in the plane", -1, 0, 0, 1, -25000, true, false},
             Case{"two-sided, edge-on", -1, threed::TwoSided, 0, 1, -25000 + tiny, false, false},
             Case{"two-sided, front", -1, threed::TwoSided, 0, 1, 0, true, false},
             Case{"two-sided, back", -1, threed::TwoSided, 0, -1, 0, true, true},
             Case{"parallel, facing", 0, 0, 0, 1, 0, true, false},
             Case{"parallel, nearly edge-on", 0, 0, 0.99999999875, 0.00005, 0, false, false},
             Case{"parallel, two-sided back", 0, threed::TwoSided, 0, -1, 0, false, false},
         }) {
        RenderFixture f;
        f.View(800, 600, {0, 0, 0});
        f.renderer.Camera.PersProjection = c.perspective;
        // The corners are the same in every case, so only the normal, PlaneD and the flags can
        // change the outcome.
        const int32_t plane = f.Face({{-100, -100, 0}, {100, -100, 0}, {0, 100, 0}}, c.nx, 0, c.nz);
        threed::Plane3& p = f.scene.Planes[static_cast<size_t>(plane)];
        // BackFacing is set beforehand, so a front-facing plane in perspective shows that the
        // transform clears it, and a parallel view shows that it leaves it alone.
        p.Flags = static_cast<uint16_t>(c.flags | threed::BackFacing);
        p.PlaneD = c.d;
        f.renderer.ViewTransform();
        // A dropped plane is known by its count of 0 screen points.
        EXPECT_EQ(p.Frame.ScreenPointCount > 0, c.kept) << c.what;
        if (c.kept && c.perspective != 0) {
            EXPECT_EQ((p.Flags & threed::BackFacing) != 0, c.backFacing) << c.what;
        }
        if (c.perspective == 0) {
            EXPECT_NE(p.Flags & threed::BackFacing, 0) << c.what << ": left as it was";
        }
    }
}

// With a focal width above 1024 the prescale is 1, so the near plane lies 1 mm before the eye.
TEST(ViewTransform, TheNearPlaneKeepsADepthOfOneAndCutsTheRest) {
    RenderFixture f;
    f.View(1100, 600, {0, 0, 0});
    // With the eye at z = 25000 the corners lie at depths 1, 1000 and 1000, so one is exactly on
    // the near plane.
    const int32_t onPlane = f.Face({{-50, 0, 24999}, {50, 0, 24000}, {0, 50, 24000}}, 0, 0, 1);
    // All depths are negative here, from -500 to -100, so nothing remains of this plane.
    const int32_t behind = f.Face({{-50, 0, 25500}, {50, 0, 25500}, {0, 50, 25100}}, 0, 0, 1);
    const int32_t across = f.Face({{-50, 0, 24000}, {50, 0, 24000}, {0, 50, 26000}}, 0, 0, 1);
    threed::Plane3& a = f.scene.Planes[static_cast<size_t>(across)];
    a.HasVertexNormals = 1;
    a.VertexNormals = {{0, 0, 1000}, {1000, 0, 0}, {0, 1000, 0}};
    // Puts the eye 25000 - 20000 = 5000 in front of each plane, so that all pass the facing test
    // and only the near clip decides.
    for (const int32_t p : {onPlane, behind, across}) f.scene.Planes[static_cast<size_t>(p)].PlaneD = -20000;
    f.renderer.Viewport.ViewRight = 0;  // stop before the projection: depths stay prescaled view depths
    f.renderer.ViewTransform();

    const threed::Plane3& on = f.scene.Planes[static_cast<size_t>(onPlane)];
    ASSERT_EQ(on.Frame.ScreenPointCount, 3);
    EXPECT_EQ(f.renderer.Projection.ProjVertices[static_cast<size_t>(on.VertexIndices[0])].z, 1.0f);
    // Indices below VertexCount are the scene's own vertices; those made by the clip are appended
    // after them. A corner at depth 1 therefore needs no new vertex.
    for (int k = 0; k < 3; ++k) EXPECT_LT(on.Frame.ScreenPoints[static_cast<size_t>(k)], f.scene.VertexCount);
    EXPECT_EQ(f.scene.Planes[static_cast<size_t>(behind)].Frame.ScreenPointCount, 0);

    // The triangle's third corner lies 1000 behind the eye: a quadrilateral with two new vertices.
    ASSERT_EQ(a.Frame.ScreenPointCount, 4);
    EXPECT_EQ(f.renderer.Projection.ProjVertexCount, f.scene.VertexCount + 2);
    int made = 0;
    for (int k = 0; k < 4; ++k) {
        const int32_t v = a.Frame.ScreenPoints[static_cast<size_t>(k)];
        if (v < f.scene.VertexCount) continue;
        ++made;
        EXPECT_EQ(f.renderer.Projection.ProjVertices[static_cast<size_t>(v)].z, 1.0f);
    }
    EXPECT_EQ(made, 2);
    // From (50, 0, 1000) to (0, 50, -1000) the depth 1 lies at t = 999/2000; from (0, 50, -1000) to
    // (-50, 0, 1000) at t = 1001/2000. Their normals are interpolated the same way.
    // The walk starts at the last corner: [v2-v0 crossing, v0, v1, v1-v2 crossing].
    const threed::VertexNormal n1 = a.Frame.ScreenNormals[3];
    const threed::VertexNormal n2 = a.Frame.ScreenNormals[0];
    // The share is 1000 · (1 - 0.4995) = 500.5 of one normal and 499.5 of the other. The tolerance
    // admits a rounding either way, but the exact sum fails if both are rounded down.
    EXPECT_NEAR(n1.NX, 500.5, 0.5);
    EXPECT_NEAR(n1.NY, 499.5, 0.5);
    EXPECT_EQ(n1.NX + n1.NY, 1000);
    EXPECT_NEAR(n2.NY, 499.5, 0.5);
    EXPECT_NEAR(n2.NZ, 500.5, 0.5);
    EXPECT_EQ(n2.NY + n2.NZ, 1000);
    const ProjVertex p1 = f.renderer.Projection.ProjVertices[static_cast<size_t>(a.Frame.ScreenPoints[3])];
    // The transform stopped before the projection and the prescale is 1, so these are plain view
    // coordinates: (25.025, 24.975).
    EXPECT_NEAR(p1.x, 50 - 50 * 999.0 / 2000, 1e-3);
    EXPECT_NEAR(p1.y, 50 * 999.0 / 2000, 1e-3);
}

// The table of projected vertices keeps its room from frame to frame.
TEST(ViewTransform, ProjectedVerticesGrowOnlyAndAreRefilledEachFrame) {
    RenderFixture f;
    f.View(800, 600, {0, 0, 0});
    // The third corner lies 5000 behind the eye, so each frame has to add clipped vertices after
    // the scene's own.
    f.Face({{-50, 0, 0}, {50, 0, 0}, {0, 50, 30000}}, 0, 0, 1);
    f.renderer.ViewTransform();
    const int32_t capacity = f.renderer.Projection.ProjVertexCapacity;
    const int32_t count = f.renderer.Projection.ProjVertexCount;
    // Room for two more vertices per corner of the triangle, 3 · 2 = 6.
    EXPECT_GE(capacity, f.scene.VertexCount + 6);
    EXPECT_GT(count, f.scene.VertexCount);
    f.renderer.ViewTransform();
    EXPECT_EQ(f.renderer.Projection.ProjVertexCapacity, capacity);
    // Had the first frame's clipped vertices stayed in the table, the count would have risen.
    EXPECT_EQ(f.renderer.Projection.ProjVertexCount, count);
}

}  // namespace
