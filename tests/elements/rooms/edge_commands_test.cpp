// The commands on rooms that sit near the 32-bit edge of the coordinates, each run through the command
// boundary as the plan window runs it: it completes, or it is refused with one message and the plan saves
// to the same bytes as before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "editor/commands/command_boundary.h"
#include "editor/commands/floor_commands.h"
#include "editor/editor_fixture.h"
#include "editor/handles/drag_move.h"
#include "editor/handles/point_move.h"
#include "editor/selection/element_delete.h"
#include "editor/selection/selection.h"
#include "editor/transforms/copy_commands.h"
#include "editor/transforms/mirror_rotate.h"
#include "editor/transforms/transform_check.h"
#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/room_plan_fixture.h"
#include "elements/rooms/room_union.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kind_records.h"
#include "platform/log.h"
#include "platform/run_time_error.h"

namespace {

using rooms_testing::Box;
using rooms_testing::Point;

// Two rooms 2730 wide placed side by side from here end at kEdge + 5460, which leaves 540 below
// INT32_MAX. The outlines themselves fit in 32 bits, but one more grid step of 910 to the right
// does not.
constexpr int32_t kEdge = INT32_MAX - 6000;

// Stands in for the angle dialog: it accepts at once and reports a quarter turn. SetKakudo is
// ignored, so a value the command puts into the dialog cannot change the angle under test.
class QuarterTurn : public editor::AngleDialog {
  public:
    void SetKakudo(float) override {}
    bool ShowModal() override { return true; }
    float GetRad() const override { return static_cast<float>(std::numbers::pi / 2); }
};

// A plan editor with working room services. As refresh and services hold references to members
// above them, the declaration order has to stay.
struct EdgeEditor : editor_testing::EditorFixture {
    rooms::RoomEnvSettings env;
    rooms_testing::FakeMetrics metrics;
    rooms_testing::FakeQuantities quantities;
    rooms::RoomRefresh refresh{plan, env, metrics, quantities};
    rooms::PlanRoomServices services{refresh, rows};
    QuarterTurn quarter;

    EdgeEditor() {
        // The drags below are written as multiples of this 910 step.
        plan.grid.GridModule = 910;
        plan.grid.SnapStep = 910;
        plan.grid.GridDivisor = 1;
        editor.roomServices = &services;
        editor.CurState = editor::EditorState::StateSelect;
    }
    // The record is created and linked through KindIndex before UpdateRoomInfo runs, so the
    // refresh gets a complete room. Calling AddElement alone leaves a room without a record, which
    // one test below does on purpose.
    model::ElementIndex AddRoom(std::vector<Point> outline) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom, std::move(outline));
        plan.elements.At(e).KindIndex = model::NewRoomRecord(plan, e);
        editor.roomServices->UpdateRoomInfo(e);
        return e;
    }
    // Comparing the saved form covers the records, sheet and rows as well as the outlines. If
    // saving fails, the expectation is recorded and an empty string returned, so value() is not
    // read from a failed result.
    std::string Bytes() {
        platform::Result<std::string> bytes = model::MakePlanFileBytes(plan, sheet, rows);
        EXPECT_TRUE(bytes.ok());
        return bytes.ok() ? bytes.value() : std::string();
    }
};

// One command and its expected outcome. Both rooms are passed to each run, which ignores the ones
// it does not need, and selecting is left to the run as well.
struct Row {
    const char* name;
    bool refused;
    std::function<void(EdgeEditor&, model::ElementIndex left, model::ElementIndex right)> run;
    // Passed on to RunUserCommand. The drag asks for ByCommand because it begins before the
    // tracked move, so the state to return to is the one at the press.
    editor::PlanKept kept = editor::PlanKept::Copied;
};

void SelectBoth(EdgeEditor& t, model::ElementIndex left, model::ElementIndex right) {
    editor::SetSelect(t.editor, left);
    editor::SetSelect(t.editor, right);
}

