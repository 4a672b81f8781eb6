// The recording canvas logs each call as it was made, one line a call.
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <array>
#include <memory>

#include "platform/canvas_gdi.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_state.h"
#include "support/gui_app.h"

namespace {

using namespace platform;

using testing_support::GuiApp;

// A plan point as the model keeps it: any type with x and y serves the polyline calls.
struct PlanPoint {
    int32_t x;
    int32_t y;
};

// Both tests share this one call sequence. Each canvas call gives one line of the expected text,
// in the same order, so a call added, removed or moved here needs the same change there.
void DrawSomething(Canvas& c) {
    c.Scale(0, 0, 21600, 16200);
    c.SetDrawMode(RasterOp::XorPen);
    c.SetDrawWidth(2);
    c.SetDrawStyle(LineStyle::Dot);
    c.Line(0, 54, 1000, 54, 0x00FF00);
    // The start is the current point left by the line before, (1000,54). The log writes a dash for
    // it instead of the coordinates.
    c.LineFromCurrent(1000, 1054);
    // One fractional coordinate among whole ones pins the number format: 30.5 keeps its fraction
    // and 40 is logged with no decimal point.
    c.Box(10, 20, 30.5, 40, 0xFF0000, BoxFill::Filled);
    // With no colour given, the log line has none either and goes straight on to the two angles
    // and the aspect.
    c.Circle(100, 100, 50, std::nullopt, CircleShape{0.5, -1.5, 2});
    c.SetFont(CanvasFont{"ＭＳ 明朝", 10.5f, true});
    c.SetCurrentX(5);
    c.Print("寸法", PrintEnd::Stay);
    c.SelectPen(
        ExtCreatePen(PS_DASH | PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 4, CreateSolidBrush(0x0000FF)));
    c.SelectBrush(CreateHatchBrush(HS_BDIAGONAL, 0x00FFFF));
    c.SetMiterLimit(2);
    std::array<PlanPoint, 3> points{{{0, 0}, {10, 0}, {10, 10}}};
    c.BeginPath();
    c.Polyline(points);
    c.CloseFigure();
    c.EndPath();
    c.StrokeAndFillPath();
    c.Arc(0, 0, 20, 20, 20, 10, 0, 10);
    // Height and weight are left at their defaults, which the log shows as -12 and 400.
    DeviceFont font;
    font.face = "@ＭＳ ゴシック";
    // Escapement is in tenths of a degree, counter-clockwise, so -900 runs the text downwards.
    font.escapement = -900;
    c.SelectFont(font);
    // The flags are logged as their combined number: 6 for centre plus 24 for baseline gives 30.
    c.SetTextAlign(TA_CENTER | TA_BASELINE);
    c.TextOut(40, 50, "縦書き");
    // The guard logs SaveState here and RestoreState when the function returns, so RestoreState
    // follows Refresh as the last line.
    CanvasState guard(c);
    c.IntersectClipRect(0, 0, 100, 50);
    c.Refresh();
}

TEST(CanvasRecording, LogsEachCallAsItWasMade) {
    GuiApp gui;
    RecordingCanvas c;
    DrawSomething(c);
    EXPECT_EQ(c.Text(),
              "Scale 0 0 21600 16200\n"
              "DrawMode 7\n"
              "DrawWidth 2\n"
              "DrawStyle 2\n"
              "Line (0,54) (1000,54) 0x00FF00\n"
              "Line - (1000,1054)\n"
              "Line (10,20) (30.5,40) 0xFF0000 BF\n"
              "Circle (100,100) 50 0.5 -1.5 aspect 2\n"
              "Font \"ＭＳ 明朝\" 10.5 bold\n"
              "CurrentX 5\n"
              "Print \"寸法\" ;\n"
              "SelectPen geometric dash flat miter 4 0x0000FF\n"
              "SelectBrush hatched bdiagonal 0x00FFFF\n"
              "SetMiterLimit 2\n"
              "BeginPath\n"
              "Polyline (0,0) (10,0) (10,10)\n"
              "CloseFigure\n"
              "EndPath\n"
              "StrokeAndFillPath\n"
              "Arc (0,0) (20,20) (20,10) (0,10)\n"
              "SelectFont \"@ＭＳ ゴシック\" -12 -900 400\n"
              "SetTextAlign 30\n"
              "TextOut (40,50) \"縦書き\"\n"
              "SaveState\n"
              "IntersectClipRect (0,0) (100,50)\n"
              "Refresh\n"
              "RestoreState\n");
}

TEST(CanvasRecording, AnyCanvasLogsWhenALogIsAttachedAndDrawsTheSame) {
    GuiApp gui;
    CanvasLog log;
    // The log is declared before the canvas that holds its address, so it is destroyed after it.
    ImageCanvas image(QSize(200, 150), 0xFFFFFF, 96.0, &log);
    ImageCanvas plain(QSize(200, 150));
    DrawSomething(image);
    DrawSomething(plain);
    RecordingCanvas recording(QSize(200, 150));
    DrawSomething(recording);
    EXPECT_EQ(log.Text(), recording.Text());
    EXPECT_EQ(image.Image(), plain.Image());
    // Queries answer as on the device and write nothing.
    recording.ClearLog();
    EXPECT_GT(recording.TextHeight("寸法"), 0);
    EXPECT_GT(recording.GetTextExtent("寸法").width(), 0);
    EXPECT_TRUE(recording.Lines().empty());
}

}  // namespace
