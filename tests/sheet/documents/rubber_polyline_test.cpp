// The polygon being entered: dotted white segments between successive points, none for fewer than
// two, an error (and nothing drawn) for a count beyond the points; in exclusive-or a second drawing
// takes it away.
#include "sheet/documents/rubber_polyline.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas_painter.h"
#include "support/gui_app.h"

namespace {

int WhitePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return n;
}

TEST(RubberPolyline, DrawsOpenDottedWhiteSegments) {
    testing_support::GuiApp gui;
    platform::ImageCanvas canvas(QSize(100, 100), 0x000000);
    canvas.SetBorderStyle(platform::BorderStyle::None);
    canvas.SetScaleMode(platform::ScaleUnits::Pixels);
    const std::vector<model::Point> points{{10, 10}, {90, 10}, {90, 90}, {10, 90}};
    ASSERT_TRUE(sheet::DrawRubberPolyline(canvas, points, 3));
    EXPECT_EQ(canvas.DrawStyle(), platform::LineStyle::Dot);
    const QImage& drawn = canvas.Image();
    // Two sides of 80 pixels, dotted: about half their pixels; the closing sides stay dark.
    const int white = WhitePixels(drawn);
    EXPECT_GT(white, 40);
    EXPECT_LT(white, 140);
    for (int y = 20; y < 80; ++y) EXPECT_EQ(drawn.pixel(10, y) & 0xFFFFFF, 0u) << y;

    canvas.SetDrawMode(platform::RasterOp::XorPen);
    ASSERT_TRUE(sheet::DrawRubberPolyline(canvas, points, 3));
    ASSERT_TRUE(sheet::DrawRubberPolyline(canvas, points, 3));
    EXPECT_EQ(WhitePixels(canvas.Image()), white);
}

TEST(RubberPolyline, ACountBeyondThePointsIsAnErrorAndDrawsNothing) {
    testing_support::GuiApp gui;
    platform::ImageCanvas canvas(QSize(50, 50), 0x000000);
    canvas.SetBorderStyle(platform::BorderStyle::None);
    canvas.SetScaleMode(platform::ScaleUnits::Pixels);
    const std::vector<model::Point> points{{1, 1}, {40, 40}};
    EXPECT_FALSE(sheet::DrawRubberPolyline(canvas, points, 3));
    EXPECT_TRUE(sheet::DrawRubberPolyline(canvas, points, 1));
    EXPECT_EQ(WhitePixels(canvas.Image()), 0);
}

}  // namespace
