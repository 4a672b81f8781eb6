// Light and texture planes: the texture frame of walls and floors, the planes in view space and
// their fixed-point copies, and the flat and vertex intensities of the normal and the interior view.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "render_fixture.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::RenderFixture;

// Parallel projection with both angles 0: a texture plane is (T.x, T.y, -T.z, d), since view z runs
// against model z.
struct Axes {
    std::array<float, 3> u, v;
};

// Reads the model-space axes back out of the planes by negating the third term again. The fourth
// term, the offset, is dropped. This holds only for parallel projection with both angles 0; in
// perspective the first two terms are also divided by the focal width.
Axes AxesOf(const threed::Plane3& p) {
    return {{p.Frame.TexUPlane[0], p.Frame.TexUPlane[1], -p.Frame.TexUPlane[2]},
            {p.Frame.TexVPlane[0], p.Frame.TexVPlane[1], -p.Frame.TexVPlane[2]}};
}

TEST(PlaneMapping, TheTextureAxesOfWallsAndFloors) {
    // The component of a unit vector along (1000, 1000, 0), about 0.7071.
    const float h = static_cast<float>(std::sqrt(0.5));
    struct Case {
        const char* what;
        double nx, ny, nz;
        threed::render::LookAtPoint axisEnd;  // from the first corner (0, 0, 0)
        std::array<float, 3> u, v;
    };
    for (const Case& c : {
             // In each case the expected v is the cross product of u and the normal: for the first
             // wall (1, 0, 0) × (0, 0, 1) = (0, -1, 0), and for the floor (1, 0, 0) × (0, 1, 0) =
             // (0, 0, 1). In the case without an axis the end coincides with the first corner, so
             // there is no direction to normalise and u is expected to be (1, 0, 0).
             Case{"wall along +x", 0, 0, 1, {1000, 0, 0}, {1, 0, 0}, {0, -1, 0}},
             Case{"wall, axis rising", 0, 0, 1, {1000, 1000, 0}, {h, h, 0}, {h, -h, 0}},
             Case{"wall, no axis", 0, 0, 1, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}},
             Case{"wall facing +x", 1, 0, 0, {0, 0, -1000}, {0, 0, -1}, {0, -1, 0}},
             Case{"floor", 0, 1, 0, {1000, 0, 0}, {1, 0, 0}, {0, 0, 1}},
         }) {
        RenderFixture f;
        f.View(800, 600, {0, 0, 0});
        // This must follow View, which switches perspective on.
        f.renderer.Camera.PersProjection = 0;
        // The corners stay the same for every case; the normal and the axis end alone select the
        // expected frame.
        const int32_t plane = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, c.nx, c.ny, c.nz);
        threed::Plane3& p = f.scene.Planes[static_cast<size_t>(plane)];
        // Replaces the axis end that Face set to the second corner. The axis origin remains the
        // first corner, (0, 0, 0).
        p.AxisEnd = f.scene.AddVertexNoBound(c.axisEnd.x, c.axisEnd.y, c.axisEnd.z);
        ASSERT_TRUE(f.renderer.MakePlaneMapping(plane).ok());
        const Axes axes = AxesOf(p);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(axes.u[k], c.u[k], 1e-6) << c.what << " u" << k;
            EXPECT_NEAR(axes.v[k], c.v[k], 1e-6) << c.what << " v" << k;
        }
    }
}

// u and v at a view point are the distances along the axes from the axis origin, offsets added.
TEST(PlaneMapping, TheTexturePlanesMeasureFromTheAxisOriginInViewSpace) {
    RenderFixture f;
    f.View(800, 600, {10, 20, 30});
    f.renderer.Camera.PersProjection = 0;
    // The first corner (-100, 40, 0) becomes the axis origin, from which u and v are measured.
    const int32_t plane = f.Face({{-100, 40, 0}, {900, 40, 0}, {900, 1000, 0}}, 0, 0, 1);
    threed::Plane3& p = f.scene.Planes[static_cast<size_t>(plane)];
    p.TextureOffsetU = 7;
    p.TextureOffsetV = -3;
    ASSERT_TRUE(f.renderer.MakePlaneMapping(plane).ok());
    // The model point (300, 540, 0) in view space: (290, 520, 25000 + 30).
    const double X = 290, Y = 520, Z = 25030;
    // Evaluates a texture plane at the view point, as the sum of its three terms times the
    // coordinates plus the constant.
    const auto at = [&](const std::array<float, 4>& t) { return t[0] * X + t[1] * Y + t[2] * Z + t[3]; };
    // Along u the point lies 300 - (-100) = 400 from the origin, and the offset adds 7. Along v,
    // which runs downwards, it lies -(540 - 40) = -500, and the offset adds -3.
    EXPECT_NEAR(at(p.Frame.TexUPlane), 400 + 7, 1e-2);
    EXPECT_NEAR(at(p.Frame.TexVPlane), -500 - 3, 1e-2);
    // The origins are the planes' constant terms with 15 fraction bits, rounded down. Here the u
    // constant is about 407 - 290 = 117, giving about 117 · 32768 = 3833856.
    EXPECT_EQ(p.Frame.TexOriginU, static_cast<int32_t>(std::floor(double(p.Frame.TexUPlane[3]) * 32768)));
    EXPECT_EQ(p.Frame.TexOriginV, static_cast<int32_t>(std::floor(double(p.Frame.TexVPlane[3]) * 32768)));
}

