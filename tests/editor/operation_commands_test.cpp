#include "editor/commands/operation_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/floor_switch.h"
#include "editor/commands/simple_commands.h"
#include "editor/input/canvas_entry.h"
#include "editor/plugins.h"
#include "editor/services/stairs_builds.h"
#include "editor_fixture.h"

namespace editor_testing {
namespace {

using enum editor::EditorState;
using Log = std::vector<std::string>;

// One object serves the line, the rectangle and the polyline: it is asked to cancel and restarted with
// each mode, and redraws its echo after every redraw.
TEST(OperationCommands, CommandsOfOneClassReuseItsObject) {
    EditorFixture f;
    editor::CmdInputLine(f.editor);
    editor::CmdInputRect(f.editor);
    editor::CmdInputLineC(f.editor);
    EXPECT_EQ(f.operations.log,
              (Log{"Line#1 InitCommand 0", "Line#1 Redraw", "Line#1 CancelCommand", "Line#1 InitCommand 1",
                   "Line#1 Redraw", "Line#1 CancelCommand", "Line#1 InitCommand 2", "Line#1 Redraw"}));
    EXPECT_EQ(f.operations.made, 1);
    EXPECT_EQ(f.editor.CurState, StateOperation);
    EXPECT_EQ(f.view.log,
              (Log{"ResetPalette kLine", "DrawZumen", "DrawZumen", "ResetPalette kLineC", "DrawZumen"}));
}

TEST(OperationCommands, AnotherClassReplacesTheObject) {
    EditorFixture f;
    editor::CmdInputLine(f.editor);
    f.operations.log.clear();
    editor::CmdInputSunpou(f.editor);
    EXPECT_EQ(f.operations.log,
              (Log{"Line#1 CancelCommand", "Line#1 released", "Sunpou#2 InitCommand 0", "Sunpou#2 Redraw"}));
    ASSERT_NE(f.editor.CurOperation, nullptr);
    EXPECT_EQ(f.editor.CurOperation->Class(), editor::OperationClass::OpSunpouClass);
}

TEST(OperationCommands, AnyOtherCommandCancelsAndReleasesTheObject) {
    EditorFixture f;
    editor::CmdInputLine(f.editor);
    f.operations.log.clear();
    editor::cmdSelect(f.editor);
    EXPECT_EQ(f.operations.log, (Log{"Line#1 CancelCommand", "Line#1 released"}));
    EXPECT_EQ(f.editor.CurOperation, nullptr);
    EXPECT_EQ(f.editor.CurState, StateSelect);
}

// A floor switch aborts the input but keeps the object; the next redraw reaches it.
TEST(OperationCommands, CancellingIntoTheSameStateKeepsTheObject) {
    EditorFixture f;
    editor::CmdInputLine(f.editor);
    f.operations.log.clear();
    editor::CmdChangeKai(f.editor, model::kFloor2);
    EXPECT_EQ(f.operations.log, (Log{"Line#1 CancelCommand", "Line#1 Redraw"}));
    EXPECT_EQ(f.editor.CurState, StateOperation);
}

TEST(OperationCommands, WallThicknessMarksStartWithoutAModeAndKeepTheBackground) {
    EditorFixture f;
    f.editor.CurState = StateHojyoInput;
    f.editor.ClearOnRedraw = false;
    editor::CmdKabeatu(f.editor);
    EXPECT_EQ(f.operations.log, (Log{"Kabeatu#1 InitCommand", "Kabeatu#1 Redraw"}));
    EXPECT_FALSE(f.editor.ClearOnRedraw);
    EXPECT_EQ(f.view.log.front(), "ResetPalette kKabeatu");

    editor::CmdInputSunpou(f.editor);
    EXPECT_TRUE(f.editor.ClearOnRedraw);
}

TEST(OperationCommands, StairsDockTheirPatternPaletteAndPressSnapStepTwo) {
    EditorFixture f;
    f.editor.CurState = StatePointMove;  // which has no palette to close
    editor::CmdInputKaidanPattern(f.editor);
    EXPECT_EQ(f.windows.log.lines,
              (Log{"PatternSelectForm Hide", "PatternSelectForm Dock", "PatternSelectForm Show"}));
    EXPECT_EQ(f.view.log, (Log{"ResetPalette kInputKaidan", "SelectSnapButton 2", "DrawZumen"}));
    EXPECT_EQ(f.operations.log, (Log{"Kaidan#1 InitCommand 0", "Kaidan#1 Redraw"}));
}

// Presses and moves go to the object with the event as it came, after the hint and unless an area
// zoom waits; releases never do.
TEST(OperationCommands, CanvasEventsReachTheObject) {
    EditorFixture f;
    editor::CmdInputLine(f.editor);
    f.operations.log.clear();
    const editor::PointerEvent press{
        editor::MouseButton::Left, {.shift = true, .alt = true}, 100.5f, -20.25f};
    editor::mainCanvas_MouseDown(f.editor, press);
    editor::mainCanvas_MouseMove(f.editor, {editor::MouseButton::None, {.ctrl = true}, 7, 8});
    editor::mainCanvas_MouseUp(f.editor, press);
    f.editor.AreaZoomStep = 1;
    editor::mainCanvas_MouseDown(f.editor, press);
    editor::mainCanvas_MouseMove(f.editor, press);
    EXPECT_EQ(f.operations.log,
              (Log{"Line#1 MouseDown 1 5 100.500000 -20.250000", "Line#1 MouseMove 0 2 7.000000 8.000000"}));
    EXPECT_EQ(f.view.Status(editor::StatusPanel::ZoomHint),
              "ズーム：２点を指定するとそれを対角とした範囲を拡大表示します");
}

TEST(OperationCommands, ADoubleClickReachesOnlyAStairsObject) {
    EditorFixture f;
    editor::CmdInputLine(f.editor);
    editor::mainCanvas_DblClick(f.editor);
    editor::CmdInputKaidanPattern(f.editor);
    f.operations.log.clear();
    editor::mainCanvas_DblClick(f.editor);
    EXPECT_EQ(f.operations.log, (Log{"Kaidan#2 DoubleClick"}));
}

// A redraw held back by a batch draws nothing, so the object is not asked either.
TEST(OperationCommands, AHeldRedrawDoesNotReachTheObject) {
    EditorFixture f;
    editor::CmdInputLine(f.editor);
    f.operations.log.clear();
    {
        editor::HeldRedraw held(f.view);
        editor::DrawZumen(f.editor);
    }
    EXPECT_EQ(f.operations.log, (Log{}));
}

// In StateOperation the walking line is the stairs object's: the palette's build only ends the
// editor's rubber band.
TEST(PatternEnd, EndsTheRubberBandAndBuildsNothingHere) {
    EditorFixture f;
    editor::CmdInputKaidanPattern(f.editor);
    f.view.overlay.LineShape.resize(3);
    f.view.overlay.LineShape[0].Visible = true;
    f.editor.CurStep = 3;
    f.view.log.clear();
    editor::PatternEnd(f.editor, true, 910, false);
    EXPECT_EQ(f.view.overlay.LineShape.size(), 1u);
    EXPECT_FALSE(f.view.overlay.LineShape[0].Visible);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    EXPECT_EQ(f.view.log, (Log{}));
}

struct RecordedStairsBuilds final : editor::StairsBuilds {
    bool MakeKaidanAlongLine(editor::Editor&, std::span<const model::Point> line, bool onLeft, int16_t width,
                             bool alongWall) override {
        points.assign(line.begin(), line.end());
        left = onLeft;
        built = width;
        wall = alongWall;
        return answer;
    }
    std::vector<model::Point> points;
    bool left = false;
    int16_t built = 0;
    bool wall = false;
    bool answer = true;
};

TEST(PatternEnd, BuildsTheStairsAlongTheHeldPointsTakesAnUndoPointAndRedraws) {
    EditorFixture f;
    RecordedStairsBuilds builds;
    editor::Plugins plugins;
    plugins.Lend<editor::StairsBuilds>(&builds);
    f.editor.plugins = &plugins;
    f.editor.InputPoints = {{0, 0}, {3000, 0}, {3000, 2000}, {7, 7}};
    f.editor.CurStep = 3;
    f.view.log.clear();
    editor::PatternEnd(f.editor, true, 850, true);
    EXPECT_EQ(builds.points, (std::vector<model::Point>{{0, 0}, {3000, 0}, {3000, 2000}}));
    EXPECT_TRUE(builds.left);
    EXPECT_EQ(builds.built, 850);
    EXPECT_TRUE(builds.wall);
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
}

TEST(PatternEnd, OnePointOrNothingBuiltTakesNoUndoPoint) {
    EditorFixture f;
    RecordedStairsBuilds builds;
    editor::Plugins plugins;
    plugins.Lend<editor::StairsBuilds>(&builds);
    f.editor.plugins = &plugins;
    f.editor.InputPoints = {{0, 0}, {3000, 0}};
    f.editor.CurStep = 1;
    editor::PatternEnd(f.editor, false, 910, false);
    EXPECT_TRUE(builds.points.empty());
    builds.answer = false;
    f.editor.CurStep = 2;
    editor::PatternEnd(f.editor, false, 910, false);
    EXPECT_EQ(builds.points.size(), 2u);
    EXPECT_EQ(f.view.undoPoints, 0);
}

}  // namespace
}  // namespace editor_testing
