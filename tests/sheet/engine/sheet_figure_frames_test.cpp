// Figure frames drawn by the page renderer: the attribute decoding, the plan figure's scale and
// origin, display options, placeholders, and the settings and canvas scale put back afterwards.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas_recording.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet_draw_fixture.h"

namespace {

using platform::DeviceKind;
using platform::RecordingCanvas;
using platform::ScaleUnits;
using sheet::FigureKind;
using sheet_testing::DrawHarness;

// A figure frame is an ordinary area entry whose attribute names the figure. The default corners
// are in twips: at 567 to the centimetre the frame runs from (2 cm, 4 cm) to (12 cm, 16 cm).
model::SheetEntryIndex AddFrame(DrawHarness& h, int16_t attr, model::Point p = {1134, 2268},
                                model::Point q = {6804, 9072}) {
    model::SheetEntryIndex e = sheet::AddSheetArea(h.plan.sheet, p, q);
    sheet::SetSheetElementAttr(h.plan.sheet, e, attr);
    return e;
}

// The scale code sits above the five bits of the figure code: Scaled(10, 4) is 10 | 128 = 138.
// Codes up to 15 end at bit 8, just below the own-options bit 0x200.
int16_t Scaled(int16_t code, int16_t scaleCode) {
    return static_cast<int16_t>(code | (scaleCode << 5));
}

TEST(SheetFigureFrames, AttributeCodesNameFigures) {
    struct Case {
        int16_t attr;
        FigureKind kind;
        int16_t index;
        int16_t scaleCode;
    };
    // Plans start at 10 and elevations at 13, so 12 is plan 2 and 16 is elevation 3. The second
    // row also sets option bits, which must leak into neither the index nor the scale code.
    const Case cases[] = {
        {10, FigureKind::Plan, 0, 0},
        {static_cast<int16_t>(12 | 0x200 | 0x4000 | (3 << 5)), FigureKind::Plan, 2, 3},
        {13, FigureKind::Elevation, 0, 0},
        {static_cast<int16_t>(16 | (15 << 5)), FigureKind::Elevation, 3, 15},
        {17, FigureKind::Perspective, 0, 0},
        {21, FigureKind::Performance, 2, 0},
        {static_cast<int16_t>(28 | (2 << 5)), FigureKind::Performance, 0, 2},
        {4097, FigureKind::Performance, 1, 0},
        {4102, FigureKind::Performance, 2, 0},
    };
    for (const Case& c : cases) {
        sheet::FigureAttr a = sheet::DecodeFigureAttr(c.attr);
        EXPECT_EQ(a.kind, c.kind) << c.attr;
        EXPECT_EQ(a.index, c.index) << c.attr;
        EXPECT_EQ(a.scaleCode, c.scaleCode) << c.attr;
    }
    // The last three are 3, 7 and 31 with the 0x1000 bit set, so that bit alone does not make a
    // figure.
    for (int16_t none : {0, 9, 18, 31, 4099, 4103, 4127})
        EXPECT_EQ(sheet::DecodeFigureAttr(none).kind, FigureKind::None) << none;
}

TEST(SheetFigureFrames, CodesThatNameNoFigureDrawNothing) {
    for (int16_t attr : {0, 5, 9, 18, 31, 4099, 4103, 19, 23, 26, 30, 4096, 4100}) {
        // A new harness and canvas for each code, so that calls and log lines belong to that code
        // alone.
        DrawHarness h;
        AddFrame(h, attr);
        RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
        ASSERT_TRUE(h.Draw(canvas));
        EXPECT_TRUE(h.figureSource.calls.empty()) << attr;
        // Checks every log line against a short list of allowed ones, so any stray line, box or
        // text fails.
        for (const std::string& line : canvas.Lines())
            EXPECT_TRUE(line.rfind("Font ", 0) == 0 || line == "SaveState" || line == "RestoreState")
                << attr << ": " << line;  // performance frames set the font
    }
}

TEST(SheetFigureFrames, PlanOnPaperIsOneMillimetrePerUnitAtItsCorner) {
    DrawHarness h;
    // The floor starts at (-500, 300) rather than at zero, so a renderer that forgot to subtract
    // the floor's corner would miss the frame's corner.
    h.figures.FloorExtents[0] = {-500, 300, 9000, 8000};
    AddFrame(h, 10, {5670, 2835}, {11340, 8505});
    double tenCentimetres = 0;
    double cornerX = 0;
    double cornerY = 0;
    // The figure's scale is in force only while the plan is being drawn and is put back
    // afterwards, so it has to be measured inside the callback.
    h.figureSource.drawPlan = [&](platform::Canvas& t) {
        tenCentimetres = t.ScaleX(5670, ScaleUnits::Twips, ScaleUnits::User);
        cornerX = t.PixelX(-500);
        cornerY = t.PixelY(300);
    };
    RecordingCanvas canvas(QSize(4000, 3000), DeviceKind::Printer, 600);
    ASSERT_TRUE(h.Draw(canvas));
    ASSERT_EQ(h.figureSource.calls.size(), 1u);
    EXPECT_NEAR(tenCentimetres, 10000, 0.5);  // 10 cm of paper hold 10 m of the plan at 1/100
    // The floor's top-left corner lies on the frame's top-left corner (5670 twips are 2362.5 px).
    EXPECT_NEAR(cornerX, 5670 * 600 / 1440.0, 0.01);
    EXPECT_NEAR(cornerY, 2835 * 600 / 1440.0, 0.01);
    const sheet::FigureSettings& seen = h.figureSource.calls[0].settings;
    // A printer pixel is 1440 / 600 = 2.4 twips, and 567 twips of paper hold 1000 plan millimetres
    // at 1/100, which gives about 4.23 per pixel.
    EXPECT_NEAR(seen.ZoomX, 1440.0 / 600 * 1000 / 567, 1e-3);  // plan millimetres per printer pixel
    EXPECT_EQ(canvas.ScaleMode(), ScaleUnits::Twips);
    // The figure saw its own zoom above; the shared settings must hold the earlier value again.
    EXPECT_EQ(h.figures.ZoomX, 27);
}

TEST(SheetFigureFrames, PlanOnScreenUsesTheRatio) {
    DrawHarness h;
    h.figures.FloorExtents[1] = {0, 0, 9000, 8000};
    // Code 11 is plan 1, hence FloorExtents[1] above, and scale code 2 means 1/200.
    AddFrame(h, Scaled(11, 2), {2400, 1200}, {12000, 9000});
    double twoCentimetres = 0;
    double cornerX = 0;
    h.figureSource.drawPlan = [&](platform::Canvas& t) {
        twoCentimetres = t.PixelX(4000) - t.PixelX(0);
        cornerX = t.PixelX(0);
    };
    RecordingCanvas canvas;  // 800 x 600, ratio 2
    canvas.SetBorderStyle(platform::BorderStyle::None);
    // 24000 units over 800 pixels make 30 units per pixel, the divisor used in the expectations
    // below.
    canvas.Scale(0, 0, 24000, 18000);
    ASSERT_TRUE(h.Draw(canvas));
    ASSERT_EQ(h.figureSource.calls.size(), 1u);
    EXPECT_EQ(h.figureSource.calls[0].index, 1);
    // At 1/200 four plan metres are 2 cm of paper: 1134 twips, 37.8 pixels of the half-size page.
    EXPECT_NEAR(twoCentimetres, 1134 / 30.0, 1e-3);
    EXPECT_NEAR(cornerX, 2400 / 30.0, 1e-3);
    // The page's own scale must be back, or entries drawn after the frame would land in the wrong
    // place.
    EXPECT_EQ(canvas.ScaleLeft(), 0);
    EXPECT_EQ(canvas.ScaleWidth(), 24000);
}

TEST(SheetFigureFrames, OwnOptionsRuleTheFigureAndAreRestored) {
    struct Case {
        const char* what;
        int16_t attr;
        bool sunpou, toorisin, gaikou, hasira;
    };
    // Bit 0x200 makes the frame's own option bits count. The last row sets 0x800 without it, so
    // that bit is ignored and the shared settings show through.
    const Case cases[] = {
        {"own options, none on", 10 | 0x200, false, false, false, false},
        {"own options, all on", static_cast<int16_t>(10 | 0x200 | 0x400 | 0x800 | 0x2000 | 0x4000), true,
         true, true, true},
        {"no own options: the settings as they are", 10 | 0x800, true, true, true, true},
    };
    for (const Case& c : cases) {
        DrawHarness h;
        // All four start switched on, so the row with no own options on proves that a frame can
        // switch them off, and the final check proves that they come back.
        h.figures.FigDispSunpou = h.figures.FigDispToorisin = h.figures.FigDispGaikou =
            h.figures.FigDispHasira = true;
        AddFrame(h, c.attr);
        RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
        ASSERT_TRUE(h.Draw(canvas));
        const sheet::FigureSettings& seen = h.figureSource.calls.at(0).settings;
        EXPECT_EQ(seen.FigDispSunpou, c.sunpou) << c.what;
        EXPECT_EQ(seen.FigDispToorisin, c.toorisin) << c.what;
        EXPECT_EQ(seen.FigDispGaikou, c.gaikou) << c.what;
        EXPECT_EQ(seen.FigDispHasira, c.hasira) << c.what;
        EXPECT_TRUE(h.figures.FigDispSunpou && h.figures.FigDispToorisin && h.figures.FigDispGaikou &&
                    h.figures.FigDispHasira)
            << c.what;
    }
}

TEST(SheetFigureFrames, ScaleCodesSetTheFigureScalesForTheFrameOnly) {
    struct Case {
        const char* what;
        int16_t attr;
        bool elevation;
        int32_t seen;
    };
    // The settings hold ten times the scale's denominator in centimetre steps of the plan: 1/250
    // is stored as 2500 and 1/75 as 750. Codes without a scale, such as 7 for plans and 9 for
    // elevations, leave the current value in place.
    const Case cases[] = {
        {"plan 1/100", Scaled(10, 0), false, 1000},
        {"plan 1/250", Scaled(10, 3), false, 2500},
        {"plan 1/75", Scaled(10, 4), false, 750},
        {"plan 1/50", Scaled(10, 15), false, 500},
        {"plan, code 7 keeps", Scaled(10, 7), false, 1234},
        // Elevations draw at 1/75 too.
        {"elevation 1/75", Scaled(14, 4), true, 750},
        {"elevation 1/150", Scaled(14, 1), true, 1500},
        {"elevation, code 9 keeps", Scaled(14, 9), true, 4321},
    };
    for (const Case& c : cases) {
        DrawHarness h;
        // Without a ready model an elevation becomes a placeholder, and calls.at(0) below would
        // throw.
        h.figureSource.modelReady = true;
        // Odd values that match no scale code, so a kept setting cannot be mistaken for a chosen
        // one.
        h.figures.FigHeimenScale10 = 1234;
        h.figures.FigRitumenScale10 = 4321;
        AddFrame(h, c.attr);
        RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
        ASSERT_TRUE(h.Draw(canvas));
        const sheet::FigureSettings& seen = h.figureSource.calls.at(0).settings;
        EXPECT_EQ(c.elevation ? seen.FigRitumenScale10 : seen.FigHeimenScale10, c.seen) << c.what;
        EXPECT_EQ(h.figures.FigHeimenScale10, 1234) << c.what;
        EXPECT_EQ(h.figures.FigRitumenScale10, 4321) << c.what;
    }
}

TEST(SheetFigureFrames, ElevationKeepsThePageUnitAtTheFrameCorner) {
    DrawHarness h;
    h.figureSource.modelReady = true;
    // Code 15 is the third elevation, index 2.
    AddFrame(h, 15, {2400, 1200}, {12000, 9000});
    RecordingCanvas canvas;  // ratio 2
    canvas.SetBorderStyle(platform::BorderStyle::None);
    canvas.Scale(0, 0, 24000, 18000);
    ASSERT_TRUE(h.Draw(canvas));
    ASSERT_EQ(h.figureSource.calls.size(), 1u);
    const auto& call = h.figureSource.calls[0];
    EXPECT_EQ(call.what, "elevation");
    EXPECT_EQ(call.index, 2);
    // One sheet unit per unit, the origin on the frame's corner.
    EXPECT_EQ(call.scaleWidth, 24000);
    // The page keeps its width of 24000 and only the origin moves: with the left edge at -2400, x
    // = 0 falls on the frame's left side at 2400.
    EXPECT_NEAR(call.scaleLeft, -2400, 1e-3);
    EXPECT_NEAR(call.scaleTop, -1200, 1e-3);
    EXPECT_EQ(canvas.ScaleLeft(), 0);
}

TEST(SheetFigureFrames, PlaceholdersForElevationWithoutModelAndPerspective) {
    struct Case {
        int16_t attr;
        const char* label;
    };
    // 13 and 16 are the first and last elevation codes. The harness is left without a ready model,
    // so both fall back to the box and label; 17 is the perspective.
    const Case cases[] = {{13, "立面"}, {16, "立面"}, {17, "パース"}};
    for (const Case& c : cases) {
        DrawHarness h;
        AddFrame(h, c.attr, {1000, 2000}, {5000, 4000});
        RecordingCanvas canvas(QSize(800, 600), DeviceKind::Printer);
        ASSERT_TRUE(h.Draw(canvas));
        // The whole log is compared, so order matters too: the box comes first, then the pen
        // position moves to the frame's corner, and the label is printed from there.
        EXPECT_EQ(canvas.Lines(),
                  (std::vector<std::string>{"SaveState", "Line (1000,2000) (5000,4000) 0x000000 B",
                                            "CurrentX 1000", "CurrentY 2000",
                                            std::string("Print \"") + c.label + "\"", "RestoreState"}))
            << c.attr;
        EXPECT_TRUE(h.figureSource.calls.empty());
    }
}

TEST(SheetFigureFrames, FailingFigurePutsScaleAndSettingsBack) {
    DrawHarness h;
    // Own options with none on, plus scale code 2, make the renderer change both a display option
    // and the plan scale before the plan throws. Without these changes the checks below could not
    // tell restoring from never touching.
    AddFrame(h, 10 | 0x200 | (2 << 5));
    h.figures.FigDispSunpou = true;
    h.figureSource.drawPlan = [](platform::Canvas&) {
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "plan drawing failed");
    };
    RecordingCanvas canvas;
    canvas.Scale(0, 0, 24000, 18000);
    // The error does not escape from the draw call; it is reported as false.
    EXPECT_FALSE(h.Draw(canvas));
    EXPECT_EQ(canvas.ScaleMode(), ScaleUnits::User);
    EXPECT_EQ(canvas.ScaleWidth(), 24000);
    // Scale code 2 would have left 2000 here.
    EXPECT_EQ(h.figures.FigHeimenScale10, 1000);
    EXPECT_EQ(h.figures.ZoomX, 27);
    EXPECT_TRUE(h.figures.FigDispSunpou);
}

TEST(SheetFigureFrames, DimmedPageStillCallsTheLiveFigure) {
    DrawHarness h;
    AddFrame(h, 10);
    // The frame goes in first because entries are added to the current layer. Switching afterwards
    // leaves it on a layer that is no longer current, which is drawn dimmed.
    model::SetCurSheetLayer(h.plan.sheet, model::NewSheetLayer(h.plan.sheet, "other"));
    RecordingCanvas canvas;
    canvas.Scale(0, 0, 24000, 18000);
    ASSERT_TRUE(h.Draw(canvas));
    EXPECT_EQ(h.figureSource.calls.size(), 1u);
}

}  // namespace