TEST(PlaneMapping, PerspectiveDividesTheScreenTermsByTheFocalWidth) {
    RenderFixture f;
    f.View(800, 600, {0, 0, 0});
    // The wall's u axis runs purely along x and its v axis purely along -y, so each has just one
    // non-zero screen term to check. View sets the focal width to the target width, 800.
    const int32_t plane = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 0, 0, 1);
    const threed::Plane3& p = f.scene.Planes[static_cast<size_t>(plane)];
    ASSERT_TRUE(f.renderer.MakePlaneMapping(plane).ok());
    EXPECT_EQ(p.Frame.TexUPlane[0], 1.0f / 800.0f);
    EXPECT_EQ(p.Frame.TexVPlane[1], -1.0f / 800.0f);
    // The step carries 25 fraction bits where the origins carry 15: 33554432 / 800 = 41943.04,
    // rounded down.
    EXPECT_EQ(p.Frame.TexStepU, 41943);  // floor(2^25 / 800) in single precision
    // v does not change along a screen row of this wall, so its step is 0.
    EXPECT_EQ(p.Frame.TexStepV, 0);
    EXPECT_EQ(p.Frame.TexStepUZ, 0);
}

TEST(PlaneMapping, TwoSidedAndGradientFreePlanesKeepTheirFixedPointFields) {
    // Either flag alone must give the same result.
    for (const uint16_t flag : {threed::TwoSided, threed::NoTextureGrad}) {
        RenderFixture f;
        f.View(800, 600, {0, 0, 0});
        const int32_t plane = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 0, 0, 1, flag);
        threed::Plane3& p = f.scene.Planes[static_cast<size_t>(plane)];
        // Distinct values are planted in every field, so that each one overwritten by the mapping
        // can be told from each one kept.
        p.Frame.TexUPlane = {1, 2, 3, 4};
        p.Frame.TexVPlane = {5, 6, 7, 8};
        p.Frame.TexStepU = 11;
        p.Frame.TexStepUZ = 12;
        p.Frame.TexOriginU = 13;
        p.Frame.TexStepV = 14;
        p.Frame.TexOriginV = 15;
        ASSERT_TRUE(f.renderer.MakePlaneMapping(plane).ok());
        // Of the eight plane terms just the second u term survives, still holding the planted 2;
        // the others are cleared.
        EXPECT_EQ(p.Frame.TexUPlane, (std::array<float, 4>{0, 2, 0, 0})) << flag;
        EXPECT_EQ(p.Frame.TexVPlane, (std::array<float, 4>{0, 0, 0, 0})) << flag;
        // The fixed-point fields still hold the planted 11 to 15, so they do not match the cleared
        // planes above.
        EXPECT_EQ(p.Frame.TexStepU, 11);
        EXPECT_EQ(p.Frame.TexStepUZ, 12);
        EXPECT_EQ(p.Frame.TexOriginU, 13);
        EXPECT_EQ(p.Frame.TexStepV, 14);
        EXPECT_EQ(p.Frame.TexOriginV, 15);
    }
}

// A plane squarely facing the eye (view normal (0, 0, -1)) under the default light (-2, 3, 3).
TEST(PlaneShading, FlatShadeOfAPlaneFacingTheViewer) {
    struct Case {
        const char* what;
        int16_t interior;
        int16_t textureFlags;
        int16_t shade;
    };
    // A texture flag of 1 gives 512 whatever the light, the same value the vertex shade test
    // expects for it. In the normal view the flat shade 970 also equals the shade of a vertex
    // normal towards the eye, whereas the interior view gives 979 here and 904 there.
    for (const Case& c : {Case{"normal view", 0, 0, 970}, Case{"translucent texture", 0, 1, 512},
                          Case{"interior view", -1, 0, 979}}) {
        RenderFixture f;
        f.View(800, 600, {0, 0, 0});
        // View turns the interior mode on, so the case's mode has to be set after it.
        f.renderer.Effects.SoftShadeMode = c.interior;
        f.renderer.Effects.ShadingOn = -1;
        f.plan.textures.TextureFlags[0] = c.textureFlags;
        const int32_t plane = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 0, 0, 1);
        // The light is set up after the mode and the shading switch, since both decide what
        // SetUpLight does, and before the mapping that computes FlatShade from it.
        f.renderer.SetUpLight();
        f.renderer.ViewTransform();
        ASSERT_TRUE(f.renderer.MakePlaneMapping(plane).ok());
        EXPECT_EQ(f.scene.Planes[static_cast<size_t>(plane)].Frame.FlatShade, c.shade) << c.what;
    }
}

