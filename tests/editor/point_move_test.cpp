/*
 * Checks how rectangles mark corners and how the marked points are then moved. SelectMoveVertices
 * fills the editor's MoveVertices and MoveVertexCount; MovePoints, called directly or through
 * VertexMover, reads those marks, shifts the matching points and takes the marks along. Marks are
 * positions rather than element references, which is why elements sharing a corner move together.
 * The tests add their elements first and then enter the mode with CmdPointMove.
 */
#include "editor/handles/point_move.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/change_stamps.h"
#include "transform_fixture.h"

namespace {

using editor_testing::Box;
using editor_testing::TransformFixture;
using model::Point;

// Only the first MoveVertexCount slots hold marks; the vector has spare slots behind them. Sorting
// by x, then y, lets the tests compare marks without relying on the order of marking.
std::vector<Point> Marks(const editor::Editor& e) {
    std::vector<Point> m(e.MoveVertices.begin(), e.MoveVertices.begin() + e.MoveVertexCount);
    std::sort(m.begin(), m.end(), [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return m;
}

// Two rooms sharing the corner (3640, 0) and the edge below it, a door on the shared edge, a wall line
// and a fixture on the corner, and a room of floor 2 there too.
struct TwoRooms : TransformFixture {
    model::ElementIndex left = AddRoom(Box(0, 0, 3640, 2730));
    model::ElementIndex right = AddRoom(Box(3640, 0, 1820, 2730));
    model::ElementIndex door = AddFitting({3640, 0}, {3640, 910});
    model::ElementIndex wall = editor_testing::AddWall(plan, model::LayerGaisyu1, 0, {3640, 0}, {3640, 2730});
    model::ElementIndex fixture =
        editor_testing::AddElement(plan, model::LayerRoom1, model::KindBihin, {{3640, 0}, {4240, 0}}, 300);
    model::ElementIndex upstairs = AddRoom(Box(0, 0, 3640, 2730), model::LayerRoom2);

    TwoRooms() { editor::CmdPointMove(editor); }
};

// A point counts when left <= x < right and top <= y < bottom, after the two corners are put in
// order. For (3640, 0), x from 3640 to 3700 takes it in, x from 3600 to 3640 does not, and a
// rectangle of no width holds nothing.
TEST(SelectMoveVertices, RectangleIncludesItsLeftAndTopEdgesOnly) {
    struct Case {
        const char* name;
        Point p, q;
        std::vector<Point> marked;
    };
    const std::vector<Case> cases = {
        {"corner on the left and top edges", {3640, 0}, {3700, 50}, {{3640, 0}}},
        {"corner on the right edge", {3600, -10}, {3640, 50}, {}},
        {"corner on the bottom edge", {3600, -50}, {3700, 0}, {}},
        {"corners given the other way round", {3700, 50}, {3640, 0}, {{3640, 0}}},
        {"no width", {3640, -10}, {3640, 50}, {}},
        {"door end and room corners", {3600, 900}, {3700, 1000}, {{3640, 910}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoRooms t;
        const int redraws = t.view.redraws;
        editor::SelectMoveVertices(t.editor, c.p, c.q, false);
        EXPECT_EQ(Marks(t.editor), c.marked);
        EXPECT_EQ(t.view.redraws, redraws + 1);
        EXPECT_GT(t.editor.MoveVertices.size(), static_cast<size_t>(t.editor.MoveVertexCount));
    }
}

TEST(SelectMoveVertices, CtrlTogglesWhileAPlainRectangleReplaces) {
    TwoRooms t;
    // Two rooms and the door share this corner, yet it becomes a single mark.
    editor::SelectMoveVertices(t.editor, {3600, -10}, {3700, 10}, false);  // (3640, 0)
    editor::SelectMoveVertices(t.editor, {-10, -10}, {10, 10}, true);      // adds (0, 0)
    EXPECT_EQ(Marks(t.editor), (std::vector<Point>{{0, 0}, {3640, 0}}));
    // Over a marked and an unmarked corner: the first goes, the second comes.
    editor::SelectMoveVertices(t.editor, {3600, -10}, {5500, 10}, true);
    EXPECT_EQ(Marks(t.editor), (std::vector<Point>{{0, 0}, {5460, 0}}));
    editor::SelectMoveVertices(t.editor, {-10, 2700}, {10, 2800}, false);
    EXPECT_EQ(Marks(t.editor), (std::vector<Point>{{0, 2730}}));
}

TEST(SelectMoveVertices, MarksGrowBeyondTheirFirstSlots) {
    TransformFixture f;
    for (int32_t i = 0; i < 30; ++i) f.AddRoom(Box(i * 1000, 0, 500, 500));
    editor::CmdPointMove(f.editor);
    // Each of the 30 rooms has two corners at y 0 and two at y 500, outside the rectangle, which
    // makes 60 marks.
    editor::SelectMoveVertices(f.editor, {-10, -10}, {40000, 10}, false);
    EXPECT_EQ(f.editor.MoveVertexCount, 60);
    EXPECT_GT(f.editor.MoveVertices.size(), 60u);
}

TEST(MovePoints, SharedCornersMoveTogetherAndOneUndoCoversThem) {
    TwoRooms t;
    editor::SelectMoveVertices(t.editor, {3600, -10}, {3700, 10}, false);
    // The saved state and the ready flag are set before the move so that the checks after it can
    // see both change.
    model::MarkPlanSaved(t.plan);
    t.plan.wide.Model3DReady = 1;
    const int undo = t.view.undoPoints;

    // The dialog's "300 right".
    editor::VertexMover mover(t.editor);
    EXPECT_TRUE(mover.MovePoints(300, 0));

    EXPECT_EQ(t.Points(t.left), (std::vector<Point>{{0, 0}, {3940, 0}, {3640, 2730}, {0, 2730}}));
    EXPECT_EQ(t.Points(t.right), (std::vector<Point>{{3940, 0}, {5460, 0}, {5460, 2730}, {3640, 2730}}));
    EXPECT_EQ(t.Points(t.door), (std::vector<Point>{{3940, 0}, {3640, 910}}));
    // The wall line, the fixture and the upstairs room have a point at the marked place too, but
    // they stay: the move takes the rooms and the fitting of this floor.
    EXPECT_EQ(t.Points(t.wall)[0], (Point{3640, 0}));
    EXPECT_EQ(t.Points(t.fixture)[0], (Point{3640, 0}));
    EXPECT_EQ(t.Points(t.upstairs), Box(0, 0, 3640, 2730));
    std::vector<model::ElementIndex> refreshed = t.rooms.refreshed;
    std::sort(refreshed.begin(), refreshed.end());
    EXPECT_EQ(refreshed,
              (std::vector<model::ElementIndex>{std::min(t.left, t.right), std::max(t.left, t.right)}));
    // Moving the corner turns the rectangle into a trapezoid: 3640 x 2730 = 9937200 plus the
    // triangle 300 x 2730 / 2 = 409500 gives 10346700, so the recorded area has to follow the
    // points.
    EXPECT_DOUBLE_EQ(t.plan.records.RoomRecords[t.el(t.left).KindIndex].Menseki,
                     (3640 * 2730 + 300 * 2730 / 2.0));
    EXPECT_EQ(t.view.undoPoints, undo + 1);
    EXPECT_TRUE(model::IsPlanModified(t.plan));
    EXPECT_EQ(t.plan.wide.Model3DReady, 0);

    // The marks went along: a second move takes the same corners on.
    EXPECT_EQ(Marks(t.editor), (std::vector<Point>{{3940, 0}}));
    EXPECT_TRUE(editor::MovePoints(t.editor, 300, 0).ok());
    EXPECT_EQ(t.Points(t.left)[1], (Point{4240, 0}));
    EXPECT_EQ(t.Points(t.right)[0], (Point{4240, 0}));
}

TEST(MovePoints, NothingMarkedStillTakesAnUndoPoint) {
    TwoRooms t;
    model::MarkPlanSaved(t.plan);
    EXPECT_TRUE(editor::MovePoints(t.editor, 0, 300).ok());
    EXPECT_EQ(t.Points(t.left), Box(0, 0, 3640, 2730));
    // Taking an undo point does not by itself mark the plan as modified.
    EXPECT_FALSE(model::IsPlanModified(t.plan));
    EXPECT_EQ(t.view.undoPoints, 1);
}

}  // namespace
