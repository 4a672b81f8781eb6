/*
 * Runs the floor copy, floor exchange and whole-plan move commands on small plans and checks the
 * geometry, layers, prompts, undo counts and modified state they leave behind. Each test builds
 * its plan in a TransformFixture, passes the fixture's editor to the command, then reads the
 * result back from the same fixture. The two table-driven tests build a new fixture for each case,
 * so no case inherits elements, prompts or counts from the one before. Positions are in plan
 * units, with a module of 910.
 */
#include "editor/commands/floor_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/selection/editing_helpers.h"
#include "editor/selection/selection.h"
#include "model/change_stamps.h"
#include "transform_fixture.h"

namespace {

using editor_testing::Box;
using editor_testing::LayerOrder;
using editor_testing::TransformFixture;
using model::Point;

// Folds the points of the layer's elements into one box, leaving out those in skip, so that a copy
// can be measured apart from what the layer held before. With no element left to fold in, the
// caller gets the box just as InitBoundingBox made it.
model::BoundingBox LayerBox(TransformFixture& f, model::LayerIndex layer,
                            std::vector<model::ElementIndex> skip = {}) {
    model::BoundingBox box = model::InitBoundingBox();
    for (model::ElementIndex e : LayerOrder(f.plan, layer)) {
        if (std::find(skip.begin(), skip.end(), e) != skip.end()) continue;
        for (Point p : f.Points(e)) model::ExtendBoundingBox(box, p);
    }
    return box;
}

TEST(CmdCopyKaiToKai, CopyLandsTwoModulesRightOfTheDestinationsDrawing) {
    struct Case {
        const char* name;
        int32_t destinationWidth;  // 0: floor 1 empty
        // Expected edges of the copy. Beside a drawing ending at 9100 the left edge is 9100 + 1820
        // = 10920 and the right edge 3640 more, 14560. With floor 1 empty the sum starts from the
        // source's own right edge: 3640 + 1820 = 5460.
        int32_t left, right;
    };
    const std::vector<Case> cases = {
        {"empty destination", 0, 5460, 9100},
        {"destination 0..9100", 9100, 10920, 14560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformFixture f;
        const model::ElementIndex source = f.AddRoom(Box(0, 0, 3640, 2730), model::LayerRoom2);
        // The door sits on another layer and starts at the room's corner, so its copy must show
        // the same shift as the room's.
        const model::ElementIndex door = f.AddFitting({0, 0}, {910, 0}, 0, model::LayerTategu2);
        std::vector<model::ElementIndex> before;
        // Without a layer argument AddRoom adds to LayerRoom1, the layer counted and measured
        // below.
        if (c.destinationWidth > 0) before.push_back(f.AddRoom(Box(0, 0, c.destinationWidth, 910)));
        EXPECT_TRUE(editor::CmdCopyKaiToKai(f.editor, model::kFloor2, model::kFloor1).ok());
        const std::vector<model::ElementIndex> floor1 = LayerOrder(f.plan, model::LayerRoom1);
        ASSERT_EQ(floor1.size(), before.size() + 1);
        const model::BoundingBox copy = LayerBox(f, model::LayerRoom1, before);
        EXPECT_EQ(copy.min, (Point{c.left, 0}));
        EXPECT_EQ(copy.max, (Point{c.right, 2730}));
        ASSERT_EQ(LayerOrder(f.plan, model::LayerTategu1).size(), 1u);
        EXPECT_EQ(f.Points(LayerOrder(f.plan, model::LayerTategu1)[0])[0], (Point{c.left, 0}));
        // The originals keep their points: the shift applies to the copies alone.
        EXPECT_EQ(f.Points(source), Box(0, 0, 3640, 2730));
        EXPECT_EQ(f.Points(door)[0], (Point{0, 0}));
        for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
            EXPECT_EQ(editor_testing::Listed(f.plan, layer).size(), 0u);
        // Room and door together make a single undo point.
        EXPECT_EQ(f.view.undoPoints, 1);
    }
}

TEST(CmdCopyKaiToKai, RefusalsSayWhyAndLeaveThePlanUnmodified) {
    struct Case {
        const char* name;
        int32_t sourceWidth;       // 0: nothing on floor 2
        // With a source 3640 wide, 26540 gives 3640 + 26540 + 1820 = 32000, which is still
        // accepted, while 26541 gives 32001 and is refused.
        int32_t destinationRight;  // the right edge of floor 1's drawing
        // At -31500 the same right edge of 32001 brings the error instead of the warning, since
        // drawing and copy together would span 63501 units.
        int32_t destinationLeft;
        std::string message;  // "" when the copy is made
        platform::PromptIcon icon;
    };
    // The copy's right edge is sourceWidth + destinationRight + 1820.
    const std::vector<Case> cases = {
        {"ends exactly at 32000", 3640, 26540, 0, "", platform::PromptIcon::None},
        {"one unit more", 3640, 26541, 0,
         "作図領域が不足しています。[編集]-[全層移動]で全層を移動させれば可能になります。",
         platform::PromptIcon::Warning},
        {"both floors too wide", 3640, 26541, -31500, "建物が大きすぎて作画領域に収めることができません。",
         platform::PromptIcon::Error},
        {"source floor empty", 0, 9100, 0, "2階はまだ作図されていません。", platform::PromptIcon::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformFixture f;
        if (c.sourceWidth > 0) f.AddRoom(Box(0, 0, c.sourceWidth, 910), model::LayerRoom2);
        // Written out corner by corner because the case gives left and right edges, whereas Box
        // takes a width.
        f.AddRoom({{c.destinationLeft, 0},
                   {c.destinationRight, 0},
                   {c.destinationRight, 910},
                   {c.destinationLeft, 910}});
        // Adding the rooms is part of the setup, so the plan is marked saved here; a modified flag
        // seen later can then only come from the command.
        model::MarkPlanSaved(f.plan);
        const size_t before = LayerOrder(f.plan, model::LayerRoom1).size();

        // The result is ok for refusals too. A refusal shows in the prompt and in the unchanged
        // plan, not in the returned status.
        EXPECT_TRUE(editor::CmdCopyKaiToKai(f.editor, model::kFloor2, model::kFloor1).ok());

        if (c.message.empty()) {
            EXPECT_EQ(LayerOrder(f.plan, model::LayerRoom1).size(), before + 1);
            // Nothing is skipped here, yet the maximum is still the copy's edge, because the copy
            // lies to the right of the existing room.
            EXPECT_EQ(LayerBox(f, model::LayerRoom1).max.x, 32000);
            EXPECT_TRUE(f.prompt.shown.empty());
            continue;
        }
        EXPECT_EQ(LayerOrder(f.plan, model::LayerRoom1).size(), before);
        // Must stop the test on failure, as the next lines index the first prompt.
        ASSERT_EQ(f.prompt.shown.size(), 1u);
        EXPECT_EQ(f.prompt.shown[0].text, c.message);
        EXPECT_EQ(f.prompt.shown[0].icon, c.icon);
        EXPECT_FALSE(model::IsPlanModified(f.plan));
        EXPECT_EQ(f.view.undoPoints, 0);
        for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
            EXPECT_EQ(editor_testing::Listed(f.plan, layer).size(), 0u);
    }
}

// Exchanges floors 1 and 3 and checks both ways an element can belong to a floor: rooms and walls
// by their layer, roof elements by the floor number in SubType. Elements of floor 2 and the
// exterior serve as controls that must stay put.
TEST(CmdExchangeKai, FloorsSwapTheirLayersAndRoofElementsTheirFloor) {
    TransformFixture f;
    const model::ElementIndex room1 = f.AddRoom(Box(0, 0, 910, 910), model::LayerRoom1);
    const model::ElementIndex stairs1 =
        editor_testing::AddElement(f.plan, model::LayerRoom1, model::KindKaidan, {{0, 0}, {0, 910}});
    const model::ElementIndex room2 = f.AddRoom(Box(0, 0, 910, 910), model::LayerRoom2);
    const model::ElementIndex room3 = f.AddRoom(Box(0, 0, 910, 910), model::LayerRoom3);
    const model::ElementIndex wall3 =
        editor_testing::AddWall(f.plan, model::LayerGaisyu3, 0, {0, 0}, {910, 0});
    const model::ElementIndex face1 =
        editor_testing::AddElement(f.plan, model::LayerYane, model::KindYaneFace, Box(0, 0, 9, 9), 1);
    const model::ElementIndex dormer3 =
        editor_testing::AddElement(f.plan, model::LayerYaneParts, model::KindDouma, Box(0, 0, 9, 9), 3);
    const model::ElementIndex face2 =
        editor_testing::AddElement(f.plan, model::LayerYane, model::KindYaneFace, Box(0, 0, 9, 9), 2);
    const model::ElementIndex outline1 =
        editor_testing::AddElement(f.plan, model::LayerYane, model::KindYaneOutline, Box(0, 0, 9, 9), 1);
    const model::ElementIndex exterior =
        editor_testing::AddElement(f.plan, model::LayerGaikou, model::KindGaikouArea, Box(0, 0, 9, 9));
    model::MarkPlanSaved(f.plan);
    // Set by hand so that the 0 expected afterwards proves the exchange cleared it.
    f.plan.wide.Model3DReady = 1;

    editor::CmdExchangeKai(f.editor, model::kFloor1, model::kFloor3);

    // The comparison covers order as well as membership: stairs1 was added after room1 and is
    // expected ahead of it.
    EXPECT_EQ(LayerOrder(f.plan, model::LayerRoom3), (std::vector<model::ElementIndex>{stairs1, room1}));
    EXPECT_EQ(LayerOrder(f.plan, model::LayerRoom1), (std::vector<model::ElementIndex>{room3}));
    EXPECT_EQ(LayerOrder(f.plan, model::LayerRoom2), (std::vector<model::ElementIndex>{room2}));
    EXPECT_EQ(LayerOrder(f.plan, model::LayerGaisyu1), (std::vector<model::ElementIndex>{wall3}));
    for (model::ElementIndex e : {room1, stairs1}) EXPECT_EQ(f.el(e).Layer, model::LayerRoom3);
    EXPECT_EQ(f.el(wall3).Layer, model::LayerGaisyu1);
    EXPECT_EQ(f.el(face1).SubType, 3);
    EXPECT_EQ(f.el(dormer3).SubType, 1);
    EXPECT_EQ(f.el(face2).SubType, 2);
    EXPECT_EQ(f.el(outline1).SubType, 1);  // the roof input outline is not among the exchanged kinds
    EXPECT_EQ(f.el(exterior).Layer, model::LayerGaikou);
    EXPECT_TRUE(model::IsPlanModified(f.plan));
    EXPECT_EQ(f.plan.wide.Model3DReady, 0);
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
}

TEST(CmdAllMove, ShiftsByWholeModulesAndRestartsTheHistory) {
    TransformFixture f;
    const model::ElementIndex room = f.AddRoom(Box(5000, 3000, 1820, 910), model::LayerRoom2);
    // The wall sets the left, top and right of the overall box and the room sets its bottom, 3000
    // + 910 = 3910, so the centre comes out right only if both floors are measured.
    const model::ElementIndex wall =
        editor_testing::AddWall(f.plan, model::LayerGaisyu1, 0, {4000, 2000}, {9000, 2000});
    editor::SetSelect(f.editor, room);  // a selected element must not be listed twice

    EXPECT_TRUE(editor::CmdAllMove(f.editor, editor::AllMoveMode::Centre).ok());

    // Box 4000..9000 x 2000..3910: centre (6500, 2955) snaps to (6370, 2730).
    EXPECT_EQ(f.Points(wall), (std::vector<Point>{{4000 - 6370, 2000 - 2730}, {9000 - 6370, 2000 - 2730}}));
    EXPECT_EQ(f.Points(room), Box(5000 - 6370, 3000 - 2730, 1820, 910));
    // The service is told the same offset as the elements, once for the whole move.
    EXPECT_EQ(f.services.hojyoMoves, (std::vector<std::pair<int32_t, int32_t>>{{-6370, -2730}}));
    // The move is recorded as a point without undo, and no ordinary undo point is added.
    EXPECT_EQ(f.view.noUndoPoints, 1);
    EXPECT_EQ(f.view.undoPoints, 0);
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
        EXPECT_EQ(editor_testing::Listed(f.plan, layer).size(), 0u);
    EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));

    // Centring again must change nothing. The box is now -2370..2630 x -730..1180 with its centre
    // at (130, 225), which snaps to (0, 0) and gives a zero offset.
    const std::vector<Point> centred = f.Points(wall);
    EXPECT_TRUE(editor::CmdAllMove(f.editor, editor::AllMoveMode::Centre).ok());
    EXPECT_EQ(f.Points(wall), centred);

    EXPECT_TRUE(editor::CmdAllMove(f.editor, editor::AllMoveMode::TopLeft).ok());
    // Top left (-2370, -730) snaps to (-2730, -910); then -30030 more (30000 on the grid).
    EXPECT_EQ(f.Points(wall)[0], (Point{-2370 + 2730 - 30030, -730 + 910 - 30030}));
}

}  // namespace
