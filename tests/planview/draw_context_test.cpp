// Pen widths from millimetres and plan points onto device pixels, as every arm uses them.
#include <gtest/gtest.h>

#include <vector>

#include "plan_draw_fixture.h"

namespace {

using model::Point;
using planview_testing::PlanDraw;

// Two roundings are fixed here, that of pen widths and that of plan points, along with the scope
// that changes the draw mode. A width is the millimetres divided by the zoom, rounded with halves
// to the even number, and an even result is raised by one: 120 / 10 is 12 and gives 13, and 10 /
// 27 is 0.37, which goes to 0 and gives 1. Points instead round halves upwards.
TEST(DrawContext, PenWidthsAreTheNearestWholePixelMadeOdd) {
    struct Case {
        double zoom;
        double millimetres;
        int32_t pixels;
    };
    const Case cases[] = {
        {27, 120, 5},              // 4.44 -> 4 -> 5
        {27, 100, 5},              // 3.70 -> 4 -> 5
        {10, 120, 13}, {2, 9, 5},  // 4.5: halves go to the even 4, then odd
        {2, 11, 7},                // 5.5 -> 6 -> 7
        {27, 10, 1},               // below a pixel
    };
    for (const Case& c : cases) {
        PlanDraw f;
        f.ctx.ZoomX = c.zoom;
        EXPECT_EQ(planview::PenWidthOf(f.ctx, c.millimetres), c.pixels) << c.millimetres << " at " << c.zoom;
    }
}

TEST(DrawContext, DevicePointsRoundAlikeOnBothSidesOfTheOrigin) {
    PlanDraw f;
    f.ctx.ZoomX = f.ctx.ZoomY = 10;
    // The origin lies at (-1000, 500), so points on both sides of it can be tried.
    f.canvas.Scale(-1000, 500, -1000 + 8000, 500 + 6000);
    // The third point gives (-1025 + 1000) / 10 = -2.5, which becomes -2, and (525 - 500) / 10 =
    // 2.5, which becomes 3.
    const std::vector<Point> plan{{-1022, 478}, {-1027, 473}, {-1025, 525}, {-975, 500}, {-1000, 500}};
    const auto dev = planview::ToDevicePoints(f.ctx, plan);
    // -2.2 -> -2, -2.7 -> -3, halves go up on both sides.
    EXPECT_EQ(std::vector<Point>(dev.begin(), dev.end()),
              (std::vector<Point>{{-2, -2}, {-3, -3}, {-2, 3}, {3, 0}, {0, 0}}));
}

TEST(DrawContext, DrawModeScopeGivesTheModeBack) {
    PlanDraw f;
    {
        planview::ZumenDrawModeScope output(f.ctx, planview::ZumenDrawMode::Output);
        EXPECT_EQ(f.ctx.drawMode, planview::ZumenDrawMode::Output);
        // The scopes end in reverse order: this one gives back Output, then the outer one gives
        // back Screen.
        planview::ZumenDrawModeScope highlight(f.ctx, planview::ZumenDrawMode::Highlight);
        EXPECT_EQ(f.ctx.drawMode, planview::ZumenDrawMode::Highlight);
    }
    EXPECT_EQ(f.ctx.drawMode, planview::ZumenDrawMode::Screen);
}

}  // namespace
