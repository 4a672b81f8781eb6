// The picture-box side of the canvas: scale modes, conversions, outer size, and the methods that
// draw in scale units.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>
#include <numbers>

#include "platform/canvas_painter.h"
#include "platform/canvas_recording.h"
#include "platform/canvas_state.h"
#include "support/gui_app.h"

namespace {

using namespace platform;

using testing_support::GuiApp;

// Takes pixels, unlike the canvas's own Point, which takes scale units. Under a scale of 10 units
// a pixel, InkedAt(c, 49, 10) looks at the place that Point calls (490, 100).
bool InkedAt(ImageCanvas& c, int x, int y) {
    return (c.Image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

TEST(CanvasScale, ConvertsBetweenScaleModes) {
    RecordingCanvas screen(QSize(800, 600));
    RecordingCanvas printer(QSize(4960, 7016), DeviceKind::Printer, 600);
    struct Case {
        Canvas* canvas;
        double value;
        ScaleUnits from, to;
        // The two axes have separate results because a character cell is not square: 120 twips
        // wide and 240 high.
        double x, y;
    } cases[] = {
        {&screen, 1440, ScaleUnits::Twips, ScaleUnits::Pixels, 96, 96},
        {&screen, 3, ScaleUnits::Points, ScaleUnits::Pixels, 4, 4},
        {&screen, 1, ScaleUnits::Pixels, ScaleUnits::Twips, 15, 15},
        {&screen, 25.4, ScaleUnits::Millimeters, ScaleUnits::Inches, 1, 1},
        {&screen, 1, ScaleUnits::Characters, ScaleUnits::Twips, 120, 240},
        {&screen, 2, ScaleUnits::Centimeters, ScaleUnits::Millimeters, 20, 20},
        {&screen, 600, ScaleUnits::User, ScaleUnits::Pixels, 40, 40},  // the twips scale
        {&printer, 0.1, ScaleUnits::Millimeters, ScaleUnits::Pixels, 600 / 254.0, 600 / 254.0},
        {&printer, 1440, ScaleUnits::Twips, ScaleUnits::Pixels, 600, 600},
    };
    // This loop must run before Scale is called below, because the user case relies on the scale a
    // new canvas starts with: 600 units at 15 twips a pixel give 40. Points work through inches:
    // 3/72 of an inch at 96 pixels an inch is 4.
    for (const auto& k : cases) {
        EXPECT_NEAR(k.canvas->ScaleX(k.value, k.from, k.to), k.x, 1e-9) << k.value;
        EXPECT_NEAR(k.canvas->ScaleY(k.value, k.from, k.to), k.y, 1e-9) << k.value;
    }
    // A user scale: 21600 plan units across 800 pixels is 27 units per pixel.
    screen.Scale(1000, 2000, 22600, 18200);
    EXPECT_EQ(screen.ScaleMode(), ScaleUnits::User);
    EXPECT_NEAR(screen.ScaleX(27, ScaleUnits::User, ScaleUnits::Pixels), 1, 1e-12);
    EXPECT_NEAR(screen.ScaleY(1, ScaleUnits::Pixels, ScaleUnits::User), 27, 1e-12);
    // PixelX and PixelY convert positions and subtract the scale's origin, while ScaleX and ScaleY
    // convert lengths and ignore it. Here 2270 - 2000 = 270 units, which is 10 pixels.
    EXPECT_DOUBLE_EQ(screen.PixelX(1000), 0);
    EXPECT_DOUBLE_EQ(screen.PixelY(2000 + 27 * 10), 10);
}

TEST(CanvasScale, UnitModesMeasureTheClientAreaAndUserPropertiesKeepIt) {
    RecordingCanvas c(QSize(800, 600));
    EXPECT_EQ(c.ScaleMode(), ScaleUnits::Twips);
    EXPECT_FLOAT_EQ(c.ScaleWidth(), 12000);
    c.SetScaleMode(ScaleUnits::Millimeters);
    EXPECT_FLOAT_EQ(c.ScaleWidth(), static_cast<float>(800 * 25.4 / 96));
    c.SetScaleMode(ScaleUnits::Pixels);
    EXPECT_FLOAT_EQ(c.ScaleHeight(), 600);
    // Setting one edge turns the scale into a user scale but keeps its extent, so the width stays
    // 800 and only the origin moves to 100.
    c.SetScaleLeft(100);
    EXPECT_EQ(c.ScaleMode(), ScaleUnits::User);
    EXPECT_FLOAT_EQ(c.ScaleWidth(), 600 + 200);
    EXPECT_DOUBLE_EQ(c.PixelX(100), 0);
    // Going back to a unit mode drops the user origin as well as the user units.
    c.SetScaleMode(ScaleUnits::Twips);
    EXPECT_FLOAT_EQ(c.ScaleLeft(), 0);
}

TEST(CanvasScale, OuterSizeCountsTheBorderInTheContainersUnits) {
    RecordingCanvas c(QSize(800, 600));
    EXPECT_DOUBLE_EQ(c.Width(), 804 * 15.0);  // three-dimensional border, twips container
    // The container's units affect the outer size only. The border adds 2 pixels on each side when
    // three-dimensional, 1 when flat and none when switched off, hence 804, 802 and 800.
    c.SetContainerScaleMode(ScaleUnits::Pixels);
    EXPECT_DOUBLE_EQ(c.Width(), 804);
    EXPECT_DOUBLE_EQ(c.Height(), 604);
    c.SetAppearance(Appearance::Flat);
    EXPECT_DOUBLE_EQ(c.Width(), 802);
    c.SetBorderStyle(BorderStyle::None);
    EXPECT_DOUBLE_EQ(c.Width(), 800);
    // The printer's outer size is its paper, in twips.
    RecordingCanvas printer(QSize(4960, 7016), DeviceKind::Printer, 600);
    EXPECT_DOUBLE_EQ(printer.Width(), 4960 * 1440.0 / 600);
    EXPECT_EQ(printer.Kind(), DeviceKind::Printer);
}

TEST(CanvasScale, MethodsDrawInScaleUnits) {
    GuiApp gui;
    ImageCanvas c(QSize(101, 101));
    c.Scale(0, 0, 1010, 1010);  // 10 units a pixel
    c.Line(0, 100, 500, 100);
    // Row 10 is y = 100 at 10 units a pixel. Column 49 is checked, not the end point at column 50,
    // so the test does not depend on whether a line includes its last pixel.
    EXPECT_TRUE(InkedAt(c, 0, 10) && InkedAt(c, 49, 10));
    EXPECT_FLOAT_EQ(c.CurrentX(), 500);
    // A box includes both corners; a filled box too.
    c.Box(100, 200, 300, 300, 0x0000FF);
    EXPECT_EQ(c.Point(100, 250), 0x0000FF);
    EXPECT_EQ(c.Point(300, 300), 0x0000FF);
    // The middle of the box stays white: without the filled option only the outline is drawn.
    EXPECT_EQ(c.Point(200, 250), 0xFFFFFF);
    c.Box(400, 200, 500, 300, 0x00FF00, BoxFill::Filled);
    EXPECT_EQ(c.Point(450, 250), 0x00FF00);
    EXPECT_EQ(c.Point(500, 300), 0x00FF00);
    // Column 51 is the first one past the right edge at column 50, so a box one pixel too wide
    // fails here.
    EXPECT_EQ(c.Point(510, 300), 0xFFFFFF);
    // A circle fills with the fill style; a transparent line style draws no outline.
    c.SetFillStyle(FillPattern::Solid);
    c.SetFillColor(0xFF0000);
    c.SetDrawStyle(LineStyle::Transparent);
    c.Circle(800, 250, 100, 0x000000);
    EXPECT_EQ(c.Point(800, 250), 0xFF0000);
    // The circle's top is at row 15, and this point is one row above it, where an outline or an
    // oversized fill could show.
    EXPECT_EQ(c.Point(800, 140), 0xFFFFFF);
    // A wide pen draws the dashed styles solid.
    c.SetDrawStyle(LineStyle::Dash);
    c.SetDrawWidth(3);
    c.Line(0, 500, 1000, 500);
    int inked = 0;
    // Each inked column adds 1, so the 90 columns from 5 to 94 give 90 only if the line has no
    // gap.
    for (int x = 5; x < 95; ++x) inked += InkedAt(c, x, 50);
    EXPECT_EQ(inked, 90);
    // An arc with negative angles closes to the centre as a pie and is filled.
    c.SetDrawWidth(1);
    c.SetDrawStyle(LineStyle::Solid);
    // A negative angle asks for a radius to that end of the arc. Zero cannot carry the sign, so a
    // tiny negative value stands for it. The solid fill style set earlier is still in force and
    // fills the pie.
    c.Circle(500, 800, 150, 0x000000, CircleShape{-0.0001, -std::numbers::pi / 2});
    EXPECT_EQ(c.Point(560, 760), 0xFF0000);  // upper right quarter
    // This point lies within the circle's radius but in the lower left quarter, so it would be
    // coloured if the whole circle were filled.
    EXPECT_EQ(c.Point(440, 840), 0xFFFFFF);
    c.PSet(50, 950, 0x00FFFF);
    EXPECT_EQ(c.Point(50, 950), 0x00FFFF);
    // Besides erasing to the background, Cls puts the current point back to zero.
    c.Cls();
    EXPECT_EQ(c.Point(50, 950), 0xFFFFFF);
    EXPECT_FLOAT_EQ(c.CurrentX(), 0);
}

TEST(CanvasScale, InsideSolidKeepsAWidePenInsideTheBox) {
    GuiApp gui;
    ImageCanvas c(QSize(60, 60));
    c.SetScaleMode(ScaleUnits::Pixels);
    c.SetDrawWidth(7);
    c.SetDrawStyle(LineStyle::InsideSolid);
    c.Box(10, 10, 50, 50);
    // The left band covers columns 10 to 16, all 7 pixels inward from the edge. A pen centred on
    // the edge would cover 7 to 13 and fail at both column 9 and column 16.
    EXPECT_TRUE(InkedAt(c, 10, 30) && InkedAt(c, 16, 30) && InkedAt(c, 50, 30));
    EXPECT_FALSE(InkedAt(c, 9, 30) || InkedAt(c, 17, 30) || InkedAt(c, 51, 30));
}

TEST(CanvasScale, ResizingKeepsThePictureAndRemeasuresUnitScales) {
    GuiApp gui;
    ImageCanvas c(QSize(40, 30), 0xFFFFFF);
    c.SetScaleMode(ScaleUnits::Pixels);
    c.PSet(5, 5, 0x000000);
    c.Resize(QSize(80, 60));
    EXPECT_FLOAT_EQ(c.ScaleWidth(), 80);
    EXPECT_EQ(c.Point(5, 5), 0x000000);
    // The area gained by growing is filled with the background colour.
    EXPECT_EQ(c.Point(70, 50), 0xFFFFFF);
    c.Scale(0, 0, 800, 600);
    c.Resize(QSize(160, 120));
    EXPECT_FLOAT_EQ(c.ScaleWidth(), 800);  // a user scale stretches over the new size
    // The same 800 units now span 160 pixels, so a unit is 0.2 pixel, where the previous size of
    // 80 made it 0.1.
    EXPECT_DOUBLE_EQ(c.PixelX(800), 160);
}

TEST(CanvasScale, StateGuardRestoresScaleAndObjects) {
    RecordingCanvas c;
    c.Scale(0, 0, 100, 100);
    c.SetDrawMode(RasterOp::XorPen);
    // Each value changed before the guard differs from what is set inside it, so a property that
    // is not restored shows up in the checks.
    Pen pen{PenType::Geometric, PenStyle::Dash, PenEndCap::Flat, PenJoin::Miter, 5, 0x0000FF};
    c.SelectPen(pen);
    {
        // The inner braces end the guard's life before the checks. Without them the state would
        // still be the changed one.
        CanvasState guard(c);
        c.SetScaleMode(ScaleUnits::Twips);
        c.SetDrawMode(RasterOp::CopyPen);
        c.SelectPen(Pen{});
        c.SelectBrush(Brush{BrushStyle::Hatched, HatchStyle::Cross, 0});
        c.IntersectClipRect(0, 0, 10, 10);
    }
    EXPECT_EQ(c.ScaleMode(), ScaleUnits::User);
    EXPECT_FLOAT_EQ(c.ScaleWidth(), 100);
    EXPECT_EQ(c.DrawMode(), RasterOp::XorPen);
    EXPECT_EQ(c.CurrentPen(), pen);
    // Brush and clip were not set before the guard, so restoring means going back to the default
    // brush and to no clip region at all.
    EXPECT_EQ(c.CurrentBrush(), Brush{});
    EXPECT_FALSE(c.GetClipRgn().has_value());
}

}  // namespace
