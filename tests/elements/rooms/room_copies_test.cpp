// Rooms drawn with the pointer and copied by every copying command, with the real room refresh: the
// copies stand as outlines of their own, their sources untouched, and the pick lists stay sound; the
// rooms a copy or a rotation touches write their estimation rows in one batch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/floor_commands.h"
#include "editor/pointer_fixture.h"
#include "editor/selection/selection.h"
#include "editor/selection_fixture.h"
#include "editor/transforms/copy_commands.h"
#include "editor/transforms/mirror_rotate.h"
#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/room_kind_rows.h"
#include "elements/rooms/room_presses.h"
#include "elements/rooms/room_start_palette.h"
#include "model/element_chain.h"
#include "room_plan_fixture.h"

namespace {

using enum editor::EditorState;
using Points = std::vector<model::Point>;

// A fine snap, so that forty corners round a small circle stay apart; the floor copy needs room
// beside the outline.
constexpr int32_t kStep = 10;

// Draws rooms by pointer clicks and connects the editor to the real refresh, with fakes only for
// text metrics and quantities.
struct RoomCopies : editor_testing::PointerFixture {
    RoomCopies() {
        SetGrid(910, kStep);
        // The constructor body runs after all members are built, so the services declared further
        // down already exist when their address is taken.
        editor.roomServices = &roomServices;
        rooms::AddRoomPresses(plugins);
        rooms_testing::RoomOf(windows).roomInfo.listId = 3;
        rooms_testing::RoomOf(windows).roomInfo.name = "洋室";
        rooms_testing::RoomOf(windows).roomInfo.sizeDisplay = model::SizeDispJyousuWithUnit;
    }

    // The outline clicked vertex by vertex and closed on its first vertex.
    model::ElementIndex DrawPolygon(const Points& outline) {
        Enter(StateRoomPolygon);
        for (model::Point p : outline) Click(float(p.x), float(p.y));
        // The click on the first vertex closes the outline; without it the polygon would still be
        // in progress.
        Click(float(outline[0].x), float(outline[0].y));
        return NewestRoom();
    }
    // The chord from a to b and its bulge pulled out through c.
    model::ElementIndex DrawArcRoom(model::Point a, model::Point b, model::Point c) {
        Enter(StateRoomArc);
        for (model::Point p : {a, b, c}) Click(float(p.x), float(p.y));
        return NewestRoom();
    }
    // Takes the first room in the layer's order, which relies on a newly drawn element being
    // listed ahead of older ones.
    model::ElementIndex NewestRoom() {
        for (model::ElementIndex e : model::LayerElements(plan, model::LayerRoom1))
            if (El(e).Kind() == model::KindRoom) return e;
        return model::kNoElement;
    }
    std::vector<model::ElementIndex> Rooms(model::LayerIndex layer) {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex e : model::LayerElements(plan, layer))
            if (El(e).Kind() == model::KindRoom) out.push_back(e);
        return out;
    }
    // Only the first Count points belong to the outline, so anything the array holds beyond them
    // is left out. The result is a copy and does not follow later changes to the element.
    Points Outline(model::ElementIndex e) {
        return {El(e).Points.begin(), El(e).Points.begin() + El(e).Count};
    }

    rooms::RoomEnvSettings env;
    rooms_testing::FakeMetrics metrics;
    rooms_testing::FakeQuantities quantities;
    // Built from the members above it and used by the one below, so this order of declaration has
    // to stay.
    rooms::RoomRefresh refresh{plan, env, metrics, quantities};
    rooms::PlanRoomServices roomServices{refresh, rows};
};

// n grid points round a circle, clockwise on screen: a convex outline of n corners.
Points Round(int n) {
    // Each corner is rounded to the snap step so that a click lands exactly on it. For n = 8 and i
    // = 1 the cosine gives 2828.4, which becomes 2830. Even with 40 corners, neighbours are about
    // 628 apart, far more than the step of 10, so they do not merge.
    const double radius = 4000;
    Points out;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        out.push_back({kStep * int32_t(std::lround(radius * std::cos(a) / kStep)),
                       kStep * int32_t(std::lround(radius * std::sin(a) / kStep))});
    }
    return out;
}

// An L of six corners.
Points LShape() {
    return {{0, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}};
}

struct CopyCommand {
    std::string name;
    std::function<platform::Status(RoomCopies&)> run;
    // A copy on the same floor shares the layer with its source, while the floor copy goes to the
    // second floor's layer. The test uses this to tell whether it must take the source out of the
    // list.
    model::LayerIndex copies;  // where the copies go
};

