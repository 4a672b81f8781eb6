// The presses and commands of the auxiliary lines on the fake view: picking and the selection
// rectangle, two-point input, parallel lines at the palette's distance, the state commands with their
// locked snap toggle, the lines along the rooms, and an end handle dropped on the other end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editor/commands/simple_commands.h"
#include "editor/handles/handle_drag.h"
#include "editor/pointer_fixture.h"
#include "editor/services/auxiliary_snapping.h"
#include "elements/annotations/hojyo_commands.h"
#include "elements/annotations/hojyo_run.h"
#include "elements/annotations/plugged_annotations.h"
#include "model/records/hojyo_line_ops.h"

namespace {

using editor::MouseButton;
using editor_testing::PointerFixture;
using enum editor::EditorState;

// The hojyo service is available only once the annotations are plugged in, so it is copied to the
// editor after that. CurKai matches the floor on which Line() enters its lines; on another floor
// the presses would be looking at different lines.
struct HojyoFixture : PointerFixture {
    HojyoFixture() {
        annotations_testing::PlugAnnotations(plugins, windows);
        editor.services.hojyo = plugins.Services().hojyo;
        editor.CurKai = model::kFloor1;
    }
    // Enters a line straight into the table, past the presses. In a fresh fixture the indices
    // count from 0 in the order of the calls, which the tests rely on when they name a line by
    // number.
    model::HojyoLineIndex Line(model::Point a, model::Point b, int16_t type = model::LineTypeHojyo) {
        return model::AddHojyoLine(plan.hojyo, a, b, model::kFloor1, type).value();
    }
    void PressWith(float x, float y, MouseButton button, editor::KeyModifiers keys) {
        editor::mainCanvas_MouseDown(editor, At(x, y, button, keys));
    }
    // The selected lines' index numbers.
    std::set<int16_t> Selected() const {
        // The selection is a chain through the line records, from HojyoHead along NextSelected to
        // kNoHojyoLine. Collecting it in a set loses the order, so the tests compare which lines
        // are selected and not in which sequence.
        std::set<int16_t> out;
        for (model::HojyoLineIndex at = plan.hojyo.HojyoHead; at != model::kNoHojyoLine;
             at = model::HojyoLineAt(plan.hojyo, at).NextSelected)
            out.insert(at.value());
        return out;
    }
    annotations::RecordingHojyoPalette& Hojyo() { return annotations_testing::HojyoOf(windows); }
    // Checks the table's own consistency after presses that relink or free lines. The message is
    // asked for only on failure, since a good status has no error to read.
    void ExpectSound() {
        const platform::Status s = model::CheckHojyoTable(plan.hojyo);
        EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().message);
    }
};

