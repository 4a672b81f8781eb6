/*
 * Drives a drag of several selected elements through the pointer handlers: a press, some moves and
 * a release. DragFloor provides the plan, the selection and the grid. The moves shift the elements
 * and their ghost lines at once, while change stamps, the undo point and the redraw wait for the
 * release. The first test checks the snapping arithmetic during the moves, the second what the
 * release does and whether undo restores the start.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editor/selection/selection.h"
#include "editor/selection/selection_lists.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "pointer_fixture.h"
#include "selection_fixture.h"
#include "subsystem_kind_rows.h"
#include "support/gui_app.h"
#include "undo_fixture.h"

namespace editor_testing {
namespace {

using editor::MouseButton;
using enum editor::EditorState;
using Points = std::vector<model::Point>;

// Two selected rooms with their label points and a selected fitting, on the grid of module 910 and
// step 455.
struct DragFloor : PointerFixture {
    testing_support::GuiApp gui;  // the redraw lays the room-name handle, measured in the name's font
    DragFloor() {
        AddSubsystemKindRows(plugins);
        roomB = AddRoom(Box(3640, 0, 1820, 2730));
        roomA = AddRoom(Box(0, 0, 3640, 2730));
        fitting = Add(model::LayerTategu1, model::KindTategu, {{500, 2730}, {1000, 2730}});
        Enter(StateSelect);
        // The order matters for the ghost lines: roomB is selected after roomA, so its edges come
        // first.
        for (model::ElementIndex e : {roomA, roomB, fitting}) editor::SetSelect(editor, e);
    }
    model::ElementIndex AddRoom(Points outline) {
        const model::ElementIndex e = Add(model::LayerRoom1, model::KindRoom, std::move(outline));
        // Label finds the record through KindIndex, so this has to be set before the label is
        // written.
        El(e).KindIndex = model::NewRoomRecord(plan, e);
        Label(e) = {100, 200};
        return e;
    }
    // The label position is kept in the room's record and not among the element's points, so a
    // move has to shift it separately.
    model::Point& Label(model::ElementIndex room) {
        return plan.records.RoomRecords[El(room).KindIndex].LabelPos;
    }
    // Copies just the first Count points, the ones in use, so a result kept by a caller does not
    // follow later moves.
    Points Outline(model::ElementIndex e) {
        return {El(e).Points.begin(), El(e).Points.begin() + El(e).Count};
    }
    void Release(float x, float y) { editor::mainCanvas_MouseUp(editor, At(x, y, MouseButton::Left)); }

    model::ElementIndex roomA = model::kNoElement, roomB = model::kNoElement, fitting = model::kNoElement;
};

Points Shifted(Points points, model::Point by) {
    for (model::Point& p : points) p = {p.x + by.x, p.y + by.y};
    return points;
}

struct DragCase {
    std::string name;
    double step;
    model::Point origin;
    std::vector<model::Point> moves;  // pointer positions after the press at (1000, 1500)
    model::Point moved;               // where the selection then stands, from its start
};

// The shift is worked out from the press point to the present pointer position and rounded to the
// nearest step on each axis. Intermediate moves therefore leave no rounding error behind.
TEST(DragMove, TheSelectionFollowsWholeSnapStepsOfTheDisplacementWithoutRedrawing) {
    // From (1000, 1500), the pointer at (1200, 1600) is 200 and 100 away, both under half of 455,
    // so nothing moves. At (1470, 1490) the distances are 470 and -10, which give one step and
    // none. With a step of 910, 470 is just over half, so the shift is 910. The origin of 455
    // plays no part, since only the displacement is rounded.
    const std::vector<DragCase> cases{
        {"less than half a step moves nothing", 455, {}, {{1200, 1600}}, {0, 0}},
        {"a step and a bit moves a step", 455, {}, {{1470, 1490}}, {455, 0}},
        {"back at the press point it is where it began",
         455,
         {},
         {{1470, 1490}, {2000, 2400}, {1000, 1500}},
         {0, 0}},
        {"a grid origin between the steps does not jump", 910, {455, 0}, {{1001, 1500}}, {0, 0}},
        {"nor shifts the steps", 910, {455, 0}, {{1470, 1490}}, {910, 0}},
        {"a step of half the module with that origin", 455, {455, 0}, {{1001, 1500}}, {0, 0}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        DragFloor f;
        f.SetGrid(910, c.step, c.origin);
        // Only presses the button; the drag stays open, as the next check of CurStep confirms.
        f.Click(1000, 1500);
        ASSERT_EQ(f.editor.CurStep, editor::StepDragMove);
        // Read after the press, so that a redraw caused by the moves alone would show.
        const int redraws = f.view.redraws;
        for (model::Point p : c.moves) f.Move(static_cast<float>(p.x), static_cast<float>(p.y));
        EXPECT_EQ(f.Outline(f.roomA), Shifted(Box(0, 0, 3640, 2730), c.moved));
        EXPECT_EQ(f.Outline(f.roomB), Shifted(Box(3640, 0, 1820, 2730), c.moved));
        EXPECT_EQ(f.Outline(f.fitting), Shifted({{500, 2730}, {1000, 2730}}, c.moved));
        EXPECT_EQ(f.Label(f.roomA), (model::Point{100 + c.moved.x, 200 + c.moved.y}));
        EXPECT_EQ(f.view.redraws, redraws);
        EXPECT_EQ(f.view.undoPoints, 0);
        // The ghost lines by pick list: the rooms' layer (the last selected first), then the fitting's.
        ASSERT_EQ(f.Overlay().GhostLineCount, 9);
        const planview::OverlayLine& fittingLine = f.Overlay().LineShape[8];
        EXPECT_EQ(fittingLine.X1, float(500 + c.moved.x));
        EXPECT_EQ(fittingLine.X2, float(1000 + c.moved.x));
        EXPECT_EQ(f.Overlay().LineShape[4].X1, float(c.moved.x)) << "roomA's first edge";
    }
}

TEST(DragMove, TheReleaseBumpsByKindTakesOneUndoPointAndRedrawsOnce) {
    DragFloor f;
    UndoFixture undo(f.view, f.plan);
    // Records the state before the press, to which the Undo at the end has to return.
    undo.Snapshot();
    // A copy is needed here; a reference would change along with the stamps and every difference
    // would be zero.
    const std::array<int32_t, model::kChangeStampCount> before = f.plan.stamps.ChangeStamps;
    f.Click(1000, 1500);
    f.Move(1470, 1490);
    // Counted after the move, so the single extra redraw belongs to the release.
    const int redraws = f.view.redraws;
    f.Release(1470, 1490);

    const auto& stamps = f.plan.stamps.ChangeStamps;
    EXPECT_EQ(stamps[2] - before[2], 2) << "once per room";
    EXPECT_EQ(stamps[35] - before[35], 1) << "once per fitting";
    // This stamp rises by one although three elements moved, unlike the two above, which count
    // elements.
    EXPECT_EQ(stamps[6] - before[6], 1);
    EXPECT_EQ(f.services.kosyou.size(), 1u);
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.view.redraws, redraws + 1);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    EXPECT_EQ(f.editor.DragElement, model::kNoElement);
    EXPECT_EQ(f.Overlay().GhostLineCount, 0);
    EXPECT_FALSE(f.Overlay().LineShape[0].Visible);
    EXPECT_TRUE(editor::IsSelected(f.El(f.roomA)));

    // The first release set the step back to idle, so a repeated one must not record another undo
    // point.
    f.Release(1470, 1490);
    EXPECT_EQ(f.view.undoPoints, 1) << "a second release finds no drag";

    undo.Undo();
    EXPECT_EQ(f.Outline(f.roomA), Box(0, 0, 3640, 2730));
    // The label lives in the room record, so undo must bring back records as well as element
    // points.
    EXPECT_EQ(f.Label(f.roomA), (model::Point{100, 200}));
}

}  // namespace
}  // namespace editor_testing
