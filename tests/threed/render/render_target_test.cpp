// The render target: the viewport and camera defaults of an attach, the proportional resize, the
// band size, bands copied onto image canvases and widget pictures, and the stop request.
#include "threed/render/render_target.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <cstdint>
#include <vector>

#include "platform/canvas_painter.h"
#include "platform/forms/canvas_widget.h"
#include "render_fixture.h"
#include "support/widget_app.h"
#include "threed/render/forms/canvas_widget_target.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::RenderFixture;
using render_testing::SizedTarget;

// The camera looks at the middle of the scene's box in x and z, with fractions cut off: (-3001 +
// 5000) / 2 = 999.5 gives 999, and (200 + 9001) / 2 = 4600.5 gives 4600. The height does not
// follow the box; its middle would be 1355, yet 500 is expected.
TEST(RenderTarget, AttachingCentresTheCameraOnTheScene) {
    RenderFixture f;
    f.scene.AddVertex(-3001, 10, 200);
    f.scene.AddVertex(5000, 2700, 9001);
    SizedTarget target(QSize(641, 480));
    ASSERT_TRUE(f.renderer.AttachRenderTarget(&target).ok());
    const threed::render::Renderer& r = f.renderer;
    EXPECT_EQ(r.Buffers.Target, &target);
    EXPECT_EQ(r.Viewport.ViewLeft, 0);
    EXPECT_EQ(r.Viewport.ViewTop, 0);
    EXPECT_EQ(r.Viewport.ViewRight, 641);
    EXPECT_EQ(r.Viewport.ViewBottom, 480);
    EXPECT_EQ(r.Viewport.ViewCentreX, 320);
    EXPECT_EQ(r.Viewport.ViewCentreY, 240);
    EXPECT_EQ(r.Viewport.FocalWidth, 641);
    EXPECT_EQ(r.Camera.LookAt.x, 999);
    EXPECT_EQ(r.Camera.LookAt.y, 500);
    EXPECT_EQ(r.Camera.LookAt.z, 4600);
    EXPECT_EQ(r.Camera.ViewAngle, 0);
    EXPECT_EQ(r.Camera.EyeDistance, 25000);
    // The row buffers hold two entries more than the target is wide: 641 + 2.
    EXPECT_EQ(r.Buffers.DepthRow.size(), 643u);
    EXPECT_EQ(r.Buffers.PlaneRow.size(), 643u);
    EXPECT_EQ(r.Buffers.TargetWidth, 641);
    EXPECT_EQ(r.Buffers.TargetHeight, 480);
}

TEST(RenderTarget, TheBandHoldsFewerThan32000Pixels) {
    struct Case {
        int width;
        int16_t shadows;
        int32_t rows;
    };
    // The rows are 31999 / width, rounded down, with at most 100 rows, or 10 with shadows, and at
    // least 1. Width 640 gives 49, since 50 rows would make exactly 32000 pixels; width 200 would
    // allow 159 and is held to 100; width 32000 would give 0 and is raised to 1.
    for (const Case& c : {Case{640, 0, 49}, Case{200, 0, 100}, Case{640, -1, 10}, Case{200, -1, 10},
                          Case{3199, 0, 10}, Case{32000, 0, 1}, Case{32767, -1, 1}}) {
        RenderFixture f;
        f.renderer.Shadow.DropShadowMode = c.shadows;
        SizedTarget target(QSize(c.width, 10));
        ASSERT_TRUE(f.renderer.AttachRenderTarget(&target).ok());
        EXPECT_EQ(f.renderer.Buffers.BandRows, c.rows) << c.width;
        EXPECT_EQ(f.renderer.Buffers.BandStride, c.width);
        EXPECT_EQ(f.renderer.Buffers.Band.Width, c.width);
        // The band's height carries the row count negated.
        EXPECT_EQ(f.renderer.Buffers.Band.Height, -c.rows);
    }
}

TEST(RenderTarget, AResizeScalesTheCentreAndTheFocalWidth) {
    RenderFixture f;
    SizedTarget target(QSize(400, 300));
    ASSERT_TRUE(f.renderer.AttachRenderTarget(&target).ok());
    // These values differ from what an attach sets, so they show that a resize leaves the camera
    // alone.
    f.renderer.Camera.LookAt = {1, 2, 3};
    f.renderer.Camera.EyeDistance = 12345;
    f.renderer.Camera.ViewAngle = 0.5;
    SizedTarget wider(QSize(800, 300));
    ASSERT_TRUE(f.renderer.ResizeRenderTarget(&wider).ok());
    EXPECT_EQ(f.renderer.Buffers.Target, &wider);
    EXPECT_EQ(f.renderer.Viewport.ViewRight, 800);
    EXPECT_EQ(f.renderer.Viewport.FocalWidth, 800);
    // The centre scales with the size: 200 · 800 / 400 = 400. The height is unchanged, so 150
    // stays.
    EXPECT_EQ(f.renderer.Viewport.ViewCentreX, 400);
    EXPECT_EQ(f.renderer.Viewport.ViewCentreY, 150);
    EXPECT_EQ(f.renderer.Camera.LookAt.z, 3);
    EXPECT_EQ(f.renderer.Camera.EyeDistance, 12345);
    EXPECT_EQ(f.renderer.Camera.ViewAngle, 0.5);
    EXPECT_EQ(f.renderer.Buffers.TargetWidth, 800);
    // Halves round to even: 400 · 801 / 800 = 400.5, 150 · 301 / 300 = 150.5.
    SizedTarget odd(QSize(801, 301));
    ASSERT_TRUE(f.renderer.ResizeRenderTarget(&odd).ok());
    EXPECT_EQ(f.renderer.Viewport.ViewCentreX, 400);
    EXPECT_EQ(f.renderer.Viewport.FocalWidth, 801);
    EXPECT_EQ(f.renderer.Viewport.ViewCentreY, 150);
}