const Row kRows[] = {
    {"rotate", true,
     [](EdgeEditor& t, auto left, auto right) {
         SelectBoth(t, left, right);
         editor::RefuseIfFailed(t.editor, "回転", editor::CmdKaiten(t.editor, t.quarter));
     }},
    {"mirror copy", true,
     [](EdgeEditor& t, auto left, auto right) {
         SelectBoth(t, left, right);
         editor::RefuseIfFailed(t.editor, "反転複製",
                                editor::RevCopyToSide(t.editor, editor::MirrorSide::Down));
     }},
    {"copy", true,
     [](EdgeEditor& t, auto left, auto) {
         editor::SetSelect(t.editor, left);
         editor::RefuseIfFailed(t.editor, "複製", editor::CmdCopy(t.editor));
     }},
    {"whole-plan shift", false,
     [](EdgeEditor& t, auto, auto) {
         editor::RefuseIfFailed(t.editor, "全階層移動",
                                editor::CmdAllMove(t.editor, editor::AllMoveMode::Centre));
     }},
    // The top left lies 2^31 and more away: no 32-bit shift takes the plan there.
    {"whole-plan shift to the top left", true,
     [](EdgeEditor& t, auto, auto) {
         editor::RefuseIfFailed(t.editor, "全階層移動",
                                editor::CmdAllMove(t.editor, editor::AllMoveMode::TopLeft));
     }},
    {"drag move", true,
     [](EdgeEditor& t, auto left, auto) {
         // The pointer goes 8 * 910 = 7280 to the right, and kEdge + 7280 is 1280 past INT32_MAX,
         // so the position itself has no 32-bit integer form. Floats of this size are 128 or more
         // apart, which makes the position approximate but still beyond the edge.
         const Point press = t.plan.elements.At(left).Points[0];
         editor::TrackDragMove(t.editor,
                               {editor::MouseButton::Left, {}, float(press.x) + 8 * 910.0f, float(press.y)});
     },
     editor::PlanKept::ByCommand},
    {"vertex move", true,
     [](EdgeEditor& t, auto, auto) {
         // The 20 by 20 box catches only the corner at (kEdge, kEdge). Moving it by 6000 gives
         // exactly INT32_MAX, which still fits in 32 bits, yet the move is expected to be refused:
         // fitting the integer type is not enough.
         editor::SelectMoveVertices(t.editor, {kEdge - 10, kEdge - 10}, {kEdge + 10, kEdge + 10}, false);
         editor::RefuseIfFailed(t.editor, "ポイント移動", editor::MovePoints(t.editor, 0, 6000));
     }},
    {"floor copy", true,
     [](EdgeEditor& t, auto, auto) {
         editor::RefuseIfFailed(t.editor, "階層コピー",
                                editor::CmdCopyKaiToKai(t.editor, model::kFloor1, model::kFloor2));
     }},
    {"room merge", false,
     [](EdgeEditor& t, auto left, auto right) {
         SelectBoth(t, left, right);
         rooms::RoomUnion u{t.refresh, t.rows};
         platform::Result<std::vector<model::ElementIndex>> made =
             rooms::UniteSelectedRooms(u, model::kFloor1, {1, "洋室", {}, {}});
         // Success yields the list of made rooms, which is not needed here, so only a failure is
         // passed on as a message. The joined outline ends at kEdge + 5460, and the merge is
         // expected to complete.
         if (!made.ok()) editor::Refuse(t.editor, "部屋の結合", made.error());
     }},
    {"room divide", false,
     [](EdgeEditor& t, auto left, auto) {
         // The line runs down the full 2730 height of the left room, 910 from its left side, and
         // so cuts it into widths of 910 and 1820.
         const std::vector<Point> line{{kEdge + 910, kEdge}, {kEdge + 910, kEdge + 2730}};
         // The caller removes the divided room, and only after DivideRoom succeeds; deleting it
         // regardless would lose the room when no parts were made.
         if (t.services.DivideRoom(left, line))
             platform::Discard(editor::DeleteElementOutOfGroup(t.plan, t.rows, left), "a live room");
     }},
};