// Line 0 runs along y = 0, line 1 along y = 500; the view's zoom (27) picks within 270.
TEST(HojyoSelectPress, PlainCtrlRepeatAndEmptyPresses) {
    struct Case {
        std::string name;
        std::set<int16_t> before;
        model::Point press;
        bool ctrl;
        std::set<int16_t> after;
        int16_t step;
    };
    const std::vector<Case> cases{
        {"plain press on a line selects it alone", {1}, {500, 20}, false, {0}, 0},
        {"ctrl adds the line", {1}, {500, 20}, true, {0, 1}, 0},
        {"a plain press on a selected line keeps the selection", {0, 1}, {500, 480}, false, {0, 1}, 0},
        {"an empty press clears and opens a rectangle", {0, 1}, {500, 2000}, false, {}, 1},
        {"an empty press with ctrl keeps the selection", {0}, {500, 2000}, true, {0}, 1},
        {"a press beyond the line's ends picks nothing", {}, {1100, 0}, false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HojyoFixture f;
        f.Line({0, 0}, {1000, 0});
        f.Line({0, 500}, {1000, 500});
        f.Enter(StateHojyoSelect);
        // Selected after entering the state, so that a state change cannot clear the selection the
        // case starts from.
        for (int16_t s : c.before) model::SelectHojyoLine(f.plan.hojyo, model::HojyoLineIndex{s});
        f.PressWith(static_cast<float>(c.press.x), static_cast<float>(c.press.y), MouseButton::Left,
                    {.ctrl = c.ctrl});
        EXPECT_EQ(f.Selected(), c.after);
        EXPECT_EQ(f.editor.CurStep, c.step);
        f.ExpectSound();
    }
}

TEST(HojyoSelectPress, TheRectangleAddsTheLinesWhollyInsideAndTheRightButtonOpensTheMenu) {
    HojyoFixture f;
    f.Line({0, 0}, {1000, 0});
    f.Line({0, 500}, {3000, 500});
    f.Enter(StateHojyoSelect);
    f.Click(-100, -100);
    ASSERT_EQ(f.editor.CurStep, 1);
    f.Move(2000, 1000);
    f.Click(2000, 1000);
    EXPECT_EQ(f.Selected(), (std::set<int16_t>{0}));
    EXPECT_EQ(f.editor.CurStep, 0);
    f.Press(10, 10, MouseButton::Right);
    EXPECT_NE(std::find(f.view.log.begin(), f.view.log.end(), "ShowPopupMenu mnuPopupHojyoEdit"),
              f.view.log.end());
    EXPECT_EQ(f.Selected(), (std::set<int16_t>{0}));
}

TEST(HojyoInputPress, TwoPressesMakeALineOfThePalettesTypeAndARightPressMakesNone) {
    HojyoFixture f;
    f.Hojyo().lineType = model::LineTypeTouri;
    f.Enter(StateHojyoInput);
    f.Click(0, 0);
    ASSERT_EQ(f.editor.CurStep, 1);
    EXPECT_EQ(f.Overlay().LineShape[0].BorderStyle, platform::LineStyle::DashDot);
    // The second point is 10 off the vertical and is stored with x = 0, so the axis comes out
    // straight.
    f.Click(10, 1820);
    ASSERT_EQ(f.plan.hojyo.HojyoLineCount, 1);
    const model::HojyoLineRecord& r = model::HojyoLineAt(f.plan.hojyo, model::HojyoLineIndex{0});
    EXPECT_EQ((model::Point{r.X2, r.Y2}), (model::Point{0, 1820}));
    EXPECT_EQ(r.Label, "1");
    EXPECT_EQ(f.editor.CurStep, 0);

    f.Click(0, 0);
    f.Move(910, 0);
    // The right press drops the first point. The next click therefore starts a new line, and the
    // one after it ends that line where it began, which adds nothing: the count stays at 1.
    f.Press(910, 0, MouseButton::Right);
    f.Click(0, 0);
    f.Click(0, 0);  // the end where it started
    EXPECT_EQ(f.plan.hojyo.HojyoLineCount, 1);
}

// The press near the line picks it as the reference, and the pointer at y = 5000 only tells the
// side. The distance is 910, and each new line becomes the reference for the next press, which
// gives 910, 1820 and 2730. Only the newest is selected at the end, until the right press clears
// it and returns to step 0.
TEST(HojyoOffsetPress, RepeatedPressesLayParallelLinesFromTheLastOne) {
    HojyoFixture f;
    f.Line({0, 0}, {1000, 0});
    f.Enter(StateHojyoOffset);
    f.Click(500, 10);
    ASSERT_EQ(f.editor.CurStep, 1);
    const std::vector<std::string>& calls = f.windows.log.lines;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "HojyoForm NextOffset"), calls.end());
    for (int i = 0; i < 3; ++i) {
        f.Move(500, 5000.0f + i);
        f.Press(500, 5000.0f + i);
    }
    ASSERT_EQ(f.plan.hojyo.HojyoLineCount, 4);
    for (int16_t i = 1; i <= 3; ++i) {
        const model::HojyoLineRecord& r = model::HojyoLineAt(f.plan.hojyo, model::HojyoLineIndex{i});
        EXPECT_EQ(r.Y1, 910 * i);
        EXPECT_EQ(r.Y2, 910 * i);
        EXPECT_EQ(r.TypeOrNextFree, model::LineTypeHojyo);
    }
    EXPECT_EQ(f.Selected(), (std::set<int16_t>{3}));
    f.Press(500, 0, MouseButton::Right);
    EXPECT_EQ(f.editor.CurStep, 0);
    EXPECT_TRUE(f.Selected().empty());
    f.ExpectSound();
}

// Entering the input state turns the auxiliary snap on and disables its toggle, and the change to
// the offset state keeps it disabled. Only the general select command gives the toggle back.
TEST(HojyoCommands, TheToolbarKeySwitchesThePaletteAndTheSnapStaysLockedUntilSelect) {
    HojyoFixture f;
    annotations::CmdHojyoSelect(f.editor);
    EXPECT_TRUE(f.Hojyo().ToolPressed("select"));
    EXPECT_EQ(f.editor.CurState, StateHojyoSelect);
    annotations::CmdHojyoInput2(f.editor);
    EXPECT_TRUE(f.Hojyo().ToolPressed("point2"));
    EXPECT_EQ(f.editor.CurState, StateHojyoInput);
    EXPECT_FALSE(f.editor.ClearOnRedraw);
    EXPECT_TRUE(f.editor.services.hojyo->SnapOn());
    EXPECT_FALSE(f.view.snapToggleEnabled);
    EXPECT_TRUE(f.Hojyo().IsVisible());
    annotations::CmdHojyoOffset(f.editor);
    EXPECT_TRUE(f.Hojyo().ToolPressed("para"));
    EXPECT_FALSE(f.view.snapToggleEnabled);
    editor::cmdSelect(f.editor);
    EXPECT_TRUE(f.view.snapToggleEnabled);
}