TEST(RenderTarget, AViewOfNoSizeIsNotResizedAndATooLargeTargetIsRefused) {
    RenderFixture f;
    // A target of width 0 can be attached, but a later resize has no old width to scale from and
    // must fail.
    SizedTarget empty(QSize(0, 300));
    ASSERT_TRUE(f.renderer.AttachRenderTarget(&empty).ok());
    SizedTarget next(QSize(800, 600));
    EXPECT_FALSE(f.renderer.ResizeRenderTarget(&next).ok());
    // The refused resize changes neither the target nor the viewport.
    EXPECT_EQ(f.renderer.Buffers.Target, &empty);
    EXPECT_EQ(f.renderer.Viewport.ViewRight, 0);
    EXPECT_EQ(f.renderer.Viewport.ViewBottom, 300);

    // 40000 is beyond the int16_t range of the viewport. The band test shows that 32767, the
    // largest value in that range, is still accepted.
    SizedTarget huge(QSize(40000, 10));
    EXPECT_FALSE(f.renderer.AttachRenderTarget(&huge).ok());
    EXPECT_FALSE(f.renderer.ResizeRenderTarget(&huge).ok());
    EXPECT_EQ(f.renderer.Buffers.Target, &empty);
}

// Rows 0-1 of the band are rows 4-5 of the picture; the left column stays where it was.
TEST(RenderTarget, ABandLandsOnItsRowsOfTheImageCanvas) {
    RenderFixture f;
    platform::ImageCanvas canvas(QSize(4, 8), 0x000000);
    threed::render::ImageCanvasTarget target(canvas);
    ASSERT_TRUE(f.renderer.AttachRenderTarget(&target).ok());
    // No frame is rendered here, so the band's pixels are supplied by hand: four to a row for
    // BandRows rows, plus one extra.
    f.renderer.Buffers.FramePixels.assign(4 * f.renderer.Buffers.BandRows + 1, 0);
    // Each of the first eight pixels has its own value, so a shifted row or column would show.
    for (int i = 0; i < 8; ++i) f.renderer.Buffers.FramePixels[static_cast<size_t>(i)] = 0x00102030u + i;
    // The arguments are the left column, the bottom picture row and the number of rows. Two rows
    // ending at row 5 fill rows 4 and 5; the next call fills row 7 from column 1 on.
    f.renderer.OutputBand(0, 5, 2);
    f.renderer.OutputBand(1, 7, 1);
    // The height follows the last band sent, which had one row.
    EXPECT_EQ(f.renderer.Buffers.Band.Height, -1);
    const QImage& image = canvas.Image();
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x) {
            uint32_t expected = 0xFF000000u;
            if (y == 4 || y == 5) expected = 0xFF102030u + static_cast<uint32_t>((y - 4) * 4 + x);
            // Row 7 takes the band's first row again, and column x still reads band pixel x:
            // column 1 shows 0x102031, not 0x102030.
            if (y == 7 && x >= 1) expected = 0xFF102030u + static_cast<uint32_t>(x);
            EXPECT_EQ(image.pixel(x, y), expected) << x << ", " << y;
        }
    }
}

TEST(RenderTarget, AWidgetPictureTakesBandsAndShowsWhetherItIsVisible) {
    testing_support::WidgetApp app;
    platform::CanvasWidget widget(nullptr, 0x000000);
    widget.resize(40, 30);
    widget.show();
    // Pending events are processed so that the widget is really shown before its visibility and
    // pixel size are read.
    QCoreApplication::processEvents();
    threed::render::CanvasWidgetTarget target(widget);
    EXPECT_TRUE(target.Visible());
    RenderFixture f;
    ASSERT_TRUE(f.renderer.AttachRenderTarget(&target).ok());
    // The expected size comes from the canvas and not from the 40 by 30 of the resize, since
    // device pixels can differ from widget units.
    EXPECT_EQ(f.renderer.Buffers.TargetWidth, widget.Canvas().PixelWidth());
    ASSERT_EQ(f.renderer.Buffers.TargetHeight, widget.Canvas().PixelHeight());
    // Row 1 is read below to show that it keeps the background, so the canvas needs at least two
    // rows.
    ASSERT_GT(f.renderer.Buffers.TargetHeight, 1);
    f.renderer.Buffers.FramePixels.assign(
        static_cast<size_t>(f.renderer.Buffers.TargetWidth) * f.renderer.Buffers.BandRows + 1, 0x00FF0000u);
    f.renderer.OutputBand(0, 0, 1);
    target.Refresh();
    EXPECT_EQ(widget.Canvas().Image().pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(widget.Canvas().Image().pixel(0, 1), 0xFF000000u);
    widget.hide();
    EXPECT_FALSE(target.Visible());
}

TEST(RenderTarget, AStopIsAskedOnlyOfARunningFrame) {
    RenderFixture f;
    // At depth 0 no frame is running, and the request leaves StopLevel at 0.
    f.renderer.StopRendering();
    EXPECT_EQ(f.renderer.Status.StopLevel, 0);
    f.renderer.Status.RenderDepth = 2;
    f.renderer.StopRendering();
    // The request records the depth at which it was made.
    EXPECT_EQ(f.renderer.Status.StopLevel, 2);
}

}  // namespace