TEST(EdgeCommands, EachCompletesOrIsRefusedWithThePlanAsItWas) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EdgeEditor t;
        const model::ElementIndex left = t.AddRoom(Box(kEdge, kEdge, 2730, 2730));
        const model::ElementIndex right = t.AddRoom(Box(kEdge + 2730, kEdge, 2730, 2730));
        // A drag needs its selection and its press in place before the tracked move. Both are done
        // ahead of the saved bytes, so the comparison covers the move alone.
        if (row.kept == editor::PlanKept::ByCommand) {
            SelectBoth(t, left, right);
            editor::StartDragMove(t.editor, left, t.plan.elements.At(left).Points[0]);
        }
        const std::string before = t.Bytes();
        platform::LogCapture log;

        editor::RunUserCommand(
            t.editor, row.name, [&] { row.run(t, left, right); }, row.kept);

        if (row.refused) {
            // ASSERT leaves the whole test, so a wrong message count here also skips the remaining
            // rows.
            ASSERT_EQ(t.prompt.shown.size(), 1u);
            EXPECT_NE(log.Text().find(" refused: "), std::string::npos) << log.Text();
            EXPECT_EQ(t.Bytes(), before);
        } else {
            // The streamed text is evaluated only when the expectation fails, which means there is
            // an entry to read at index 0.
            EXPECT_TRUE(t.prompt.shown.empty())
                << t.prompt.shown[0].text << " / " << t.prompt.shown[0].detail;
            // A command that returned quietly without changing anything would fail here.
            EXPECT_NE(t.Bytes(), before);
        }
    }
}

// A drag that has moved the selection and then would take it past the editable range ends with the
// selection back where it was pressed.
TEST(EdgeCommands, ADragRefusedPartWayGoesBackToThePress) {
    EdgeEditor t;
    // The right side starts at the limit less 2270. The first move of 910 brings it to the limit
    // less 1360, still inside; the second, 7280 from the press, would bring it to 5010 past the
    // limit.
    const int32_t x = editor::kEditableLimit - 5000;
    const model::ElementIndex room = t.AddRoom(Box(x, 0, 2730, 2730));
    editor::SetSelect(t.editor, room);
    const std::vector<Point> pressed(t.plan.elements.At(room).Points.begin(),
                                     t.plan.elements.At(room).Points.end());
    editor::StartDragMove(t.editor, room, {x, 0});
    // dx is counted from the press, not from the previous move, so the second call asks for 7280
    // in all and not for 910 + 7280.
    const auto moveTo = [&](int32_t dx) {
        editor::RunUserCommand(
            t.editor, "canvas move",
            [&] {
                editor::TrackDragMove(t.editor, {editor::MouseButton::Left, {}, float(x) + dx, 0});
            },
            editor::PlanKept::ByCommand);
    };

    moveTo(910);
    EXPECT_EQ(t.plan.elements.At(room).Points[0].x, x + 910);
    moveTo(8 * 910);

    // The outline must match the press and not the accepted first step. A copy taken by the
    // boundary at the start of the second move would already contain that 910, which is why these
    // moves run with ByCommand.
    EXPECT_EQ(
        std::vector<Point>(t.plan.elements.At(room).Points.begin(), t.plan.elements.At(room).Points.end()),
        pressed);
    EXPECT_EQ(t.editor.DragElement, model::kNoElement);
    EXPECT_EQ(t.prompt.shown.size(), 1u);
}

