// The grid-origin mode: entering and leaving with the saved state, the marks of the base points, and
// the press that hands a point to the grid dialog.
#include "editor/input/grid_base_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "model/grid_pitch.h"
#include "planview/grid_base_marks.h"
#include "platform/canvas_recording.h"
#include "support/gui_app.h"

namespace {

using editor::EditorState;

// Keeps every point it is handed, so a call that should not have happened shows up as an extra
// entry.
class FakeGridDialog final : public editor::GridBaseDialog {
  public:
    void SetNewBase(int32_t x, int32_t y) override { points.push_back({x, y}); }
    std::vector<model::Point> points;
};

TEST(GridBaseMode, EnterAndCancelReturnToTheSavedStateAndStep) {
    editor_testing::EditorFixture f;
    editor::Editor& e = f.editor;
    e.CurState = EditorState::StateRoomBox;
    e.CurStep = 0;
    editor::GridBaseModeStart(e);
    EXPECT_EQ(e.CurState, EditorState::StateGridBase);
    EXPECT_TRUE(e.GridBase.MarkOn);
    // Moves the step away from the saved 0; otherwise the step check after the cancel would pass
    // even if nothing were restored.
    editor::CmdInputGridBase(e, 0);
    EXPECT_EQ(e.CurStep, 1);
    // If this second start saved again, the cancel below would return to StateGridBase with step
    // 1.
    editor::GridBaseModeStart(e);  // already on: the first saved state stays
    editor::GridBaseModeCancel(e);
    EXPECT_EQ(e.CurState, EditorState::StateRoomBox);
    EXPECT_EQ(e.CurStep, 0);
    EXPECT_FALSE(e.GridBase.MarkOn);
    // Leaving a mode that is not on must not even redraw, so the redraw count is compared around
    // both calls.
    const int redraws = f.view.redraws;
    editor::GridBaseModeCancel(e);  // off: nothing
    editor::GridBaseModeEnd(e);
    EXPECT_EQ(f.view.redraws, redraws);

    // A second round with a step other than 0, left through GridBaseModeEnd, which restores state
    // and step just as the cancel does.
    e.CurState = EditorState::StateRoomPolygon;
    e.CurStep = 3;
    editor::GridBaseModeStart(e);
    editor::CmdChangeGridBase(e, 2);
    EXPECT_EQ(e.CurStep, 2);
    EXPECT_EQ(e.GridBase.Type, 2);
    editor::GridBaseModeEnd(e);
    EXPECT_EQ(e.CurState, EditorState::StateRoomPolygon);
    EXPECT_EQ(e.CurStep, 3);
}

// Unlike GridBaseModeCancel, which would bring step 3 back, this way out leaves the step idle.
TEST(GridBaseMode, CancelGridBaseRestoresTheStateButNotTheStep) {
    editor_testing::EditorFixture f;
    editor::Editor& e = f.editor;
    e.CurState = EditorState::StateRoomPolygon;
    e.CurStep = 3;
    editor::GridBaseModeStart(e);
    editor::CmdInputGridBase(e, 0);
    e.FirstPoint = {910, 1820};
    // Emptied here so that the circle found below can only come from CancelGridBase, which draws
    // it at FirstPoint.
    f.view.canvas.ClearLog();
    editor::CancelGridBase(e);
    EXPECT_EQ(e.CurState, EditorState::StateRoomPolygon);
    EXPECT_EQ(e.CurStep, editor::StepIdle);  // the command change ends the input
    EXPECT_FALSE(e.GridBase.MarkOn);
    const auto lines = f.view.canvas.Lines();
    // rfind with position 0 tests for a prefix, so the circle's radius and colour are left open.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("Circle (910,1820)", 0) == 0; }),
              lines.end());
}

// Of the three presses only the last may reach the dialog: the first has no dialog to go to and
// the second is the right button. The point handed over is FirstPoint, not the press position
// (7,7), and held modifier keys do not stop it.
TEST(GridBaseMode, LeftPressHandsTheLastSnappedPointToTheDialog) {
    editor_testing::EditorFixture f;
    editor::Editor& e = f.editor;
    editor::GridBaseModeStart(e);
    e.FirstPoint = {455, -910};
    editor::GridBasePress(e, {editor::MouseButton::Left, {}, 1.4f, 2.6f});  // no dialog yet: nothing
    FakeGridDialog dialog;
    e.GridBase.dialog = &dialog;
    editor::GridBasePress(e, {editor::MouseButton::Right, {}, 0, 0});
    editor::GridBasePress(e, {editor::MouseButton::Left, {editor::KeyModifiers{true, true, false}}, 7, 7});
    EXPECT_EQ(dialog.points, std::vector<model::Point>{(model::Point{455, -910})});
}

TEST(GridBaseMode, MarksNumberTheBasePointsAndColourThemByTheGrid) {
    struct Case {
        float scaleWidth;  // of the 800-pixel canvas: zoom 27 or 4
        std::string originCircle;
    };
    // The circle keeps a radius of 5 pixels at any zoom: 5 × 27 = 135 plan units, and 5 × 4 = 20.
    // Colours are logged blue first, so 0xFF0000 is blue.
    for (const Case& c :
         {Case{800 * 27.0f, "Circle (0,0) 135 0xFF0000"}, Case{800 * 4.0f, "Circle (0,0) 20 0xFF0000"}}) {
        testing_support::GuiApp app;
        platform::RecordingCanvas canvas(QSize(800, 600));
        // The height is 600/800 of the width, which keeps the scale equal in both directions.
        canvas.Scale(0, 0, c.scaleWidth, c.scaleWidth * 0.75f);
        model::GridState grid;
        model::GridRecord t;
        t.BaseSize = 910;
        t.DivCount = 1;
        t.Divisors = {2, 0};
        t.OriginCount = 3;
        t.Origins = {{0, 0}, {455, 910}, {100, 0}};
        grid.GridTypes = {t};
        grid.GridModule = 910;
        // Pitch and step are set by hand, 910 / 2 = 455. Point (455,910) is then one step by two
        // and on the grid, while (100,0) falls between steps.
        grid.SnapStep = 455;
        planview::DrawCurGridBaseMark(canvas, grid, 0, true, {50, 60});
        std::vector<std::string> marks;
        for (const std::string& l : canvas.Lines())
            if (l.rfind("Circle", 0) == 0 || l.rfind("Print", 0) == 0) marks.push_back(l);
        // Each of the three base points gives a circle and a text, and the point (50,60) passed in
        // adds one last mark: 3 × 2 + 1 = 7.
        ASSERT_EQ(marks.size(), 7u);
        EXPECT_EQ(marks[0], c.originCircle);
        EXPECT_NE(marks[1].find("原点"), std::string::npos);
        EXPECT_NE(marks[2].find("(455,910)"), std::string::npos);
        EXPECT_NE(marks[2].find("0xFF0000"), std::string::npos);  // on the grid: blue
        EXPECT_NE(marks[3].find("1"), std::string::npos);
        EXPECT_NE(marks[4].find("0x404040"), std::string::npos);  // off the grid: dark grey
        EXPECT_NE(marks[5].find("2"), std::string::npos);
        EXPECT_NE(marks[6].find("(50,60)"), std::string::npos);
        EXPECT_NE(marks[6].find("0xFFFF00"), std::string::npos);
        // Read after the call, so this is the mode that whatever draws next on the canvas will
        // meet.
        EXPECT_EQ(canvas.DrawMode(), platform::RasterOp::XorPen);
    }
}

}  // namespace