const std::vector<CopyCommand>& CopyCommands() {
    static const std::vector<CopyCommand> commands{
        {"複製", [](RoomCopies& f) { return editor::CmdCopy(f.editor); }, model::LayerRoom1},
        {"反転複製 左へ",
         [](RoomCopies& f) { return editor::RevCopyToSide(f.editor, editor::MirrorSide::Left); },
         model::LayerRoom1},
        {"階層コピー",
         [](RoomCopies& f) { return editor::CmdCopyKaiToKai(f.editor, model::kFloor1, model::kFloor2); },
         model::LayerRoom2},
    };
    return commands;
}

struct Shape {
    std::string name;
    std::function<model::ElementIndex(RoomCopies&)> draw;
};

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes{
        {"L of 6", [](RoomCopies& f) { return f.DrawPolygon(LShape()); }},
        {"arc room",
         [](RoomCopies& f) {
             // The chord is 2730 long and the third point lies 1365 from its middle, half the
             // chord, so the room is a half circle.
             return f.DrawArcRoom({0, 0}, {0, 2730}, {1365, 1365});
         }},
    };
    // Adds 38 outlines to the two above, 40 in all. The lambda takes n by value because it runs
    // after the loop has ended.
    for (int n = 3; n <= 40; ++n)
        shapes.push_back(
            {std::to_string(n) + " corners", [n](RoomCopies& f) { return f.DrawPolygon(Round(n)); }});
    return shapes;
}

TEST(RoomCopies, EveryDrawnOutlineCopiesByEveryCommand) {
    for (const Shape& shape : Shapes()) {
        for (const CopyCommand& command : CopyCommands()) {
            SCOPED_TRACE(shape.name + ", " + command.name);
            // A new fixture for each pair of shape and command keeps one run's copies out of the
            // next, at the cost of 120 drawings.
            RoomCopies f;
            const model::ElementIndex room = shape.draw(f);
            ASSERT_NE(room, model::kNoElement);
            ASSERT_EQ(f.Rooms(model::LayerRoom1).size(), 1u);
            // Taken before the command runs, so that the later comparison can show that the source
            // was not moved or reordered.
            const Points source = f.Outline(room);
            f.Enter(StateSelect);
            editor::SetSelect(f.editor, room);

            ASSERT_TRUE(command.run(f).ok()) << command.name;

            std::vector<model::ElementIndex> copies = f.Rooms(command.copies);
            // The source is still in this layer, so it is removed before the copies are counted.
            if (command.copies == model::LayerRoom1) std::erase(copies, room);
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(f.Outline(room), source);
            EXPECT_EQ(f.Outline(copies[0]).size(), source.size());
            // A copied or mirrored outline encloses the same area, so the copy's record must hold
            // the same value as the source's.
            EXPECT_DOUBLE_EQ(f.plan.records.RoomRecords[f.El(copies[0]).KindIndex].Menseki,
                             f.plan.records.RoomRecords[f.El(room).KindIndex].Menseki);
            EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
            // The elements copy again: a second copy finds sound records and lists.
            EXPECT_TRUE(editor::CmdCopy(f.editor).ok());
            EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
        }
    }
}

TEST(RoomCopies, TheRoomsOfOneCommandAreRefreshedInOneBatch) {
    const std::vector<std::pair<std::string, std::function<platform::Status(RoomCopies&)>>> commands{
        {"複製", [](RoomCopies& f) { return editor::CmdCopy(f.editor); }},
        {"反転複製 左へ",
         [](RoomCopies& f) { return editor::RevCopyToSide(f.editor, editor::MirrorSide::Left); }},
        {"回転",
         [](RoomCopies& f) {
             return editor::RotateSelect(f.editor, {0, 0}, {9100, 3640}, 0.0, 1.0);
         }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        RoomCopies f;
        rooms::AddRoomKindRows(f.plugins);
        const model::ElementIndex a = f.DrawPolygon(LShape());
        // This square begins at x = 5460, clear of the L that ends at 3640, so the two rooms do
        // not touch.
        const model::ElementIndex b = f.DrawPolygon({{5460, 0}, {9100, 0}, {9100, 3640}, {5460, 3640}});
        ASSERT_NE(a, b);
        f.Enter(StateSelect);
        editor::SetSelect(f.editor, a);
        editor::SetSelect(f.editor, b);
        // Drawing the two rooms may already have written rows, so the new ones are counted from
        // here. The batch list is simply emptied.
        const size_t before = f.quantities.sekisan.size();
        f.quantities.batches.clear();
        ASSERT_TRUE(run(f).ok());
        ASSERT_EQ(f.quantities.batches.size(), 1u);
        // A batch is noted as the row counts at its start and end. One batch from "before" to
        // "before + 2" means that both rooms were written together, one row each; two separate
        // refreshes would have left two batches.
        EXPECT_EQ(f.quantities.batches[0], std::make_pair(before, before + 2));
        EXPECT_EQ(f.quantities.sekisan.size(), before + 2);
    }
}

}  // namespace
