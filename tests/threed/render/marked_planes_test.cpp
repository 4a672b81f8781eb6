// The crease angle between planes that meet at neighbouring pixels, and the marked faces drawn over a
// finished picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "frame_fixture.h"
#include "render_fixture.h"
#include "support/widget_app.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::FrameFixture;
using render_testing::RenderFixture;

TEST(PlaneCreaseAngle, TellsSurfacesApart) {
    RenderFixture f;
    // Two walls facing z, one 5 mm and one 6 mm in front of the first; a floor; one with a texture.
    const int32_t wall = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 0, 0, 1);
    const int32_t near5 = f.Face({{0, 0, 5}, {1000, 0, 5}, {1000, 1000, 5}}, 0, 0, 1);
    const int32_t near6 = f.Face({{0, 0, 6}, {1000, 0, 6}, {1000, 1000, 6}}, 0, 0, 1);
    const int32_t floor = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}}, 0, 1, 0);
    const int32_t other = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 0, 0, 1);
    f.scene.Planes[static_cast<size_t>(other)].TextureIndex = 1;
    const double h = std::sqrt(0.5);
    const int32_t slope = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 1000}}, 0, h, -h);
    const int32_t smoothA = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 0, 0, 1);
    const int32_t smoothB = f.Face({{0, 0, 50}, {1000, 0, 50}, {1000, 0, 1000}}, 0, 1, 0);
    f.scene.Planes[static_cast<size_t>(smoothA)].HasVertexNormals = -1;
    f.scene.Planes[static_cast<size_t>(smoothB)].HasVertexNormals = -1;
    // Rounding has left a unit normal a hair longer than 1.
    const int32_t longer = f.Face({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 0, 0, 1.0000001);

    struct Case {
        int32_t a, b;
        float angle;
    };
    const float pi = 3.14159f;
    const Case cases[] = {
        {wall, wall, 0},
        {wall, -1, pi},
        {-1, wall, pi},
        {wall, other, pi},
        {wall, near6, pi},
        {wall, near5, 0},
        {smoothA, smoothB, 0},
        {wall, floor, float(M_PI / 2)},
        {wall, slope, float(M_PI / 4)},
        {wall, longer, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(f.renderer.PlaneCreaseAngle(c.a, c.b), c.angle) << c.a << " and " << c.b;
    // Perpendicular planes are a fold, not an outline, whatever was asked before.
    f.renderer.PlaneCreaseAngle(wall, other);
    EXPECT_LT(f.renderer.PlaneCreaseAngle(wall, floor), threed::render::kOutlineCrease);
}

int RedPixels(FrameFixture& f) {
    int red = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) red += f.Pixel(x, y) == 0xFF0000u;
    return red;
}

TEST(MarkedPlanes, AMarkedFaceIsOutlinedAndHatchedInRed) {
    for (const bool marked : {true, false}) {
        FrameFixture f;
        f.Textured({{-3000, 0, 0}, {3000, 0, 0}, {3000, 2500, 0}, {-3000, 2500, 0}}, 0, 0, 1,
                   f.Texture(0x808080), marked ? threed::Marked : 0);
        f.renderer.RenderModelView(0);
        if (!marked) {
            EXPECT_EQ(RedPixels(f), 0);
            continue;
        }
        EXPECT_GT(RedPixels(f), 1000);
        // Hatched, not filled: grey shows between the lines.
        int grey = 0;
        for (int x = 100; x < 220; ++x) grey += f.Pixel(x, 120) == 0x808080u;
        EXPECT_GT(grey, 60);
        // The canvas's pen and brush are as they were.
        EXPECT_EQ(f.canvas.CurrentPen(), platform::Pen{});
        EXPECT_EQ(f.canvas.CurrentBrush(), platform::Brush{});
    }
}

TEST(MarkedPlanes, AStoppedRenderDrawsNoOverlay) {
    FrameFixture f;
    f.Textured({{-3000, 0, 0}, {3000, 0, 0}, {3000, 2500, 0}, {-3000, 2500, 0}}, 0, 0, 1, f.Texture(0x808080),
               threed::Marked);
    class StopAtOnce final : public threed::render::RenderPump {
      public:
        explicit StopAtOnce(threed::render::Renderer& r) : r_(r) {}
        uint32_t TickCount() override { return tick_ += 1000; }
        void ProcessEvents() override { r_.StopRendering(); }

      private:
        threed::render::Renderer& r_;
        uint32_t tick_ = 0;
    } pump(f.renderer);
    f.renderer.Pump = &pump;
    ASSERT_LT(f.renderer.Buffers.BandRows, 240);
    f.renderer.RenderModelView(0);
    EXPECT_NE(f.renderer.Status.RenderStopped, 0);
    EXPECT_EQ(RedPixels(f), 0);
    // The rows after the band are not drawn: the canvas's black shows.
    EXPECT_EQ(f.Pixel(160, 239), 0u);
    EXPECT_NE(f.Pixel(160, 0), 0u);
}

// In debug mode the one marked face that faces the eye is named in white at the top left.
TEST(MarkedPlanes, TheDebugOverlayNamesTheOneMarkedFaceThatFacesTheEye) {
    testing_support::WidgetApp app;  // the text needs the application's fonts
    for (const bool debug : {false, true}) {
        FrameFixture f;
        const int32_t wall = f.Textured({{-3000, 0, 0}, {3000, 0, 0}, {3000, 2500, 0}, {-3000, 2500, 0}}, 0,
                                        0, 1, f.Texture(0x808080), threed::Marked);
        f.renderer.DebugMode = debug;
        f.renderer.RenderModelView(0);
        EXPECT_EQ(f.renderer.PlaneFacesEye(wall), std::optional<bool>(true));
        int white = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) white += f.Pixel(x, y) == 0xFFFFFFu;
        EXPECT_EQ(white > 0, debug);
        f.scene.Planes[static_cast<size_t>(wall)].Flags |= threed::Hidden;
        EXPECT_EQ(f.renderer.PlaneFacesEye(wall), std::nullopt);
    }
}

}  // namespace