TEST(PlaneShading, TheLightFollowsTheViewerAndTheInteriorLightStays) {
    RenderFixture f;
    f.renderer.Effects.ShadingOn = -1;
    f.renderer.SetUpLight();
    // The length of the default light: 4 + 9 + 9 = 22.
    const double n = std::sqrt(22.0);
    EXPECT_DOUBLE_EQ(f.renderer.Effects.RotatedLight[0], -2 / n);
    EXPECT_DOUBLE_EQ(f.renderer.Effects.RotatedLight[1], 3 / n);
    // The z component changes sign because view z runs against model z.
    EXPECT_DOUBLE_EQ(f.renderer.Effects.RotatedLight[2], -3 / n);
    // Setting up the light in interior mode replaces LightVector by (0, 1, 1), and switching the
    // mode back alone does not restore it.
    f.renderer.Effects.SoftShadeMode = -1;
    f.renderer.SetUpLight();
    f.renderer.Effects.SoftShadeMode = 0;
    EXPECT_EQ(f.renderer.Effects.LightVector, (std::array<double, 3>{0, 1, 1}));
    // Without shading the light is left as it was.
    f.renderer.Effects.ShadingOn = 0;
    f.renderer.Effects.LightVector = {1, 0, 0};
    f.renderer.SetUpLight();
    // This is still the interior light, (0, 1, 1) normalised with z turned round. Had the new
    // vector (1, 0, 0) been taken up, the component would be 0.
    EXPECT_DOUBLE_EQ(f.renderer.Effects.RotatedLight[2], -std::sqrt(0.5));
    // A new scene brings the default light back.
    f.scene.Reset3DScene();
    EXPECT_EQ(f.renderer.Effects.LightVector, (std::array<double, 3>{-2, 3, 3}));
}

TEST(PlaneShading, VertexShadeOfANormalTowardsTheEye) {
    struct Case {
        int16_t interior;
        threed::VertexNormal normal;
        int16_t flags;
        int16_t shade;
    };
    // A normal along +z in the model points at the eye when both angles are 0, and one along -z
    // points away. The last case repeats the first with flag 1 and gets 512 in place of 970.
    for (const Case& c : {Case{0, {0, 0, 1000}, 0, 970}, Case{-1, {0, 0, 1000}, 0, 904},
                          Case{0, {0, 0, -1000}, 0, 447}, Case{0, {0, 0, 1000}, 1, 512}}) {
        RenderFixture f;
        f.View(800, 600, {0, 0, 0});
        f.renderer.Effects.ShadingOn = -1;
        // This overrides the interior mode that View switched on, and it must precede SetUpLight,
        // which chooses the light by it.
        f.renderer.Effects.SoftShadeMode = c.interior;
        f.renderer.SetUpLight();
        f.renderer.ViewTransform();
        EXPECT_EQ(f.renderer.CalcVertexShade(c.normal, c.flags), c.shade) << c.interior << " " << c.normal.NZ;
    }
}

// Planes appended for one render above the scene's count get no shade of their own.
TEST(PlaneShading, PlanesAboveTheCountKeepTheirShade) {
    RenderFixture f;
    f.View(800, 600, {0, 0, 0});
    f.renderer.Effects.ShadingOn = -1;
    f.renderer.SetUpLight();
    const int32_t plane = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 0, 0, 1);
    f.renderer.ViewTransform();
    // A value planted after the transform, to show whether the mapping writes a shade.
    f.scene.Planes[static_cast<size_t>(plane)].Frame.FlatShade = 123;
    // Lowering the count leaves the plane's data in place but puts its index at the count, as for
    // a plane appended during a render. The mapping must still succeed on it.
    --f.scene.PlaneCount;
    ASSERT_TRUE(f.renderer.MakePlaneMapping(plane).ok());
    EXPECT_EQ(f.scene.Planes[static_cast<size_t>(plane)].Frame.FlatShade, 123);
}

}  // namespace
