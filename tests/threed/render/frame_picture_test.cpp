// Whole renders of a small house to look at: chequered walls of three surfaces, a roof, a ground, a
// translucent pane and a marked door, in perspective with shading and fog, and as elevations from
// the four sides with their outlines.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <string>

#include "frame_fixture.h"
#include "support/picture_check.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::FrameFixture;

// The face with its texture at 100 mm per texel, so that the chequers read at these sizes.
int32_t Coarse(FrameFixture& f, std::initializer_list<render_testing::Corner> corners, double nx, double ny,
               double nz, int16_t texture, uint16_t flags = 0) {
    const int32_t i = f.Textured(corners, nx, ny, nz, texture, flags);
    f.scene.Planes[static_cast<size_t>(i)].TexelSizeU = 100 * 32768;
    f.scene.Planes[static_cast<size_t>(i)].TexelSizeV = 100 * 32768;
    return i;
}

void House(FrameFixture& f) {
    const int16_t brick = f.Chequer(0xB05030, 0xD08060, 4);
    const int16_t plaster = f.Chequer(0xE0E0D0, 0xC8C8B8, 4);
    const int16_t roof = f.Chequer(0x404858, 0x586070, 4);
    const int16_t grass = f.Texture(0x50A040);
    const int16_t glass = f.Texture(0x80C0FF, threed::render::kTranslucentTexture);
    const int16_t door = f.Texture(0x604020);
    Coarse(f, {{-6000, 0, 6000}, {6000, 0, 6000}, {6000, 0, -6000}, {-6000, 0, -6000}}, 0, 1, 0, grass);
    // Walls of a 4000 x 3000 box, 2500 high, front (z = -1500) and back in brick, sides in plaster.
    Coarse(f, {{-2000, 0, -1500}, {2000, 0, -1500}, {2000, 2500, -1500}, {-2000, 2500, -1500}}, 0, 0, -1,
           brick);
    Coarse(f, {{2000, 0, 1500}, {-2000, 0, 1500}, {-2000, 2500, 1500}, {2000, 2500, 1500}}, 0, 0, 1, brick);
    Coarse(f, {{2000, 0, -1500}, {2000, 0, 1500}, {2000, 2500, 1500}, {2000, 2500, -1500}}, 1, 0, 0, plaster);
    Coarse(f, {{-2000, 0, 1500}, {-2000, 0, -1500}, {-2000, 2500, -1500}, {-2000, 2500, 1500}}, -1, 0, 0,
           plaster);
    Coarse(f, {{2000, 2500, -1500}, {2000, 2500, 1500}, {2000, 3500, 0}}, 1, 0, 0, plaster);
    Coarse(f, {{-2000, 2500, 1500}, {-2000, 2500, -1500}, {-2000, 3500, 0}}, -1, 0, 0, plaster);
    // A gable roof over it, ridge along x.
    const double n = 1 / std::sqrt(1 + 0.64);
    Coarse(f, {{-2300, 2500, -1800}, {2300, 2500, -1800}, {2300, 3700, 0}, {-2300, 3700, 0}}, 0, n, -0.8 * n,
           roof);
    Coarse(f, {{2300, 2500, 1800}, {-2300, 2500, 1800}, {-2300, 3700, 0}, {2300, 3700, 0}}, 0, n, 0.8 * n,
           roof);
    // A door (marked) and a pane standing in front of the front wall.
    Coarse(f, {{-1600, 0, -1510}, {-800, 0, -1510}, {-800, 2000, -1510}, {-1600, 2000, -1510}}, 0, 0, -1,
           door, threed::Marked);
    Coarse(f, {{200, 900, -1700}, {1600, 900, -1700}, {1600, 2000, -1700}, {200, 2000, -1700}}, 0, 0, -1,
           glass);
}

TEST(FramePicture, APerspectiveWithShadingAndFog) {
    FrameFixture f(QSize(320, 240));
    House(f);
    f.renderer.SetNaikanMode(0);
    f.renderer.Camera.LookAt = {0, 1500, 0};
    f.renderer.Camera.EyeDistance = 12000;
    f.renderer.Camera.ViewAngleX = 0.15;
    f.renderer.SetShadingMode(-1);
    f.renderer.SetDepthEffect(-1, 5000, 8000);
    f.renderer.RenderModelView(215);
    EXPECT_TRUE(testing_support::MatchesPicture(f.canvas.Image(), "threed/render/pictures/house_shaded.png"));
}

TEST(FramePicture, TheElevationsOfTheFourSides) {
    for (int side = 0; side < 4; ++side) {
        FrameFixture f(QSize(320, 200));
        House(f);
        f.renderer.SetNaikanMode(0);
        f.renderer.Camera.LookAt = {0, 1800, 0};
        f.renderer.SetParallelProjection(0);
        ASSERT_TRUE(f.renderer.SetParallelScale(0.03).ok());
        f.renderer.SetShadingMode(-1);
        f.renderer.RenderModelView(static_cast<int16_t>(side * 90));
        EXPECT_TRUE(testing_support::MatchesPicture(
            f.canvas.Image(), "threed/render/pictures/house_side" + std::to_string(side) + ".png"));
    }
}

}  // namespace
