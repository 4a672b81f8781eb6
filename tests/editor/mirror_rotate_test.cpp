/*
 * Checks mirrored copying and rotation of the selection on real plan data. Elements are added
 * through the fixture, selected, and passed to RevCopyToSide or CmdKaiten; the resulting points,
 * kind records, selection flags and undo count are then compared with values worked out by hand.
 * Rotation takes its angle from a dialog, replaced here by a scripted one. Plan coordinates have y
 * growing downwards, which decides the signs of the expected points.
 */
#include "editor/transforms/mirror_rotate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "editor/selection/editing_helpers.h"
#include "editor/selection/selection.h"
#include "model/change_stamps.h"
#include "model/records/kind_records.h"
#include "model/records/stairs_step_records.h"
#include "transform_fixture.h"

namespace {

using editor_testing::Box;
using editor_testing::Listed;
using editor_testing::TransformFixture;
using model::Point;

// Answers the angle dialog without a window: ok is what ShowModal returns, and the angle is given
// in degrees but handed over in radians, as GetRad must. The starting angle passed to SetKakudo is
// ignored.
class ScriptedAngle : public editor::AngleDialog {
  public:
    ScriptedAngle(bool ok, float degrees) : ok_(ok), degrees_(degrees) {}
    void SetKakudo(float) override {}
    bool ShowModal() override { return ok_; }
    float GetRad() const override { return static_cast<float>(degrees_ * std::numbers::pi / 180.0); }