// A room element without its room record (only a damaged file has one) is refused by the rotation and
// the vertex move before anything turns or moves.
TEST(EdgeCommands, ARoomWithoutItsRecordIsRefused) {
    for (const bool rotate : {true, false}) {
        EdgeEditor t;
        const model::ElementIndex room = t.AddRoom(Box(0, 0, 2730, 2730));
        // No record is created or linked for this room. It shares the side at x = 2730 with the
        // complete one.
        const model::ElementIndex bare =
            model_testing::AddElement(t.plan, model::LayerRoom1, model::KindRoom, Box(2730, 0, 2730, 2730));
        SelectBoth(t, room, bare);
        const std::string before = t.Bytes();

        // The lambda returns the command's result, so the boundary itself reports the failure; the
        // table's rows report theirs through RefuseIfFailed.
        editor::RunUserCommand(t.editor, rotate ? "rotate" : "vertex move", [&] {
            if (rotate) return editor::CmdKaiten(t.editor, t.quarter);
            // The box spans x 2000 to 3000 around y = 0 and so takes in (2730, 0), a corner of
            // both rooms. The move therefore involves the complete room too, which must also stay
            // put.
            editor::SelectMoveVertices(t.editor, {2000, -10}, {3000, 10}, false);
            return editor::MovePoints(t.editor, 910, 0);
        });

        ASSERT_EQ(t.prompt.shown.size(), 1u);
        EXPECT_NE(t.prompt.shown[0].detail.find("no room record"), std::string::npos);
        EXPECT_EQ(t.Bytes(), before);
    }
}

// A run-time error that nothing inside a command traps stops the command at the boundary: the plan is
// put back, the user told once, the log names the command.
TEST(CommandBoundary, ARunTimeErrorPutsThePlanBack) {
    EdgeEditor t;
    const model::ElementIndex room = t.AddRoom(Box(0, 0, 2730, 2730));
    const std::string before = t.Bytes();
    platform::LogCapture log;

    editor::RunUserCommand(t.editor, "kTest", [&] {
        // The point is written before the throw so that there is something to put back; without it
        // the byte comparison would pass even if nothing were restored.
        t.plan.elements.WritePoints(room)[0] = {5, 5};
        platform::ThrowTableFull("a table that cannot grow");
    });

    EXPECT_EQ(t.Bytes(), before);
    ASSERT_EQ(t.prompt.shown.size(), 1u);
    EXPECT_EQ(t.prompt.shown[0].detail, "a table that cannot grow");
    EXPECT_NE(log.Text().find("command kTest"), std::string::npos) << log.Text();
}

// Each editor's boundary keeps its own copy: a command of one plan window that runs a command of another
// which fails puts back only the other's plan, and the outer command still completes.
TEST(CommandBoundary, AnotherEditorsCommandInsideKeepsItsOwnPlan) {
    EdgeEditor outer;
    EdgeEditor inner;
    const model::ElementIndex outerRoom = outer.AddRoom(Box(0, 0, 2730, 2730));
    const model::ElementIndex innerRoom = inner.AddRoom(Box(0, 0, 1820, 1820));
    const std::string innerBefore = inner.Bytes();

    // The second round shows that both editors still work after a failure. The outer point becomes
    // 5 and then 6, so each round makes a change of its own, while the inner prompt gathers one
    // message per round.
    for (int round = 0; round < 2; ++round) {
        editor::RunUserCommand(outer.editor, "kOuter", [&] {
            outer.plan.elements.WritePoints(outerRoom)[0] = {5 + round, 5};
            editor::RunUserCommand(inner.editor, "kInner", [&] {
                inner.plan.elements.WritePoints(innerRoom)[0] = {7, 7};
                platform::ThrowTableFull("a table that cannot grow");
            });
        });
        EXPECT_EQ(inner.Bytes(), innerBefore);
        // The outer write came before the inner failure and survives it: the error stops at the
        // inner boundary and does not reach the outer one.
        EXPECT_EQ(outer.plan.elements.At(outerRoom).Points[0].x, 5 + round);
        EXPECT_TRUE(outer.prompt.shown.empty());
        EXPECT_EQ(inner.prompt.shown.size(), static_cast<size_t>(round + 1));
    }
}

}  // namespace
