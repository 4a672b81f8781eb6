// The plan window at work in its frame: the sample plan opened by start-up, an edit undone and redone
// by the keyboard, the floor tabs, and a save by Ctrl+S that a second save after reopening repeats
// byte for byte. The window's picture is pictures/plan_window.png.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QTest>
#include <stdexcept>

#include "dialogs_support.h"
#include "forms_fixture.h"
#include "model/last_input.h"
#include "model/pick_lists.h"
#include "model/undo_ring.h"
#include "shell/file_commands.h"
#include "started_editor.h"

namespace {

using shell_forms_test::StartedEditor;
using testing_support::ReadFile;

// What an editing command does once its input is complete: the plan changed, the undo point, the
// redraw. Deleting the first floor's rooms changes the picture plainly.
void DeleteRoomsOfFloor1(StartedEditor& e) {
    model::Plan& plan = e.run.plan;
    EXPECT_TRUE(model::PickKind(plan, model::LayerRoom1, model::KindRoom).ok());
    EXPECT_TRUE(
        model::DeleteSelectedElements(plan, e.run.sheetRows, e.run.editor->LastInput, model::LayerRoom1)
            .ok());
    e.run.editor->view.UndoPoint();
    e.run.editor->view.DrawZumen();
}

TEST(PlanWindow, UndoRedoFloorTabsAndSaveByTheKeyboard) {
    shell_forms_test::App();
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    EXPECT_TRUE(e.prompt.shown.empty());
    EXPECT_EQ(e.window().planPath, e.plan.string());
    EXPECT_EQ(e.zumen().windowTitle(), "サンプル住宅.jxz");

    e.zumen().Button("kDispFit")->trigger();
    const QImage before = e.Canvas();
    EXPECT_TRUE(shell_testing::MatchesPicture(e.frame(), "plan_window.png"));
    EXPECT_FALSE(e.zumen().Button("kUndo")->isEnabled());
    DeleteRoomsOfFloor1(e);
    const QImage after = e.Canvas();
    ASSERT_NE(before, after);
    EXPECT_TRUE(e.zumen().Button("kUndo")->isEnabled());

    e.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(model::CanRedo(e.run.undo));
    EXPECT_EQ(e.Canvas(), before);
    EXPECT_TRUE(e.zumen().Button("kRedo")->isEnabled());
    e.Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(e.Canvas(), after);

    // Another floor starts its own history.
    QTabBar* tabs = e.zumen().SSTab1;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(e.run.editor->CurKai, model::kFloor2);
    EXPECT_TRUE(e.zumen().KaisuBtn[1]->isChecked());
    EXPECT_FALSE(model::CanUndo(e.run.undo));
    EXPECT_FALSE(e.zumen().Button("kUndo")->isEnabled());
    EXPECT_FALSE(e.zumen().MenuItem("mnuUndo2")->isEnabled());

    const std::string sample = ReadFile(e.plan);
    e.Key(Qt::Key_S, Qt::ControlModifier);
    const std::string saved = ReadFile(e.plan);
    EXPECT_TRUE(saved != sample);
    for (const auto& m : e.prompt.shown) ADD_FAILURE() << m.text;

    shell::CmdOpenFile(e.window(), e.plan.string());
    e.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(e.plan), saved);
    EXPECT_TRUE(e.prompt.shown.empty());
}

TEST(PlanWindow, TheWindowsOwnKeysRunTheirButtonsOnly) {
    shell_forms_test::App();
    StartedEditor e;
    ASSERT_TRUE(e.Start());
    const double zoom = e.window().view.ZoomX();
    e.Key(Qt::Key_Up);
    EXPECT_LT(e.window().view.ZoomX(), zoom);
    e.Key(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(e.window().view.ZoomX(), zoom);
    e.zumen().Button("kZoomUp")->setEnabled(false);
    e.Key(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(e.window().view.ZoomX(), zoom);
    e.Key(Qt::Key_Up, Qt::ShiftModifier);  // not the window's key
    EXPECT_DOUBLE_EQ(e.window().view.ZoomX(), zoom);
}

}  // namespace
