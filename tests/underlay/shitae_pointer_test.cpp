/*
 * Feeds clicks and moves to the editor's picture area and checks what they leave behind: mode,
 * step, picked points, guide shapes, ribbon buttons and logged calls. Each test builds its own
 * fixture; those that need a mode get the picture and the pressed button from OpenTool before the
 * first gesture. Step 0 waits for a first point and step 1 for the second, so most expectations
 * follow a line from one step to the other, or show which press drops it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shitae_fixture.h"
#include "underlay/shitae_texts.h"

namespace underlay_testing {
namespace {

using editor::MouseButton;
using underlay::ButtonBasePoint;
using underlay::ButtonCorrect;
using underlay::ButtonResize;
using underlay::ButtonRotate;
using underlay::ModeBasePoint;
using underlay::ModeNone;
using underlay::ModeResize;
using underlay::ModeRotate;

// One gesture of a script: a click (move then press) at a point, or a move alone.
struct Gesture {
    enum Kind { Click, Move } kind;
    float x, y;
    MouseButton button = MouseButton::Left;
};

// Gestures run strictly in order, since each depends on the step the one before left. The button
// counts for a Click only; a Move passes just the position.
void Play(ShitaeFixture& f, const std::vector<Gesture>& gestures) {
    for (const Gesture& g : gestures) {
        if (g.kind == Gesture::Click) {
            f.Click(g.x, g.y, g.button);
        } else {
            f.editor.picMain_MouseMove(g.x, g.y);
        }
    }
}

// The correction tools open with a picture handed in, in the mode of the tool's button.
void OpenTool(ShitaeFixture& f, int button) {
    // At 15 units a pixel the 300 x 400 picture is 4500 x 6000 units, so the place (-2250, -3000)
    // puts its centre on the origin.
    f.editor.SetPicture(ShitaeFixture::Picture(300, 400), -2250, -3000);
    f.editor.SetRibbon(button, true);
    // Cleared last, so that the log a test compares holds only what its own gestures caused.
    f.work.log.clear();
}

// Halves go to the even neighbour: 100.5 gives 100, 0.5 gives 0, 900.5 gives 900 and 1.5 gives 2.
// A finished line calls the work once and returns to step 0 with the mode still on.
TEST(ShitaePointer, TheLineModesTakeTwoPointsRoundedHalfToEvenAndHandTheLineOn) {
    struct Case {
        const char* name;
        int button;
        std::vector<Gesture> gestures;
        int16_t mode, step;
        // P2 follows the pointer even when the press is refused, because a Click moves first: the
        // middle press at (10, 0) leaves P2 there while the step stays 1.
        model::Point P1, P2;
        bool lineShown;
        std::vector<std::string> work;
        int warnings;
    };
    const std::vector<Case> cases{
        {"rotation line",
         ButtonRotate,
         {{Gesture::Click, 100.5f, 0.5f}, {Gesture::Click, 900.5f, 1.5f}},
         ModeRotate,
         0,
         {100, 0},
         {900, 2},
         false,
         {"RotateShitae"},
         0},
        {"scale line",
         ButtonResize,
         {{Gesture::Click, -10, -20}, {Gesture::Click, 2990, -20}},
         ModeResize,
         0,
         {-10, -20},
         {2990, -20},
         false,
         {"ResizeShitae"},
         0},
        {"the end follows the pointer",
         ButtonRotate,
         {{Gesture::Click, 0, 0}, {Gesture::Move, 400, 300.4f}},
         ModeRotate,
         1,
         {0, 0},
         {400, 300},
         true,
         {},
         0},
        // The same point twice: the warning, P1 and the step kept, the line where it was.
        {"same point",
         ButtonRotate,
         {{Gesture::Click, 50, 50}, {Gesture::Move, 80, 80}, {Gesture::Click, 50.4f, 49.6f}},
         ModeRotate,
         1,
         {50, 50},
         {50, 50},
         true,
         {},
         1},
        {"a right press drops the half line",
         ButtonResize,
         {{Gesture::Click, 0, 0}, {Gesture::Move, 300, 0}, {Gesture::Click, 300, 0, MouseButton::Right}},
         ModeResize,
         0,
         {0, 0},
         {300, 0},
         false,
         {},
         0},
        {"a right press at the first point does nothing",
         ButtonRotate,
         {{Gesture::Click, 0, 0, MouseButton::Right}},
         ModeRotate,
         0,
         {0, 0},
         {0, 0},
         false,
         {},
         0},
        {"a middle press at the second point does nothing",
         ButtonRotate,
         {{Gesture::Click, 0, 0}, {Gesture::Click, 10, 0, MouseButton::Middle}},
         ModeRotate,
         1,
         {0, 0},
         {10, 0},
         true,
         {},
         0},
    };
    for (const Case& c : cases) {
        ShitaeFixture f;
        OpenTool(f, c.button);
        Play(f, c.gestures);
        const underlay::ShitaeState& s = f.S();
        EXPECT_EQ(s.mode, c.mode) << c.name;
        EXPECT_EQ(s.step, c.step) << c.name;
        EXPECT_EQ(s.P1, c.P1) << c.name;
        EXPECT_EQ(s.P2, c.P2) << c.name;
        EXPECT_EQ(s.shapes.linBase.Visible, c.lineShown) << c.name;
        EXPECT_EQ(f.work.log, c.work) << c.name;
        // Stops the test on a wrong count, so that shown[0] below exists whenever a warning is
        // expected.
        ASSERT_EQ(static_cast<int>(f.prompt.shown.size()), c.warnings) << c.name;
        if (c.warnings > 0) {
            EXPECT_EQ(f.prompt.shown[0].text, underlay::texts::kSamePoint);
            EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Warning);
        }
    }
}

// The picked point is subtracted from the offset: (-1000, -800) less (300, 200) gives (-1300,
// -1000). The second click starts from that result, so -1300 + 50 gives -1250, and the mode stays
// on for further clicks.
TEST(ShitaePointer, EveryBasePointClickMakesThePickedPointTheOriginAndCentresTheView) {
    ShitaeFixture f;
    OpenTool(f, ButtonBasePoint);
    f.S().baseOffset = {-1000, -800};
    // Moves the view off the centre first; otherwise the scroll back to 0 0 would prove nothing.
    f.editor.HScroll1_Change(5);
    f.view.log.clear();
    f.Click(300, 200);
    EXPECT_EQ(f.S().baseOffset, (model::Point{-1300, -1000}));
    EXPECT_EQ(f.view.log, (std::vector<std::string>{"scroll 0 0"}));
    // Half of the 18750 units that 12000 twips cover at the factor 1.5625, to the left of the
    // origin.
    EXPECT_DOUBLE_EQ(f.S().view.viewLeft, -9375);
    f.Click(-50, 0);
    EXPECT_EQ(f.S().baseOffset, (model::Point{-1250, -1000}));
    EXPECT_EQ(f.S().mode, ModeBasePoint);
    EXPECT_EQ(f.S().palette.lblGuide, underlay::texts::kGuideBasePoint);
}

// The lines stand on the rounded pointer position, 1200.4 to 1200 and -300.6 to -301, and take
// their length from the view's own edges, not from the picture.
TEST(ShitaePointer, TheCrossHairSpansTheViewAtThePointer) {
    ShitaeFixture f;
    OpenTool(f, ButtonBasePoint);
    f.editor.picMain_MouseMove(1200.4f, -300.6f);
    const underlay::ShitaeViewState& v = f.S().view;
    const underlay::ShitaeLine& vertical = f.S().shapes.linAx[0];
    const underlay::ShitaeLine& horizontal = f.S().shapes.linAx[1];
    EXPECT_TRUE(vertical.Visible && horizontal.Visible);
    EXPECT_DOUBLE_EQ(vertical.X1, 1200);
    EXPECT_DOUBLE_EQ(vertical.Y1, v.viewTop);
    EXPECT_DOUBLE_EQ(vertical.Y2, v.viewTop + v.viewHeight);
    EXPECT_DOUBLE_EQ(horizontal.Y1, -301);
    EXPECT_DOUBLE_EQ(horizontal.X2, v.viewLeft + v.viewWidth);
}

TEST(ShitaePointer, ARightClickInBasePointModeReleasesItsButtonAndEndsTheMode) {
    ShitaeFixture f;
    OpenTool(f, ButtonBasePoint);
    f.editor.picMain_MouseMove(10, 10);
    // Taken after the move and before the press, to show that leaving the mode does not shift the
    // picture.
    const model::Point offset = f.S().baseOffset;
    f.Click(10, 10, MouseButton::Right);
    EXPECT_EQ(f.S().mode, ModeNone);
    EXPECT_EQ(f.S().step, 0);
    EXPECT_TRUE(f.S().palette.lblGuide.empty());
    EXPECT_FALSE(f.Ribbon(ButtonBasePoint).down);
    EXPECT_FALSE(f.S().shapes.linAx[0].Visible || f.S().shapes.linAx[1].Visible);
    EXPECT_EQ(f.S().baseOffset, offset);
    EXPECT_TRUE(f.Ribbon(ButtonCorrect).down);
}

TEST(ShitaePointer, ChangingToolsWithAHalfLineDropsItAndTheNewModeStartsAtItsFirstPoint) {
    ShitaeFixture f;
    OpenTool(f, ButtonRotate);
    Play(f, {{Gesture::Click, 0, 0}, {Gesture::Move, 500, 500}});
    // Without a half line at this point the checks below would hold even if nothing were dropped.
    ASSERT_EQ(f.S().step, 1);
    f.editor.RibbonPressed(ButtonResize);
    EXPECT_EQ(f.S().mode, ModeResize);
    EXPECT_EQ(f.S().step, 0);
    EXPECT_FALSE(f.S().shapes.linBase.Visible);
    EXPECT_FALSE(f.Ribbon(ButtonRotate).down);
    EXPECT_TRUE(f.Ribbon(ButtonResize).down);
    EXPECT_EQ(f.S().palette.lblGuide, std::string(underlay::texts::kGuideResizeHead) + "帖" +
                                          std::string(underlay::texts::kGuideResizeTail));
}

TEST(ShitaePointer, WithoutAModeThePointerDoesNothing) {
    ShitaeFixture f;
    // A copy, not a reference: f.S() is the live state, and a reference would compare it with
    // itself.
    const underlay::ShitaeState before = f.S();
    Play(f, {{Gesture::Click, 10, 10}, {Gesture::Click, 20, 20, MouseButton::Right}, {Gesture::Move, 5, 5}});
    EXPECT_EQ(f.S().mode, ModeNone);
    EXPECT_EQ(f.S().P1, before.P1);
    EXPECT_EQ(f.S().baseOffset, before.baseOffset);
    EXPECT_FALSE(f.S().shapes.linAx[0].Visible);
}

}  // namespace
}  // namespace underlay_testing