  private:
    bool ok_;
    float degrees_;
};

// Grows an empty box over every point of the given elements, so the result does not depend on the
// order of the vertices, which mirroring changes.
model::BoundingBox BoxOf(TransformFixture& f, const std::vector<model::ElementIndex>& elements) {
    model::BoundingBox box = model::InitBoundingBox();
    for (model::ElementIndex e : elements)
        for (Point p : f.Points(e)) model::ExtendBoundingBox(box, p);
    return box;
}

// The gap is two modules, 2 * 910 = 1820. Going right, the image starts at 9100 + 1820 = 10920 and
// ends 9100 further on, at 20020. Going up, it ends at -1820 and starts at -1820 - 4550 = -6370.
// The other axis keeps its range.
TEST(RevCopyToSide, ImageLandsTwoModulesBeyondTheBoxOnEachSide) {
    struct Case {
        editor::MirrorSide side;
        model::BoundingBox expected;
    };
    // Selection box x 0..9100, y 0..4550 on a 910 module.
    const std::vector<Case> cases = {
        {editor::MirrorSide::Up, {{0, -6370}, {9100, -1820}}},
        {editor::MirrorSide::Right, {{10920, 0}, {20020, 4550}}},
        {editor::MirrorSide::Down, {{0, 6370}, {9100, 10920}}},
        {editor::MirrorSide::Left, {{-10920, 0}, {-1820, 4550}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        TransformFixture f;
        const model::ElementIndex room = f.AddRoom(Box(0, 0, 9100, 4550));
        // The stairs and the door lie within the room's box, so the room alone sets the selection
        // box and the expected image.
        const model::ElementIndex stairs = editor_testing::AddElement(
            f.plan, model::LayerRoom1, model::KindKaidan, {{910, 910}, {910, 3640}, {2730, 3640}});
        f.el(stairs).KindIndex = model::NewKaidanRecord(f.plan, stairs);
        f.plan.stairsSteps.KaidanStepRecords[f.el(stairs).KindIndex.slot()].CutAngle = 30;
        const model::ElementIndex door = f.AddFitting({910, 0}, {1820, 0}, 1);
        for (model::ElementIndex e : {room, stairs, door}) editor::SetSelect(f.editor, e);

        EXPECT_TRUE(editor::RevCopyToSide(f.editor, c.side).ok());

        const std::vector<model::ElementIndex> rooms = Listed(f.plan, model::LayerRoom1);
        ASSERT_EQ(rooms.size(), 2u);
        // The two elements are told apart by kind, so the test does not rely on the order in which
        // the copies are listed.
        const model::ElementIndex roomCopy = f.el(rooms[0]).Kind() == model::KindRoom ? rooms[0] : rooms[1];
        const model::ElementIndex stairsCopy = roomCopy == rooms[0] ? rooms[1] : rooms[0];
        const model::BoundingBox got = BoxOf(f, {roomCopy});
        EXPECT_EQ(got.min, c.expected.min);
        EXPECT_EQ(got.max, c.expected.max);
        // A reflection turns the sign of the signed area, so a positive area shows that the copy's
        // vertices were put back in the usual order.
        EXPECT_GT(model::TwicePolygonArea(f.Points(roomCopy)), 0);
        // The copy has a step record of its own: its angle is negated while the original's stays
        // at 30. A shared record would fail one of the two checks.
        EXPECT_EQ(f.plan.stairsSteps.KaidanStepRecords[f.el(stairsCopy).KindIndex.slot()].CutAngle, -30);
        EXPECT_EQ(f.plan.stairsSteps.KaidanStepRecords[f.el(stairs).KindIndex.slot()].CutAngle, 30);
        ASSERT_EQ(Listed(f.plan, model::LayerTategu1).size(), 1u);
        // Mirroring also swaps the door's subtype, from 1 to 2.
        EXPECT_EQ(f.el(Listed(f.plan, model::LayerTategu1)[0]).SubType, 2);
        EXPECT_FALSE(f.el(room).Flags & model::FlagSelected);
        EXPECT_TRUE(editor_testing::SelectionConsistent(f.plan));
    }
}

// An empty selection counts as success, but it must add no element and leave no undo point behind.
TEST(RevCopyToSide, NothingSelectedDoesNothing) {
    TransformFixture f;
    f.AddRoom(Box(0, 0, 910, 910));
    EXPECT_TRUE(editor::RevCopyToSide(f.editor, editor::MirrorSide::Right).ok());
    EXPECT_EQ(editor_testing::LayerOrder(f.plan, model::LayerRoom1).size(), 1u);
    EXPECT_EQ(f.view.undoPoints, 0);
}

// The rotation checked against a rotation worked out by hand, on points off every axis.
TEST(RotateSelect, TurnsClockwiseOnScreenAboutTheSnappedCentre) {
    struct Case {
        const char* name;
        float degrees;
        std::vector<Point> wall;  // box centre (0, 0) unless the wall says otherwise
        std::vector<Point> expected;
    };
    // With y downwards, a quarter turn about (cx, cy) sends (x, y) to (cx - (y - cy), cy + (x -
    // cx)): about the origin (1000, 300) becomes (-300, 1000). In the last case (1000, 0) lies 820
    // left of the snapped centre and lands at (1820, -820).
    const std::vector<Case> cases = {
        {"quarter turn", 90, {{1000, 0}, {-1000, 0}}, {{0, 1000}, {0, -1000}}},
        {"asymmetric quarter turn", 90, {{1000, 300}, {-1000, -300}}, {{-300, 1000}, {300, -1000}}},
        {"half turn", 180, {{1000, 300}, {-1000, -300}}, {{-1000, -300}, {1000, 300}}},
        {"minus quarter", -90, {{1000, 300}, {-1000, -300}}, {{300, -1000}, {-300, 1000}}},
        // Box centre (1500, 0) snaps to (1820, 0) on the 910 grid.
        {"off-grid centre", 90, {{1000, 0}, {2000, 0}}, {{1820, -820}, {1820, 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformFixture f;
        const model::ElementIndex wall =
            editor_testing::AddWall(f.plan, model::LayerGaisyu1, 0, c.wall[0], c.wall[1]);
        editor::SetSelect(f.editor, wall);
        ScriptedAngle angle(true, c.degrees);
        EXPECT_TRUE(editor::CmdKaiten(f.editor, angle).ok());
        // Compared exactly, although a float angle is never quite a quarter turn and the turned
        // coordinates can come out slightly off a whole number.
        EXPECT_EQ(f.Points(wall), c.expected);
        EXPECT_EQ(f.view.undoPoints, 1);
    }
}

// Runs a cancelled rotation and then an accepted one on the same plan.
TEST(CmdKaiten, RotationRefreshesRoomsAndCountsAsUnsaved) {
    TransformFixture f;
    const model::ElementIndex room = f.AddRoom(Box(0, 0, 1820, 910));
    editor::SetSelect(f.editor, room);
    // Gives both runs a known start: a plan with nothing unsaved and a 3D model marked ready, so
    // the accepted turn can be seen to change both.
    model::MarkPlanSaved(f.plan);
    f.plan.wide.Model3DReady = 1;
    ScriptedAngle cancelled(false, 90);
    EXPECT_TRUE(editor::CmdKaiten(f.editor, cancelled).ok());
    EXPECT_EQ(f.Points(room), Box(0, 0, 1820, 910));
    EXPECT_FALSE(model::IsPlanModified(f.plan));
    EXPECT_EQ(f.view.undoPoints, 0);
    // Cancelling still redraws the view, though points, saved state and undo count are untouched.
    EXPECT_GE(f.view.redraws, 1);

    ScriptedAngle quarter(true, 90);
    EXPECT_TRUE(editor::CmdKaiten(f.editor, quarter).ok());
    EXPECT_EQ(f.rooms.refreshed, std::vector<model::ElementIndex>{room});
    EXPECT_TRUE(model::IsPlanModified(f.plan));
    EXPECT_EQ(f.plan.wide.Model3DReady, 0);
    // Unlike mirroring, a rotation keeps the winding, and the turned room itself stays selected.
    EXPECT_GT(model::TwicePolygonArea(f.Points(room)), 0);
    EXPECT_TRUE(f.el(room).Flags & model::FlagSelected);
}

}  // namespace
