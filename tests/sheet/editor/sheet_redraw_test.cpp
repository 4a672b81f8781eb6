// The redraw on an RGB32 picture with A4 from a fake printer: the desk, the paper, its shadow, the
// grid, the borders, the paper frame of the jobs that show it, the white ground of the jobs without
// paper, and what follows the drawing (the input-field switch, the buttons, the polygon being
// entered).
#include <gtest/gtest.h>

#include <cmath>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_window_fixture.h"

namespace {

using sheet_editor::ScrollAxis;
using sheet_editor_testing::SheetWindowFixture;

// A4 portrait at 600 dpi: the paper from (-240, -240) to (11666, 16598), the printable area from
// (0, 0) to (11424, 16353.6).
constexpr double kPaperRight = 11906 - 240;
constexpr double kPaperBottom = 16838 - 240;

struct Redraw : SheetWindowFixture {
    // One pixel 30 sheet twips, the paper's corner 20 pixels in.
    Redraw() : SheetWindowFixture(QSize(640, 640)) {
        state.zoom.ViewZoom = 2.0f;
        view.bars[ScrollAxis::Horizontal] = -56;
        view.bars[ScrollAxis::Vertical] = -56;
    }
    uint32_t At(double x, double y) {
        platform::Canvas& box = view.Picture();
        return view.canvas.Image().pixel(static_cast<int>(std::floor(box.PixelX(x))),
                                         static_cast<int>(std::floor(box.PixelY(y)))) &
               0xFFFFFF;
    }
};

TEST(SheetRedraw, PaperJobsShowDeskPaperShadowAndBorders) {
    Redraw f;
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    EXPECT_EQ(f.At(-600, -600), 0x646464u);
    EXPECT_EQ(f.At(-240, 8000), 0x000000u);  // the paper's border
    EXPECT_EQ(f.At(-120, 8000), 0xFFFFFFu);  // margin of the paper
    EXPECT_EQ(f.At(0, 8000), 0xC8C8C8u);     // the printable area
    // The shadow is 150 twips (ten screen pixels of 15) to the right and below.
    EXPECT_EQ(f.At(kPaperRight + 75, 8000), 0x323232u);
    EXPECT_EQ(f.At(kPaperRight + 75, -200), 0x646464u);
    EXPECT_EQ(f.At(5000, kPaperBottom + 75), 0x323232u);
    EXPECT_EQ(f.At(kPaperRight + 300, 8000), 0x646464u);
    // At 30 twips a pixel the 1 mm lines would lie under 2 pixels apart and are left out; the 5 mm
    // lines are drawn.
    EXPECT_EQ(f.At(57, 8010), 0xFFFFFFu);
    EXPECT_EQ(f.At(283, 8010), 0xDCDCDCu);
}

TEST(SheetRedraw, GridLinesFallOnTheRunningSum) {
    // One pixel one sheet twip, the printable area's corner at the picture's.
    SheetWindowFixture f(QSize(640, 480));
    f.state.zoom.ViewZoom = 1.0f / 15;
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    const QImage& image = f.view.canvas.Image();
    auto column = [&image](int x) { return image.pixel(x, 30) & 0xFFFFFF; };
    for (int x : {57, 113, 170, 227}) EXPECT_EQ(column(x), 0xFAFAFAu) << x;
    for (int x : {283, 567}) EXPECT_EQ(column(x), 0xDCDCDCu) << x;
    for (int x : {56, 58, 112, 114, 282, 284}) EXPECT_EQ(column(x), 0xFFFFFFu) << x;
    EXPECT_EQ(image.pixel(30, 57) & 0xFFFFFF, 0xFAFAFAu);
    EXPECT_EQ(image.pixel(30, 283) & 0xFFFFFF, 0xDCDCDCu);
}

TEST(SheetRedraw, AHairlinePitchDrawsNoGridAtAll) {
    SheetWindowFixture f(QSize(640, 480));
    f.state.zoom.ViewZoom = 1.0f / 15;
    f.state.zoom.GridPitch = 0.001f * 1440 / 25.4f;
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    const QImage& image = f.view.canvas.Image();
    for (int x = 1; x < 600; ++x) ASSERT_EQ(image.pixel(x, 30) & 0xFFFFFF, 0xFFFFFFu) << x;
}

TEST(SheetRedraw, JobsWithoutPaperShowAWhiteGround) {
    for (int16_t mode : {1, 4, 5, 10, 11}) {
        Redraw f;
        f.state.job.FormMode = mode;
        ASSERT_TRUE(sheet_editor::AllDraw(f.w));
        const QImage& image = f.view.canvas.Image();
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << mode << " " << x << "," << y;
    }
    Redraw debug;
    debug.state.job.FormMode = sheet_editor::kModePlain;
    debug.run.DebugMode = true;
    ASSERT_TRUE(sheet_editor::AllDraw(debug.w));
    EXPECT_EQ(debug.view.canvas.Image().pixel(5, 5) & 0xFFFFFF, 0xF0F0E6u);  // RGB(240, 240, 230)
}

TEST(SheetRedraw, AnUnknownJobDrawsTheLayerOverTheOldPicture) {
    Redraw f;
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    sheet::AddSheetLine(f.plan.sheet, {2000, 2000}, {8000, 2000}, 3, 0x0000FF, 0);
    f.state.job.FormMode = 99;
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    EXPECT_EQ(f.At(-600, -600), 0x646464u);
    EXPECT_EQ(f.At(5000, 2000), 0xFF0000u);  // red, as the picture holds it
}

TEST(SheetRedraw, ThePaperFrameShowsInThePreviewsAndSitePlansWhenSwitchedOn) {
    for (int16_t mode : {0, 2, 3, 6, 7, 8, 9, 12}) {
        for (bool on : {false, true}) {
            Redraw f;
            f.state.job.FormMode = mode;
            f.run.FigYoushiwaku = on;
            const model::SheetLayerIndex frame = model::NewSheetLayer(f.plan.sheet, "用紙枠");
            f.plan.sheet.LayerTable.At(frame).Flags = model::kSheetLayerVisible;
            model::SetCurSheetLayer(f.plan.sheet, frame);
            sheet::AddSheetLine(f.plan.sheet, {1000, 3000}, {9000, 3000}, 3, 0x0000FF, 0);
            model::SetCurSheetLayer(f.plan.sheet, f.page);
            ASSERT_TRUE(sheet_editor::AllDraw(f.w));
            const bool shown = on && (mode == 0 || mode == 2 || mode == 3 || mode == 6 || mode == 7);
            // A layer other than the current one shows in grey.
            EXPECT_EQ(f.At(5000, 3000) != 0xFFFFFFu, shown) << mode << " " << on;
        }
    }
}

TEST(SheetRedraw, ALockedRedrawChangesNothing) {
    Redraw f;
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    const QImage before = f.view.canvas.Image().copy();
    f.run.ShowSysLayers = 3;
    f.state.job.DrawLock = -1;
    f.state.job.FormMode = sheet_editor::kModePlain;
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    EXPECT_EQ(f.view.canvas.Image(), before);
    EXPECT_EQ(f.run.ShowSysLayers, 3);
    EXPECT_EQ(f.state.job.DrawLock, -1);
    EXPECT_EQ(f.view.redraws, 1);
}

TEST(SheetRedraw, TheInputFieldSwitchFollowsTheStateAndTheJob) {
    struct Case {
        int16_t state, mode, expected;
    };
    for (const Case c : {Case{11, 0, 1}, Case{11, 10, 1}, Case{1, 9, 1}, Case{1, 0, 0}, Case{4, 2, 0}}) {
        Redraw f;
        f.run.ShowSysLayers = 3;
        f.state.pointer.PointerState = c.state;
        f.state.job.FormMode = c.mode;
        ASSERT_TRUE(sheet_editor::AllDraw(f.w));
        EXPECT_EQ(f.run.ShowSysLayers, c.expected) << c.state << " " << c.mode;
        EXPECT_EQ(f.state.job.DrawLock, 0);
    }
}

TEST(SheetRedraw, ButtonsFollowTheUndoCopyAndTheFloors) {
    Redraw f;
    f.view.previewBar = true;
    f.view.performanceBar = true;
    for (const char* key : {"kT1F", "kK2F", "kS3F", "kOption"})
        f.view.SetButtonEnabled(sheet_editor::SheetToolbar::Performance, key, false);
    f.print.FigureSettings.FloorMask = 0b101;
    f.state.style.CurFillOn = true;
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    using T = sheet_editor::SheetToolbar;
    EXPECT_FALSE(f.view.ButtonEnabled(T::Main, "kUndo"));
    EXPECT_TRUE(f.view.ButtonEnabled(T::Preview, "k1F"));
    EXPECT_FALSE(f.view.ButtonEnabled(T::Preview, "k2F"));
    EXPECT_TRUE(f.view.ButtonEnabled(T::Preview, "k3F"));
    EXPECT_TRUE(f.view.ButtonEnabled(T::Palette, "SSRibbon1(3)"));
    EXPECT_FALSE(f.view.ButtonEnabled(T::Palette, "SSRibbon1(4)"));
    EXPECT_TRUE(f.view.ButtonEnabled(T::Performance, "kT1F"));
    EXPECT_FALSE(f.view.ButtonEnabled(T::Performance, "kK2F"));
    EXPECT_TRUE(f.view.ButtonEnabled(T::Performance, "kS3F"));
    EXPECT_FALSE(f.view.ButtonEnabled(T::Performance, "kOption"));
    EXPECT_TRUE(f.view.fillSample);

    sheet::SaveSheetUndoPoint(f.plan.sheet);
    model::SetCurSheetLayer(f.plan.sheet, f.page);
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    EXPECT_TRUE(f.view.ButtonEnabled(T::Main, "kUndo"));
}

TEST(SheetRedraw, ThePolygonBeingEnteredIsDrawnInItsStateOnly) {
    struct Case {
        int16_t state, saved;
        bool drawn;
    };
    for (const Case c : {Case{4, 11, true}, Case{13, 4, true}, Case{13, 11, false}, Case{11, 4, false}}) {
        Redraw f;
        f.state.pointer.PointerState = c.state;
        f.state.zoom.SavedPointerState = c.saved;
        f.state.pointer.PolyPoints = {{1000, 4000}, {9000, 4000}, {9000, 12000}};
        f.state.pointer.PolyPointCount = 1;  // one point entered, then the pointer
        ASSERT_TRUE(sheet_editor::AllDraw(f.w));
        // White on white in exclusive-or: the dots show black.
        int black = 0;
        for (double x = 1500; x < 8500; x += 30) black += f.At(x, 4000) == 0;
        EXPECT_EQ(black > 20, c.drawn) << c.state << " " << c.saved << " " << black;
        for (double y = 4500; y < 11500; y += 30) ASSERT_NE(f.At(9000, y), 0u) << c.state;
    }
}

TEST(SheetRedraw, FloatingControlsGoBackToTheirSheetPlaces) {
    Redraw f;
    f.view.valueBoxes[1] = {0, 0};
    f.state.zoom.SiteBoxPos[1] = {300, 400};
    f.view.rubberLines.resize(3);
    f.state.pointer.RubberPoints = {{1, 2}, {3, 4}, {5, 6}};
    f.state.pointer.RubberLinks = {{0, 1}, {2, 0}};  // the third line has no ends
    ASSERT_TRUE(sheet_editor::AllDraw(f.w));
    EXPECT_EQ(f.view.valueBoxes[1], (model::Point{300, 400}));
    EXPECT_EQ(f.view.valueBoxes.count(0), 0u);
    EXPECT_EQ(f.view.rubberLines[1].first, (model::Point{5, 6}));
    EXPECT_EQ(f.view.rubberLines[2].first, (model::Point{0, 0}));
    EXPECT_EQ(f.view.redraws, 1);
}

}  // namespace
