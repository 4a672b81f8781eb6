// What the user reaches in the real plan window: 全てを選択 by its menu item and by Ctrl+A, the floor
// buttons taking the floor tab along, and the room divide from the room palette's toolbar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QTabBar>
#include <QToolBar>

#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "editor/selection/selection_lists.h"
#include "elements/rooms/forms/room_palette_window.h"
#include "elements/rooms/forms/room_select_form.h"
#include "elements/rooms/forms/rooms_forms_plugin.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "shell/mode_palette.h"
#include "started_editor.h"

namespace {

using shell_forms_test::StartedEditor;

// The rooms of the floor and how many of them are selected.
std::pair<int, int> SelectedRooms(const model::Plan& plan, model::FloorIndex floor) {
    int rooms = 0, selected = 0;
    for (model::ElementIndex e : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
        const model::PlanElement& el = plan.elements.At(e);
        if (el.Kind() != model::KindRoom || el.GroupParent != model::kNoElement) continue;
        ++rooms;
        if (editor::IsSelected(el)) ++selected;
    }
    return {rooms, selected};
}

TEST(PlanWindowReach, SelectAllByItsMenuItemAndByCtrlA) {
    shell_forms_test::App();
    StartedEditor w;
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[0]->click();
    const auto [rooms, none] = SelectedRooms(w.run.plan, model::kFloor1);
    ASSERT_GT(rooms, 0) << "the sample has rooms on floor 1";
    ASSERT_EQ(none, 0);

    w.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.run.editor->CurState, editor::EditorState::StateSelect);
    EXPECT_EQ(SelectedRooms(w.run.plan, model::kFloor1).second, rooms);

    editor::ClearAllSelect(*w.run.editor);
    ASSERT_EQ(SelectedRooms(w.run.plan, model::kFloor1).second, 0);
    w.zumen().MenuItem("mnuAllSelect")->trigger();
    EXPECT_EQ(SelectedRooms(w.run.plan, model::kFloor1).second, rooms);
}

TEST(PlanWindowReach, TheFloorButtonsAndTheFloorTabShowTheSameFloor) {
    shell_forms_test::App();
    StartedEditor w;
    ASSERT_TRUE(w.Start());
    for (model::FloorIndex floor : {model::kFloor3, model::kFloor1, model::kFloor2}) {
        SCOPED_TRACE(floor);
        w.zumen().KaisuBtn[floor.slot() - 1]->click();
        EXPECT_EQ(w.run.editor->CurKai, floor);
        EXPECT_EQ(w.zumen().SSTab1->currentIndex(), floor.value() - 1);
    }
    w.zumen().SSTab1->setCurrentIndex(2);
    EXPECT_EQ(w.run.editor->CurKai, model::kFloor3);
    EXPECT_TRUE(w.zumen().KaisuBtn[2]->isChecked());
}

TEST(PlanWindowReach, TheRoomDivideIsOnTheShownRoomPalette) {
    shell_forms_test::App();
    StartedEditor w;
    ASSERT_TRUE(w.Start());
    // A plan opened at start-up opens in select mode; the room ribbon starts the rectangle room input with
    // its palette.
    ASSERT_EQ(w.run.editor->CurState, editor::EditorState::StateSelect);
    w.frame().Ribbon(shell::kRibbonRoom)->click();
    ASSERT_EQ(w.run.editor->CurState, editor::EditorState::StateRoomBox);
    QToolBar* modes = rooms::RoomPaletteWindowOf(w.run.plugins)->Form().ModeToolbar();
    QAction* divide = modes->findChild<QAction*>("divide");
    ASSERT_TRUE(divide);
    auto* button = qobject_cast<QAbstractButton*>(modes->widgetForAction(divide));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text().toStdString(), "分割線");
    button->click();
    EXPECT_EQ(w.run.editor->CurState, editor::EditorState::StateRoomDivide);
}

}  // namespace
