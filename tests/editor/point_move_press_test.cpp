/*
 * Scripts the presses of the point-move state and counts how often its distance dialog is shown.
 * Two left presses span a rectangle that marks room corners; a right press drops an open
 * rectangle, or shows the dialog if corners are marked. A fake set of dialogs counts instead of
 * opening a window, and the count is read between presses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "editor/plan_dialogs.h"
#include "model/element_store.h"
#include "pointer_fixture.h"
#include "selection_fixture.h"

namespace editor_testing {
namespace {

using editor::MouseButton;

class CountingDialogs final : public editor::PlanDialogs {
  public:
    std::unique_ptr<editor::AngleDialog> NewAngleDialog() override { return nullptr; }
    // The count rises in ShowModal, not here, so a dialog made but not shown is not counted. The
    // dialog refers to this object's counter, so this object must outlive it.
    std::unique_ptr<editor::PointMoveDialog> NewPointMoveDialog(editor::PointMover&) override {
        struct Shown final : editor::PointMoveDialog {
            explicit Shown(int& n) : n(n) {}
            void ShowModal() override { ++n; }
            int& n;
        };
        return std::make_unique<Shown>(shown);
    }
    int shown = 0;
};

// Left presses draw the marking rectangle; the right press asks the distance only once a corner is
// marked, and drops an open rectangle.
TEST(PointMovePress, RectanglesMarkAndTheRightPressAsksOnlyWithMarks) {
    PointerFixture f;
    CountingDialogs dialogs;
    f.editor.dialogs = &dialogs;
    f.Add(model::LayerRoom1, model::KindRoom, Box(0, 0, 3640, 2730));
    f.Enter(editor::EditorState::StatePointMove);

    f.Click(100, 100, MouseButton::Right);
    EXPECT_EQ(dialogs.shown, 0) << "nothing marked";

    f.Click(-100, -100);
    EXPECT_EQ(f.editor.CurStep, 1);
    f.Click(100, 100, MouseButton::Right);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle) << "the rectangle is dropped";
    EXPECT_EQ(f.editor.MoveVertexCount, 0);

    f.Click(-100, -100);
    f.Click(100, 100);
    EXPECT_EQ(f.editor.MoveVertexCount, 1);
    EXPECT_FALSE(f.Overlay().rectShape.Visible);
    f.Click(500, 500, MouseButton::Right);
    // The total of 1 also shows that the right press which dropped the rectangle opened no dialog.
    EXPECT_EQ(dialogs.shown, 1);
}

}  // namespace
}  // namespace editor_testing
