// Zoom about a point, the fit of a rectangle and of each job's extents, the scroll bars that hold
// the view origin, and the wait panel's stop.
#include <gtest/gtest.h>

#include <cmath>

#include "sheet/editor/sheet_wait.h"
#include "sheet/engine/sheet_create.h"
#include "sheet_window_fixture.h"

namespace {

using sheet_editor::ScrollAxis;
using sheet_editor_testing::SheetWindowFixture;

// One step from a starting ViewZoom. A smaller value is a closer view, so zooming in divides.
struct ZoomCase {
    float from;
    bool zoomIn;
    float to;  // the same value: nothing done, and nothing redrawn
};

TEST(SheetZoom, StepsByTheFactorAndStopsAtTheLimits) {
    for (const ZoomCase c :
         {ZoomCase{1.5f, true, 1.25f}, ZoomCase{1.5f, false, 1.8f}, ZoomCase{0.02f, true, 0.02f},
          ZoomCase{0.019f, true, 0.019f}, ZoomCase{0.021f, true, 0.0175f}, ZoomCase{10.0f, false, 10.0f},
          ZoomCase{9.9f, false, 11.88f}}) {
        SheetWindowFixture f;
        f.state.zoom.ViewZoom = c.from;
        ASSERT_TRUE(sheet_editor::CadZoom(f.w, c.zoomIn, 100, 100));
        EXPECT_NEAR(f.state.zoom.ViewZoom, c.to, 1e-5) << c.from << (c.zoomIn ? " in" : " out");
        // The bars' writes inside the zoom cause no redraw of their own.
        EXPECT_EQ(f.view.redraws, c.from == c.to ? 0 : 1) << c.from;
        // A refused step must leave the scroll bars alone as well.
        if (c.from == c.to) {
            EXPECT_EQ(f.view.bars[ScrollAxis::Horizontal], 0);
        }
    }
}

// Each turn measures the centre afresh, so the tolerance of one pixel covers a single step and not
// the sum of all seven.
TEST(SheetZoom, TheCentreStaysWhereItWasOnTheScreen) {
    SheetWindowFixture f;
    ASSERT_TRUE(sheet_editor::CadFitDisp(f.w));
    platform::Canvas& box = f.view.Picture();
    for (bool zoomIn : {true, true, false, true, false, false, false}) {
        const model::Point centre = sheet_editor::ViewCentre(f.w);
        const double px = box.PixelX(centre.x);
        const double py = box.PixelY(centre.y);
        ASSERT_TRUE(
            sheet_editor::CadZoom(f.w, zoomIn, static_cast<float>(centre.x), static_cast<float>(centre.y)));
        // The redraw takes the origin from the bars, whole screen pixels.
        EXPECT_NEAR(box.PixelX(centre.x), px, 1.0);
        EXPECT_NEAR(box.PixelY(centre.y), py, 1.0);
    }
}

// The height decides the zoom: 1000 plus five percent over 4755 twips is 0.2208, against 1050 /
// 5520 = 0.1902 for the width, and the larger value is the one that shows the whole rectangle. The
// visible width is then 5520 * 0.2208 = 1218.93.
TEST(SheetFit, CentresTheRectangleWithFivePercentToSpare) {
    // 5520 x 4755 twips.
    SheetWindowFixture f(QSize(368, 317));
    sheet_editor::FitRect(f.w, {0, 0}, {1000, 1000});
    platform::Canvas& box = f.view.Picture();
    EXPECT_EQ(f.state.zoom.ViewZoom, 1050.0f / 4755.0f);
    EXPECT_NEAR(box.ScaleWidth(), 1218.93, 0.01);
    EXPECT_EQ(box.ScaleLeft(), -109.5f);
    EXPECT_EQ(box.ScaleTop(), -25.0f);
    // round(-109.5 / 15), round(-25 / 15); a fifth and a tenth of the view.
    EXPECT_EQ(f.view.bars[ScrollAxis::Horizontal], -7);
    EXPECT_EQ(f.view.bars[ScrollAxis::Vertical], -2);
    // 1218.93 is about 81 steps of 15; a fifth of that rounds to 16 and a tenth to 8.
    EXPECT_EQ(f.view.steps[ScrollAxis::Horizontal], (std::pair<int32_t, int32_t>{16, 8}));
    // The bars have moved, but fitting alone draws nothing.
    EXPECT_EQ(f.view.redraws, 0);

    // A fit stops at 0.2, well before the limit of a zoom step: 3 * 1.05 / 5520 would be about
    // 0.0006. The rectangle after it would need 60000 * 1.05 / 5520 = 11.4 and is cut to 10.
    sheet_editor::FitRect(f.w, {0, 0}, {3, 2});
    EXPECT_EQ(f.state.zoom.ViewZoom, 0.2f);
    sheet_editor::FitRect(f.w, {0, 0}, {60000, 1000});
    EXPECT_EQ(f.state.zoom.ViewZoom, 10.0f);
}

TEST(SheetFit, FarCornersKeepTheBarsInRange) {
    SheetWindowFixture f;
    // Corners whose distance does not fit 32 bits: centred on the origin.
    sheet_editor::FitRect(f.w, {-2000000000, -2000000000}, {2000000000, 2000000000});
    EXPECT_EQ(f.state.zoom.ViewZoom, 10.0f);
    // At zoom 10 the view is 55200 wide, so its left edge is -27600, which is -1840 steps of 15.
    EXPECT_EQ(f.view.bars[ScrollAxis::Horizontal], -1840);
    // Here the distance fits 32 bits, but the position lies far outside the bar's range and has to
    // clamp.
    sheet_editor::FitRect(f.w, {-2000000000, -2000000000}, {-1999999000, -1999999000});
    EXPECT_EQ(f.view.bars[ScrollAxis::Horizontal], sheet_editor::kScrollMin);
    // The top edge would be near 999574, about 66600 steps, so this bar ends at its maximum.
    sheet_editor::FitRect(f.w, {1000000, 1000000}, {1000100, 1000100});
    EXPECT_EQ(f.view.bars[ScrollAxis::Vertical], sheet_editor::kScrollMax);
}

// In these modes the extents come from what is drawn on the current layer. An empty layer has
// none, and the square gives the fit a size other than zero.
TEST(SheetFit, JobsWithoutPaperFitTheCurrentLayerOrASquare) {
    for (int16_t mode : {1, 5, 10, 11}) {
        SheetWindowFixture f;
        f.state.job.FormMode = mode;
        const model::BoundingBox empty = sheet_editor::FitExtents(f.w);
        EXPECT_EQ(empty.min, (model::Point{0, 0})) << mode;
        EXPECT_EQ(empty.max, (model::Point{1000, 1000})) << mode;
        sheet::AddSheetLine(f.plan.sheet, {5000, 6000}, {7000, 9000}, 0, 0, 0);
        const model::BoundingBox drawn = sheet_editor::FitExtents(f.w);
        EXPECT_EQ(drawn.min, (model::Point{5000, 6000})) << mode;
        EXPECT_EQ(drawn.max, (model::Point{7000, 9000})) << mode;
    }
}

// The layer still holds its one entry, so a look at the count alone would not find it empty; the
// square has to be chosen after measuring.
TEST(SheetFit, AnEntryThatMeasuresNothingFitsTheSquare) {
    SheetWindowFixture f;
    f.state.job.FormMode = sheet_editor::kModePlain;
    sheet::AddSheetLine(f.plan.sheet, {5000, 6000}, {7000, 9000}, 0, 0, 0);
    model::SheetLayer& layer = f.plan.sheet.LayerTable.At(f.page);
    layer.Ops[0].OpCode |= 0x4000;  // deleted
    const model::BoundingBox box = sheet_editor::FitExtents(f.w);
    EXPECT_EQ(box.min, (model::Point{0, 0}));
    EXPECT_EQ(box.max, (model::Point{1000, 1000}));
}

// The box covers the sheet shifted by the margin and grows to take in the drawing. The line starts
// inside, so the minimum stays at -240; it runs to 30000, past the right edge of a portrait A4
// sheet, so the maximum x follows it, while y stays at 16838 - 240 = 16598. Mode 99 is treated as
// a paper job too.
TEST(SheetFit, PaperJobsAlwaysShowTheWholeSheet) {
    // A4 portrait, 240 twips of printer margin.
    for (int16_t mode : {0, 2, 3, 4, 6, 7, 8, 9, 12, 99}) {
        SheetWindowFixture f;
        f.state.job.FormMode = mode;
        sheet::AddSheetLine(f.plan.sheet, {1000, 1000}, {30000, 2000}, 0, 0, 0);
        const model::BoundingBox box = sheet_editor::FitExtents(f.w);
        EXPECT_EQ(box.min, (model::Point{-240, -240})) << mode;
        EXPECT_EQ(box.max, (model::Point{30000, 16838 - 240})) << mode;
    }
}

// Writing the fake bar runs the change handler: 40 steps of 15 put the left edge at 600. Under the
// lock the second bar takes its new value, but the handler neither redraws nor clears the handles.
TEST(SheetScroll, AChangeRedrawsOnlyWhenNotLocked) {
    SheetWindowFixture f;
    f.view.SetScrollValue(ScrollAxis::Horizontal, 40);
    EXPECT_EQ(f.view.redraws, 1);
    EXPECT_EQ(f.view.handleClears, 1);
    EXPECT_EQ(f.view.Picture().ScaleLeft(), 600.0f);
    f.state.job.DrawLock = -1;  // loading, or a redraw under way
    f.view.SetScrollValue(ScrollAxis::Vertical, 10);
    EXPECT_EQ(f.view.redraws, 1);
    EXPECT_EQ(f.view.handleClears, 1);
}

// A stop request does not interrupt anything by itself. The running operation learns of it from
// the failed result of its next WaitSetValue, so it has to check that result each time.
TEST(SheetWait, EscapeStopsTheOperationAtItsNextValue) {
    SheetWindowFixture f;
    sheet_editor::WaitMessage(f.w, "印刷中です．．． ");
    sheet_editor::WaitMax(f.w, 4);
    sheet_editor::WaitShow(f.w);
    EXPECT_TRUE(f.view.busy);
    EXPECT_TRUE(f.view.waitShown);
    EXPECT_EQ(f.view.waitPercent, 0);
    ASSERT_TRUE(sheet_editor::WaitSetValue(f.w, 1));
    EXPECT_EQ(f.view.waitPercent, 25);

    sheet_editor::WaitStopRequest(f.w);
    EXPECT_EQ(f.view.waitMessage, "中止しています．．．");
    const platform::Status stopped = sheet_editor::WaitSetValue(f.w, 3);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().code, sheet_editor::kWaitStopped);
    // The bar was updated first.
    EXPECT_EQ(f.view.waitPercent, 75);

