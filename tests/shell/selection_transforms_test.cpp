/*
 * Runs copy, delete, floor copy, floor exchange and whole-plan move through the shell's own entry
 * points and checks what they leave in the plan's layer lists, the view's log and the undo ring.
 * Both tests set the grid to 910 before they add elements, and AddRoom supplies rooms that the
 * commands accept. The steps inside a test build on one another, so their order matters: each
 * expects the selection, elements or undo state left by the step before.
 */
#include "shell/selection_transforms.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/selection/selection.h"
#include "editor/selection_fixture.h"
#include "model/records/kind_records.h"
#include "model/undo_ring.h"
#include "plan_window_fixture.h"
#include "shell/menu_commands.h"
#include "shell/toolbar_dispatch.h"
#include "shell/undo_points.h"

namespace {

using editor_testing::Box;
using editor_testing::LayerOrder;

// A room with its record, as the commands refuse one without.
model::ElementIndex AddRoom(model::Plan& plan, int16_t layer, std::vector<model::Point> points) {
    const model::ElementIndex room =
        editor_testing::AddElement(plan, layer, model::KindRoom, std::move(points));
    // The element goes in first because its record is made for the index it was given.
    plan.elements.At(room).KindIndex = model::NewRoomRecord(plan, room);
    return room;
}

std::unique_ptr<editor::AngleDialog> NoAngleDialog() {
    return nullptr;
}

TEST(SelectionTransforms, MenuKeysAndFloorDialogsReachTheEditor) {
    shell_test::PlanWindowFixture f;
    f.run.plan.grid.GridModule = 910;
    f.run.plan.grid.SnapStep = 910;
    f.editor.CurState = editor::EditorState::StateSelect;
    f.editor.CurKai = model::kFloor2;
    const model::ElementIndex room = AddRoom(f.run.plan, 2, Box(0, 0, 910, 910));
    editor::SetSelect(f.editor, room);

    shell::RunMenuItem(f.window, "mnuCopy1");
    EXPECT_EQ(LayerOrder(f.run.plan, model::LayerRoom2).size(), 2u);

    // The copy, not the original, is what the delete takes: the layer list is back to the first
    // room alone.
    shell::SSPanelTop_ButtonClick(f.window, "kDelete");
    EXPECT_EQ(LayerOrder(f.run.plan, model::LayerRoom2), std::vector<model::ElementIndex>{room});

    shell::PlanWholePlanCommands commands(f.window, NoAngleDialog);
    commands.CmdCopyKaiToKai(model::kFloor2, model::kFloor1);
    EXPECT_EQ(LayerOrder(f.run.plan, model::LayerRoom1).size(), 1u);
    // Cleared so that the comparison below sees only what the move logs, a single "fit".
    f.planView.log.clear();
    commands.CmdAllMove(1);
    EXPECT_EQ(f.planView.log, std::vector<std::string>{"fit"});
    EXPECT_NE(f.run.plan.elements.At(room).Points[0].x, 0);
}

TEST(SelectionTransforms, OneUndoReversesAnExchangeAndAShiftLeavesNothingOlder) {
    shell_test::PlanWindowFixture f;
    f.run.plan.grid.GridModule = 910;
    f.run.plan.grid.SnapStep = 910;
    AddRoom(f.run.plan, 1, Box(5000, 0, 910, 910));
    const model::ElementIndex face =
        editor_testing::AddElement(f.run.plan, model::LayerYane, model::KindYaneFace, Box(0, 0, 910, 910), 1);
    shell::NoUndoPoint(f.window);
    shell::PlanWholePlanCommands commands(f.window, NoAngleDialog);

    // The room goes from floor 1 to floor 3, and one undo must bring back both its layer and the
    // SubType 1 of the roof face.
    commands.CmdExchangeKai(model::kFloor1, model::kFloor3);
    ASSERT_EQ(LayerOrder(f.run.plan, model::LayerRoom3).size(), 1u);
    shell::UndoStepCommand(f.window);
    EXPECT_EQ(LayerOrder(f.run.plan, model::LayerRoom1).size(), 1u);
    EXPECT_TRUE(LayerOrder(f.run.plan, model::LayerRoom3).empty());
    EXPECT_EQ(f.run.plan.elements.At(face).SubType, 1);

    // Exchanging again puts a step into the ring, so the false CanUndo below shows that the move
    // dropped it.
    commands.CmdExchangeKai(model::kFloor1, model::kFloor3);
    commands.CmdAllMove(0);
    EXPECT_FALSE(model::CanUndo(f.run.undo));
}

}  // namespace
