// A deep scene of many overlapping chequered quads, some tilted so that depth changes along their spans
// and two translucent, in perspective and as an elevation: most spans lie wholly or partly behind
// nearer ones, so the pictures pin which spans the frame may pass over and which pixels each one wins.
#include <gtest/gtest.h>

#include <QSize>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "frame_fixture.h"
#include "support/picture_check.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::FrameFixture;

void DeepScene(FrameFixture& f) {
    const int16_t textures[] = {f.Chequer(0xB05030, 0xD08060, 2), f.Chequer(0x304080, 0x6080C0, 2),
                                f.Chequer(0x40A040, 0x208020, 2), f.Chequer(0xE0E0D0, 0x909080, 2),
                                f.Chequer(0x80C0FF, 0xFFFFFF, 2, threed::render::kTranslucentTexture)};
    std::mt19937 engine(20261228);
    const auto between = [&](double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); };
    constexpr int kQuads = 400;
    for (int n = 0; n < kQuads; ++n) {
        const double depth = between(3000, 40000);
        const double z = 25000 - depth;
        const double cx = between(-0.5, 0.5) * depth, cy = between(-0.4, 0.4) * depth + 500;
        const double r = between(0.015, 0.06) * depth;
        // Every fourth quad turns about its upright axis.
        const double lean = n % 4 == 0 ? between(-0.7, 0.7) * r : 0;
        const int32_t x0 = int32_t(cx - r), x1 = int32_t(cx + r), y0 = int32_t(cy - r), y1 = int32_t(cy + r);
        const int32_t z0 = int32_t(z - lean), z1 = int32_t(z + lean);
        const double dx = x1 - x0, dz = z1 - z0, length = std::hypot(dx, dz);
        const int16_t texture = n % 200 == 7 ? textures[4] : textures[n % 4];
        const int32_t i = f.Textured({{x0, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z0}}, -dz / length,
                                     0, dx / length, texture);
        threed::Plane3& p = f.scene.Planes[static_cast<size_t>(i)];
        p.TexelSizeU = p.TexelSizeV = int32_t(between(20, 120)) * 32768;
    }
}

TEST(DeepScenePicture, PerspectiveAndElevationOfOverlappingQuads) {
    struct Case {
        const char* picture;
        bool elevation;
        bool shaded;
    };
    const Case cases[] = {
        {"deep_perspective", false, false},
        {"deep_perspective_shaded", false, true},
        {"deep_elevation", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        FrameFixture f(QSize(320, 240));
        DeepScene(f);
        f.renderer.Camera.LookAt = {0, 500, 0};
        f.renderer.Camera.EyeDistance = 25000;
        f.renderer.Camera.ViewAngleX = 0.05;
        if (c.elevation) {
            f.renderer.SetParallelProjection(0);
            ASSERT_TRUE(f.renderer.SetParallelScale(0.012).ok());
        }
        if (c.shaded) {
            f.renderer.SetShadingMode(-1);
            f.renderer.SetDepthEffect(-1, 8000, 30000);
        }
        f.renderer.RenderModelView(8);
        EXPECT_TRUE(testing_support::MatchesPicture(
            f.canvas.Image(), std::string("threed/render/pictures/") + c.picture + ".png"));
    }
}

}  // namespace