    // A second show starts over.
    sheet_editor::WaitShow(f.w);
    EXPECT_EQ(f.view.waitPercent, 0);
    EXPECT_EQ(f.view.waitShows, 2);
    EXPECT_TRUE(sheet_editor::WaitSetValue(f.w, 2));
    // One hide is enough after two shows, and a further one changes nothing: busy behaves as a
    // flag and not as a count.
    sheet_editor::WaitHide(f.w);
    EXPECT_FALSE(f.view.busy);
    EXPECT_FALSE(f.view.waitShown);
    sheet_editor::WaitHide(f.w);
    EXPECT_FALSE(f.view.busy);
}

// The maximum was not set, so there is nothing to take a percentage of; the call still succeeds
// and the bar stays at 0.
TEST(SheetWait, NoMaximumShowsNothingDone) {
    SheetWindowFixture f;
    sheet_editor::WaitShow(f.w);
    EXPECT_TRUE(sheet_editor::WaitSetValue(f.w, 5));
    EXPECT_EQ(f.view.waitPercent, 0);
}

TEST(SheetDrawEnv, PlanMillimetresUnderTheZoomAndScroll) {
    SheetWindowFixture f;
    f.state.zoom.ViewZoom = 1.0f;
    f.print.FigureSettings.FloorExtents[0] = {1000, 2000, 9000, 8000};
    // Written straight into the map, so the change handler does not run and nothing is redrawn
    // before SetDrawEnv.
    f.view.bars[ScrollAxis::Horizontal] = 10;
    platform::ImageCanvas target(QSize(567, 567), 0xFFFFFF, 1440.0 / 15);
    target.SetBorderStyle(platform::BorderStyle::None);
    ASSERT_TRUE(sheet_editor::SetDrawEnv(f.w, target, 0, 0, 0));
    // 567 pixels of 15 twips: 15 cm, 15 000 plan millimetres at 1:100.
    EXPECT_NEAR(target.ScaleWidth(), 15000, 0.01);
    EXPECT_NEAR(f.print.FigureSettings.ZoomX, 15000.0 / 567, 1e-6);
    // 150 twips of scroll are 0.265 cm.
    EXPECT_NEAR(target.ScaleLeft(), 1000 + 150 * 1000.0 / 567, 0.01);
    EXPECT_NEAR(target.ScaleTop(), 2000, 0.01);
    EXPECT_FALSE(sheet_editor::SetDrawEnv(f.w, target, 3, 0, 0));
}

}  // namespace
