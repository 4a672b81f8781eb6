#include "editor/commands/operation_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/floor_switch.h"
#include "editor/commands/simple_commands.h"
#include "editor/input/canvas_entry.h"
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

}  // namespace
}  // namespace editor_testing
