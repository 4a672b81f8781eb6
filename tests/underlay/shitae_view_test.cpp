/*
 * Checks how the view over the underlay is placed and drawn: fitting, stepping the zoom, zooming
 * on a rectangle, scrolling and the order of the canvas calls. The zoom level gives the factor
 * 1.25^level, in units per twip, and the factor times the canvas size gives the view's extent; a
 * smaller level therefore shows less and magnifies more. The scroll bars hold the view's centre in
 * thousands of units, and viewLeft and viewTop follow from both. The fixture's canvas is 12000 x
 * 9000 twips unless a test passes another size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/command_keys.h"
#include "shitae_fixture.h"
#include "underlay/command_keys.h"

namespace underlay_testing {
namespace {

using underlay::ModeAreaZoom;
using underlay::ModeBasePoint;
using underlay::ModeNone;

// The margin adds 1000 units to each side length. For 5005 x 4000, level -3 covers 6144 x 4608 and
// holds it, while level -4 covers only 4915 x 3686.
TEST(ShitaeFit, TakesTheSmallestLevelThatHoldsTheImageWithItsMarginAndCentresOnIt) {
    struct Case {
        const char* name;
        QImage image;
        model::Point offset;
        int16_t level;
        int16_t h, v;
    };
    // The bars take the picture's centre in thousands. In the moved case 4400 + 1500 = 5900 gives
    // 6, and -6000 + 2002.5 = -3997.5 gives -3, as adding a half and cutting toward zero does.
    // Bars stop at 24 and -24, levels at -6.
    const Case cases[] = {
        {"no image", QImage(), {0, 0}, 2, 0, 0},
        // 4005 x 3000 units in 12000 x 9000 twips: min(12000 / 5005, 9000 / 4000) = 2.25, f = -3.134.
        {"4005 x 3000 units", ShitaeFixture::Picture(267, 200), {0, 0}, -3, 2, 2},
        {"its place moves the centre", ShitaeFixture::Picture(267, 200), {-6000, 4400}, -3, -3, 6},
        // A place beyond the bars' range keeps the bars and the view together at the range's end.
        {"far away", ShitaeFixture::Picture(267, 200), {90000, -90000}, -3, 24, -24},
        {"a picture of no height fits as none", QImage(10, 0, QImage::Format_RGB32), {5000, 0}, 2, 0, 0},
        // 1.25^-6 of 12000 twips is still wider than a one-pixel picture needs.
        {"tiny", ShitaeFixture::Picture(1, 1), {0, 0}, -6, 0, 0},
    };
    for (const Case& c : cases) {
        ShitaeFixture f;
        f.S().image = c.image;
        f.S().baseOffset = c.offset;
        f.view.log.clear();
        f.editor.Fit();
        const underlay::ShitaeViewState& v = f.S().view;
        EXPECT_EQ(v.zoomLevel, c.level) << c.name;
        EXPECT_DOUBLE_EQ(v.zoomFactorX, std::pow(1.25, c.level)) << c.name;
        EXPECT_DOUBLE_EQ(v.zoomFactorY, v.zoomFactorX) << c.name;
        EXPECT_EQ(v.HScroll1, c.h) << c.name;
        EXPECT_EQ(v.VScroll1, c.v) << c.name;
        // The whole log is compared: both bars must be set by a single scroll call.
        EXPECT_EQ(f.view.log,
                  (std::vector<std::string>{"scroll " + std::to_string(c.h) + " " + std::to_string(c.v)}))
            << c.name;
        EXPECT_DOUBLE_EQ(v.viewWidth, 12000 * v.zoomFactorX) << c.name;
        EXPECT_DOUBLE_EQ(v.viewLeft, std::trunc(std::nearbyint(-v.viewWidth) / 2) + c.h * 1000) << c.name;
        // The tags must end empty, because a bar tagged "Locked" ignores its change handler and
        // the user could no longer scroll.
        EXPECT_TRUE(v.HScroll1Tag.empty() && v.VScroll1Tag.empty()) << c.name;
    }
}

TEST(ShitaeFit, WithoutAnImagePutsTheOriginAtTheCentreAtTheFactorOfLevelTwo) {
    ShitaeFixture f;
    // Leaves level 2 for level 1, so that Fit has something to put back.
    f.editor.Zoom(0);
    f.editor.Fit();
    const underlay::ShitaeViewState& v = f.S().view;
    EXPECT_EQ(v.zoomLevel, 2);
    EXPECT_DOUBLE_EQ(v.zoomFactorX, 1.5625);
    EXPECT_DOUBLE_EQ(v.viewLeft, -9375);
    EXPECT_DOUBLE_EQ(v.viewTop, -7031);  // round(-14062.5) = -14062, halved toward zero
    EXPECT_DOUBLE_EQ(v.viewWidth, 18750);
}

// Index 0 zooms in by lowering the level, index 1 zooms out by raising it. At the end of the range
// the level stays, yet the view is still computed and drawn once.
TEST(ShitaeZoom, StepsOneLevelWithinTheRangeAndAlwaysPlacesAndRedraws) {
    struct Case {
        const char* name;
        int16_t from;
        int index;
        int16_t to;
    };
    const Case cases[] = {
        {"in", 2, 0, 1},       {"out", 2, 1, 3},         {"in at -6", -6, 0, -6},
        {"out at 6", 6, 1, 6}, {"out at -6", -6, 1, -5},
    };
    for (const Case& c : cases) {
        ShitaeFixture f;
        // Only the level and the bars are set, not the factor or the extent, so even the cases
        // that keep their level show that these are worked out again.
        f.S().view.zoomLevel = c.from;
        f.S().view.HScroll1 = 3;
        f.S().view.VScroll1 = -2;
        f.view.canvas.ClearLog();
        f.editor.mnuVis_Zoom_Click(c.index);
        const underlay::ShitaeViewState& v = f.S().view;
        EXPECT_EQ(v.zoomLevel, c.to) << c.name;
        const double factor = std::pow(1.25, c.to);
        EXPECT_DOUBLE_EQ(v.zoomFactorX, factor) << c.name;
        // The step rounds the width to a whole number, half to even: 23437.5 at level 3 becomes
        // 23438, and the left edge 3000 - 11719 = -8719. Fit keeps the fraction, 3145.728 at level
        // -6.
        const int32_t width = static_cast<int32_t>(std::nearbyint(12000 * factor));
        EXPECT_DOUBLE_EQ(v.viewWidth, width) << c.name;
        EXPECT_DOUBLE_EQ(v.viewLeft, 3000 - width / 2) << c.name;
        EXPECT_EQ(f.CanvasCount("Cls"), 1) << c.name;
    }
}

TEST(ShitaeZoom, TheToolbarAndTheMenuReachTheSameCommands) {
    ShitaeFixture f;
    f.editor.tbrPalette_ButtonClick(editor::keys::kZoomUp, false);
    EXPECT_EQ(f.S().view.zoomLevel, 1);
    f.editor.tbrPalette_ButtonClick(editor::keys::kZoomDown, false);
    f.editor.tbrPalette_ButtonClick(editor::keys::kZoomDown, false);
    EXPECT_EQ(f.S().view.zoomLevel, 3);
    f.editor.tbrPalette_ButtonClick(underlay::keys::kFit, false);
    EXPECT_EQ(f.S().view.zoomLevel, 2);
    // The toolbar passes the button's new position, so true enters and false leaves; the menu
    // command passes none and toggles the mode instead.
    f.editor.tbrPalette_ButtonClick(editor::keys::kAreaZoom, true);
    EXPECT_EQ(f.S().mode, ModeAreaZoom);
    f.editor.tbrPalette_ButtonClick(editor::keys::kAreaZoom, false);
    EXPECT_EQ(f.S().mode, ModeNone);
    f.editor.mnuVis_AreaZoom_Click();
    EXPECT_TRUE(f.S().palette.areaZoomDown);
    f.editor.mnuVis_AreaZoom_Click();
    EXPECT_FALSE(f.S().palette.areaZoomDown);
}

TEST(ShitaeAreaZoom, ZoomsOnTheRectanglesCentreInWholeThousandsAndGivesTheModeBack) {
    ShitaeFixture f;
    // A mode is on beforehand, so that the end of the area zoom has one to return to.
    f.editor.SetModeBasePoint();
    f.editor.StartAreaZoom();
    EXPECT_TRUE(f.S().palette.areaZoomDown);
    f.Click(1600, -2700);
    EXPECT_EQ(f.S().step, 1);
    f.editor.picMain_MouseMove(3600, -700);
    EXPECT_TRUE(f.S().shapes.shpAreaZoom.Visible);
    EXPECT_DOUBLE_EQ(f.S().shapes.shpAreaZoom.Left, 1600);
    EXPECT_DOUBLE_EQ(f.S().shapes.shpAreaZoom.Height, 2000);
    f.editor.picMain_MouseDown(editor::MouseButton::Left, 3600, -700);
    const underlay::ShitaeViewState& v = f.S().view;
    // Centred at (2600, -1700); 2000 x 2000 in 12000 x 9000 twips: t = -ln 4.5 / ln 1.25 = -6.7.
    EXPECT_EQ(v.HScroll1, 2);
    // The centre is cut toward zero, not rounded: 2600 gives 2 and -1700 gives -1.
    EXPECT_EQ(v.VScroll1, -1);
    EXPECT_EQ(v.zoomLevel, -6);
    EXPECT_EQ(f.S().mode, ModeBasePoint);
    EXPECT_FALSE(f.S().palette.areaZoomDown);
    EXPECT_FALSE(f.S().shapes.shpAreaZoom.Visible);
}

// The second corner is refused for a button other than the left, or for a rectangle of zero width
// or height. The step falls back to 0 but the mode and its button stay on, and the view keeps its
// zoom and place.
TEST(ShitaeAreaZoom, ARightPressOrARectangleWithoutAreaWaitsForANewFirstCorner) {
    struct Case {
        const char* name;
        float x, y;
        editor::MouseButton button;
    };
    const Case cases[] = {
        {"right press", 5000, 5000, editor::MouseButton::Right},
        {"middle press", 5000, 5000, editor::MouseButton::Middle},
        {"same column", 1000, 5000, editor::MouseButton::Left},
        {"same row", 5000, 2000, editor::MouseButton::Left},
    };
    for (const Case& c : cases) {
        ShitaeFixture f;
        f.editor.StartAreaZoom();
        f.Click(1000, 2000);
        f.editor.picMain_MouseMove(c.x, c.y);
        const underlay::ShitaeViewState before = f.S().view;
        f.editor.picMain_MouseDown(c.button, c.x, c.y);
        EXPECT_EQ(f.S().mode, ModeAreaZoom) << c.name;
        EXPECT_EQ(f.S().step, 0) << c.name;
        EXPECT_FALSE(f.S().shapes.shpAreaZoom.Visible) << c.name;
        EXPECT_TRUE(f.S().palette.areaZoomDown) << c.name;
        EXPECT_EQ(f.S().view.zoomLevel, before.zoomLevel) << c.name;
        EXPECT_DOUBLE_EQ(f.S().view.viewLeft, before.viewLeft) << c.name;
        f.editor.EndAreaZoom();
        EXPECT_EQ(f.S().mode, ModeNone) << c.name;
    }
}

TEST(ShitaeScroll, ABarMovesTheViewByThousandsUnlessTheProgramLockedIt) {
    ShitaeFixture f;
    const double width = f.S().view.viewWidth;
    f.editor.HScroll1_Change(4);
    // From the centred left edge -9375 the bar value 4 moves the view to -5375.
    EXPECT_DOUBLE_EQ(f.S().view.viewLeft, std::trunc(std::nearbyint(-width) / 2) + 4000);
    f.editor.VScroll1_Change(-3);
    EXPECT_EQ(f.S().view.VScroll1, -3);
    f.S().view.HScroll1Tag = "Locked";
    f.editor.HScroll1_Change(-10);
    EXPECT_EQ(f.S().view.HScroll1, 4);
}

TEST(DrawShitae, WithoutAnImageDrawsTheGridTheAxesAndTheMarkOnly) {
    ShitaeFixture f;
    f.view.canvas.ClearLog();
    f.editor.DrawShitae();
    const std::vector<std::string>& lines = f.view.canvas.Lines();
    EXPECT_EQ(f.CanvasCount("PaintPicture"), 0);
    // 18750 x 14062.5 units from (-9375, -7031): columns -9 to 9, rows -7 to 7.
    EXPECT_EQ(f.CanvasCount("Line"), 19 + 15 + 2 + 2);
    EXPECT_EQ(f.CanvasCount("Cls"), 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Refresh");
}

// 300 x 400 pixels at 15 units each make 4500 x 6000, so the outline runs from (-1000, -800) to
// (3500, 5200). The colour value holds blue in its high byte.
TEST(DrawShitae, TheImageLiesAtItsOffsetInItsNaturalSizeWithABlueOutline) {
    ShitaeFixture f;
    f.S().image = ShitaeFixture::Picture(300, 400);
    f.S().baseOffset = {-1000, -800};
    f.view.canvas.ClearLog();
    f.editor.DrawShitae();
    const std::vector<std::string>& lines = f.view.canvas.Lines();
    size_t picture = 0;
    while (picture < lines.size() && lines[picture].rfind("PaintPicture", 0) != 0) ++picture;
    ASSERT_LT(picture + 1, lines.size());
    EXPECT_EQ(lines[picture], "PaintPicture (-1000,-800) (4500,6000) (300,400)");
    EXPECT_EQ(lines[picture + 1], "Line (-1000,-800) (3500,5200) 0xFF0000 B");
    // The picture comes straight after the clearing, so whatever else is drawn lies over it.
    EXPECT_EQ(lines[picture - 1], "Cls");
}

TEST(DrawShitae, AViewTallerThanWideGetsHorizontalLinesDownToItsBottom) {
    ShitaeFixture f(QSize(200, 900));
    f.view.canvas.ClearLog();
    f.editor.DrawShitae();
    const underlay::ShitaeViewState& v = f.S().view;
    // 3000 x 13500 twips at 1.5625: 4687.5 x 21093.75 units, rows -10 to 10.
    EXPECT_GT(v.viewHeight, 3 * v.viewWidth);
    // Columns -2 to 2 make 5 lines and the rows 21; a row count taken from the width would stop
    // far short of the bottom.
    EXPECT_EQ(f.CanvasCount("Line"), 5 + 21 + 2 + 2);
}

TEST(DrawShitae, PutsBackTheShownAreaRectangleAndThePickedLineFromItsStart) {
    ShitaeFixture f;
    f.editor.StartAreaZoom();
    f.Click(100, 100);
    f.editor.picMain_MouseMove(900, 700);
    f.S().P1 = {40, 50};
    // The start (0, 0) differs from P1 on purpose: after drawing it must be (40, 50), while the
    // end stays at (800, 900).
    f.S().shapes.linBase = {true, 0, 0, 800, 900};
    f.editor.DrawShitae();
    EXPECT_TRUE(f.S().shapes.shpAreaZoom.Visible);
    EXPECT_DOUBLE_EQ(f.S().shapes.shpAreaZoom.Width, 800);
    EXPECT_TRUE(f.S().shapes.linBase.Visible);
    EXPECT_DOUBLE_EQ(f.S().shapes.linBase.X1, 40);
    EXPECT_DOUBLE_EQ(f.S().shapes.linBase.Y2, 900);
}

}  // namespace
}  // namespace underlay_testing
