/*
 * Runs pen changes and debug drawing against a RecordingCanvas and compares the calls it logs with
 * the expected text. PushPen and PopPen share a PenStack that remembers the pen selected before
 * the first push, so pops must pair with pushes to bring it back. The debug functions take a
 * switch and a plan canvas, plus a colour and a canvas pointer that DebugDrawPolygon may change
 * for its caller.
 */
#include "model/pen_stack.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <array>
#include <memory>

#include "platform/canvas_gdi.h"
#include "platform/canvas_recording.h"

namespace {

using model::PenStack;
using model::Point;
using platform::PS_DASH;
using platform::PS_ENDCAP_FLAT;
using platform::PS_SOLID;

TEST(PenStack, PushPushPopPopReturnsToTheSavedPen) {
    platform::RecordingCanvas dc;
    const platform::Pen saved = dc.CurrentPen();
    PenStack stack;
    EXPECT_TRUE(model::PushPen(stack, dc, PS_SOLID, 0x0000FF, 3));
    EXPECT_TRUE(model::PushPen(stack, dc, PS_DASH | PS_ENDCAP_FLAT, 0x00FF00, 5));
    model::PopPen(stack, dc);
    model::PopPen(stack, dc);
    // Two pushes and two pops give four selections: a pop selects the pen below again, and the
    // last pop, with none below, selects the saved one.
    EXPECT_EQ(dc.Text(),
              "SelectPen geometric solid round round 3 0x0000FF\n"
              "SelectPen geometric dash flat round 5 0x00FF00\n"
              "SelectPen geometric solid round round 3 0x0000FF\n"
              "SelectPen cosmetic solid 0x000000\n");
    EXPECT_EQ(dc.CurrentPen(), saved);
    EXPECT_EQ(stack.top, 0);
    for (const auto& pen : stack.pens) EXPECT_EQ(pen, platform::Pen{});  // every position cleared
    // A pop on the empty stack does nothing.
    dc.ClearLog();
    model::PopPen(stack, dc);
    EXPECT_EQ(dc.Text(), "");
}

TEST(PenStack, ASinglePushAndPopRestoreTheSavedPen) {
    platform::RecordingCanvas dc;
    platform::Pen before = platform::CreatePen(PS_DASH, 1, 0x123456);
    dc.SelectPen(before);
    PenStack stack;
    model::PushPen(stack, dc, PS_SOLID, 0, 2);
    EXPECT_EQ(stack.saved, before);
    model::PopPen(stack, dc);
    EXPECT_EQ(dc.CurrentPen(), before);
}

TEST(PenStack, ASeventhPushIsRefusedAndItsPopAbsorbed) {
    platform::RecordingCanvas dc;
    const platform::Pen saved = dc.CurrentPen();
    PenStack stack;
    // Push i uses width i, so the width of the current pen tells which push is in force.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(model::PushPen(stack, dc, PS_SOLID, i, i));
    dc.ClearLog();
    // The refused push is still counted, so the next pop uses up that count and leaves the pen
    // alone. A caller can pair pops with pushes without looking at the result.
    EXPECT_FALSE(model::PushPen(stack, dc, PS_SOLID, 7, 7));
    EXPECT_EQ(dc.Text(), "");  // the canvas keeps the sixth pen
    EXPECT_EQ(dc.CurrentPen().width, 6);
    model::PopPen(stack, dc);  // the refused push's pop
    EXPECT_EQ(dc.CurrentPen().width, 6);
    EXPECT_EQ(stack.top, 6);
    for (int i = 5; i >= 1; --i) {
        model::PopPen(stack, dc);
        EXPECT_EQ(dc.CurrentPen().width, i);
    }
    model::PopPen(stack, dc);
    EXPECT_EQ(dc.CurrentPen(), saved);
    EXPECT_EQ(stack.top, 0);
    EXPECT_EQ(stack.refused, 0);
}

TEST(DebugDrawing, DrawsNothingWithoutTheDebugSwitch) {
    platform::RecordingCanvas plan;
    model::DebugDrawing debug{false, &plan};
    // In this order the corners have a doubled area of -10000, which would invert the colour if
    // the switch were on.
    const std::array<Point, 3> triangle{{{0, 0}, {0, 100}, {100, 0}}};
    int32_t colour = 0x0000FF;
    platform::Canvas* canvas = nullptr;
    model::DebugDrawPolygon(debug, triangle, colour, canvas);
    model::DebugDrawLine(debug, 0, 0, 10, 10, colour, canvas);
    model::DebugDrawCircle(debug, 0, 0, colour, canvas);
    EXPECT_EQ(plan.Text(), "");
    EXPECT_EQ(colour, 0x0000FF);
    EXPECT_EQ(canvas, nullptr);
}

TEST(DebugDrawing, PolygonsOfNegativeAreaDrawInTheInvertedColour) {
    int argc = 1;
    char name[] = "pen_stack_test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    // Qt allows one application object per process, so one is made only when there is none. It
    // refers to argc and argv, which are declared before it and so outlive it.
    if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
    platform::RecordingCanvas plan;
    model::DebugDrawing debug{true, &plan};
    // Clockwise on the screen: a positive doubled area.
    const std::array<Point, 3> clockwise{{{0, 0}, {100, 0}, {100, 100}}};
    int32_t colour = 0x0000FF;
    platform::Canvas* canvas = nullptr;
    model::DebugDrawPolygon(debug, clockwise, colour, canvas);
    EXPECT_EQ(canvas, &plan);  // the plan canvas, handed back
    EXPECT_EQ(colour, 0x0000FF);
    // Vertex i gets the edge from the vertex before it, a circle on that earlier vertex and its
    // number at its own position. Vertex 0 starts from the last vertex, which closes the polygon.
    EXPECT_EQ(plan.Text(),
              "FillStyle 1\n"
              "Line (100,100) (0,0) 0x0000FF\n"
              "Circle (100,100) 50 0x0000FF\n"
              "CurrentX 0\n"
              "CurrentY 0\n"
              "Print \"0\"\n"
              "Line (0,0) (100,0) 0x0000FF\n"
              "Circle (0,0) 50 0x0000FF\n"
              "CurrentX 100\n"
              "CurrentY 0\n"
              "Print \"1\"\n"
              "Line (100,0) (100,100) 0x0000FF\n"
              "Circle (100,0) 50 0x0000FF\n"
              "CurrentX 100\n"
              "CurrentY 100\n"
              "Print \"2\"\n");
    // The same corners backwards give -10000, so 0x0000FF turns into its 24-bit complement. A
    // canvas pointer that is already set is drawn on; the plan canvas serves when it is null.
    const std::array<Point, 3> reversed{{{100, 100}, {100, 0}, {0, 0}}};
    platform::RecordingCanvas other;
    platform::Canvas* given = &other;
    model::DebugDrawPolygon(debug, reversed, colour, given);
    EXPECT_EQ(colour, 0xFFFF00);  // the caller's colour is inverted too
    EXPECT_EQ(other.Lines()[1], "Line (0,0) (100,100) 0xFFFF00");
    model::DebugDrawCircle(debug, 5, 6, 0x00FF00, given);
    EXPECT_EQ(other.Lines().back(), "Circle (5,6) 50 0x00FF00");
}

}  // namespace