TEST(HojyoCommands, LeavingTheStatesClearsTheSelection) {
    HojyoFixture f;
    annotations::CmdHojyoSelect(f.editor);
    // The line is selected while the state is already active, so the clearing seen below comes
    // from leaving it.
    model::SelectHojyoLine(f.plan.hojyo, f.Line({0, 0}, {0, 900}));
    editor::cmdSelect(f.editor);
    EXPECT_TRUE(f.Selected().empty());
    f.ExpectSound();
}

// The room has four corners and gets one line along each side. The command is no state of its own:
// the input state and its locked toggle stay, and the key, pressed here by hand as a toolbar click
// would leave it, is released.
TEST(HojyoCommands, AutoLaysFourOrdinaryLinesAroundOneRoomAndKeepsTheState) {
    HojyoFixture f;
    f.Add(model::LayerRoom1, model::KindRoom, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
    annotations::CmdHojyoInput2(f.editor);
    f.Hojyo().SetToolPressed("auto", true);
    annotations::CmdHojyoAuto(f.editor);
    EXPECT_EQ(f.plan.hojyo.HojyoLineCount, 4);
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(model::HojyoLineAt(f.plan.hojyo, model::HojyoLineIndex{i}).TypeOrNextFree, 1);
    EXPECT_EQ(f.editor.CurState, StateHojyoInput);
    EXPECT_FALSE(f.Hojyo().ToolPressed("auto"));
    EXPECT_FALSE(f.view.snapToggleEnabled);
}

// The drag is imitated by setting what it would have left behind: the handle, the dragged line and
// the moved end. With Y2 at 0 both ends are at (0, 0), and the release has to free the record and
// also take it out of the selection chain, or the chain would lead to a freed line.
TEST(HojyoHandles, AnEndDroppedOnTheOtherEndFreesTheLine) {
    HojyoFixture f;
    const model::HojyoLineIndex line = f.Line({0, 0}, {0, 910});
    f.Enter(StateHojyoSelect);
    f.Click(10, 400);
    ASSERT_EQ(f.Selected(), (std::set<int16_t>{line.value()}));
    model::HojyoLineRecord& r = model::HojyoLineAt(f.plan.hojyo, line);
    f.editor.DragHandle = 1;
    f.plugins.Keep<annotations::HojyoRun>().DraggedLine = line;
    r.Y2 = 0;
    editor::MarkObj_MouseUp(f.editor, 1, PointerFixture::At(0, 0, MouseButton::Left));
    EXPECT_EQ(r.Floor, model::kHojyoFloorFree);
    EXPECT_TRUE(f.Selected().empty());
    f.ExpectSound();
}

// The first element lies on y = 2x, so x = 455 gives y = 910. On the flat one the pointer's y of
// 999 is ignored and the line's own 100 is kept, although that is no multiple of 455. With the
// snap on, the auxiliary line at x = 455 crosses y = 2x at (455, 910).
TEST(HojyoSnapForOffset, OnTheLineThroughTheElementsFirstTwoPoints) {
    HojyoFixture f;
    const model::ElementIndex e = f.Add(model::LayerRoom1, model::KindLine, {{0, 0}, {910, 1820}});
    f.editor.services.hojyo->SetSnapOn(false);
    EXPECT_EQ(annotations::SnapForHojyoOffset(f.editor, e, 300, 1000),
              (std::optional<model::Point>{{455, 910}}));
    const model::ElementIndex flat = f.Add(model::LayerRoom1, model::KindLine, {{0, 100}, {910, 100}});
    EXPECT_EQ(annotations::SnapForHojyoOffset(f.editor, flat, 500, 999),
              (std::optional<model::Point>{{455, 100}}));
    // With the auxiliary-line snap, the crossing of the element's line with an auxiliary line.
    f.editor.services.hojyo->SetSnapOn(true);
    f.Line({455, -5000}, {455, 5000});
    EXPECT_EQ(annotations::SnapForHojyoOffset(f.editor, e, 460, 900),
              (std::optional<model::Point>{{455, 910}}));
    // Only one line is added by this test itself; the second one counted comes from the snapping
    // calls, and the table still has to be consistent with it.
    EXPECT_EQ(f.plan.hojyo.HojyoLineCount, 2);
    f.ExpectSound();
}

}  // namespace
