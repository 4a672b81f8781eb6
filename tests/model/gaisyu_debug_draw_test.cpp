/*
 * Draws a two-segment set onto recording canvases and compares the logged calls. Lines go to the
 * canvas the caller passes, start circles go to the plan canvas, and a null canvas is replaced by
 * the plan canvas.
 */
#include "model/outline/gaisyu_debug_draw.h"

#include <gtest/gtest.h>

#include "platform/canvas_recording.h"

namespace {

using namespace model;

GaisyuSet TwoSegments() {
    GaisyuSet set;
    InitGaisyu(set);
    AddGaisyuSegment(set, {0, 0}, {100, 0}, 1);
    AddGaisyuSegment(set, {100, 0}, {100, 50}, 1);
    return set;
}

TEST(GaisyuDebugDraw, LinesGoToTheCanvasAndStartCirclesToThePlanCanvasInverted) {
    platform::RecordingCanvas plan, other;
    const GaisyuSet set = TwoSegments();
    const DebugDrawing debug{true, &plan};

    platform::Canvas* canvas = &other;
    DebugDrawGaisyu(debug, set, 0x0000FF, canvas);
    EXPECT_EQ(other.Text(), "Line (0,0) (100,0) 0x0000FF\nLine (100,0) (100,50) 0x0000FF\n");
    // The circle colour is the line colour with all 24 bits flipped: 0xFFFFFF - 0x0000FF =
    // 0xFFFF00.
    EXPECT_EQ(plan.Text(), "Circle (0,0) 50 0xFFFF00\nCircle (100,0) 50 0xFFFF00\n");

    plan.ClearLog();
    canvas = nullptr;
    DebugDrawGaisyu(debug, set, 0x0000FF, canvas);
    EXPECT_EQ(canvas, &plan);  // the plan canvas, handed back
    // Two lines and two circles now land in one log.
    EXPECT_EQ(plan.Lines().size(), 4u);
}

TEST(GaisyuDebugDraw, NothingWithoutTheDebugSwitch) {
    platform::RecordingCanvas plan;
    platform::Canvas* canvas = nullptr;
    DebugDrawGaisyu(DebugDrawing{false, &plan}, TwoSegments(), 0x0000FF, canvas);
    EXPECT_EQ(plan.Text(), "");
    EXPECT_EQ(canvas, nullptr);
}

}  // namespace
