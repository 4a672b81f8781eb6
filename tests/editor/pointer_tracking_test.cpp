/*
 * Drives the editor with scripted pointer moves and presses and checks what the input states show:
 * the snap marker, the rubber-band line or rectangle, the size labels and the points kept for the
 * next press. A move enters through the canvas handler, is snapped where the state asks for it,
 * and updates the editor's points or bulge together with the overlay. What a move sets depends on
 * CurStep, so several tests set the step and the earlier points by hand instead of clicking.
 * Plugins, formulas and fake services have to be in place before the move that uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "editor/redraw/rubber_band.h"
#include "editor/redraw/size_labels.h"
#include "editor/selection/snapping.h"
#include "editor/services/auxiliary_snapping.h"
#include "elements/annotations/plugged_annotations.h"
#include "elements/fittings/plugged_fittings.h"
#include "elements/rooms/room_presses.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "pointer_fixture.h"
#include "summary/formula_quantities.h"
#include "summary/formula_tables.h"

namespace editor_testing {
namespace {

using editor::EditorState;
using editor::MouseButton;
using enum editor::EditorState;

// ---- Snap, marker and what a still point leaves alone ----

TEST(PointerMove, TheMarkerIsGreenOnAFreePointAndYellowOnASnappedOne) {
    struct Case {
        std::string name;
        bool hojyoOn;
        bool lineNear;
        model::Point marker;
        platform::Color colour;
    };
    const std::vector<Case> cases{
        {"grid", false, false, {455, 455}, editor::kRubberYellow},
        {"auxiliary on, no line near", true, false, {300, 500}, editor::kFreePointGreen},
        {"auxiliary on, a crossing near", true, true, {320, 480}, editor::kRubberYellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerFixture f;
        f.services.snapOn = c.hojyoOn;
        if (c.lineNear) f.services.hojyoCrossing = [](model::Point) { return model::Point{320, 480}; };
        f.Enter(StateRoomBox);
        // On the 455 grid this point goes to (455, 455): 300.4 / 455 is 0.66 and 499.6 / 455 is
        // 1.10, both nearest to 1. With auxiliary snapping on, the grid is left out and a free
        // point is only rounded, to (300, 500).
        f.Move(300.4f, 499.6f);
        const planview::OverlayShape& s = f.Overlay().rectShape;
        EXPECT_TRUE(s.Visible);
        // The marker's left and top edges lie 15 before the point it marks.
        EXPECT_EQ(s.Left, static_cast<float>(c.marker.x - 15));
        EXPECT_EQ(s.Top, static_cast<float>(c.marker.y - 15));
        EXPECT_EQ(s.BorderColor, c.colour);
        EXPECT_EQ(f.services.snapped, c.lineNear);
    }
}

TEST(PointerMove, OnlyDelegatedStatesForwardTheMoveAndTheOperationSnapsThroughTheEditor) {
    PointerFixture f;
    f.Enter(StateOperation);
    // The operation is made straight from the factory, without its command, so the log holds only
    // the forwarded move. In that entry 0 is no button and 2 is Ctrl.
    f.editor.CurOperation = f.operations.Create(editor::OperationClass::OpLineClass, f.editor);
    f.Move(12.5f, -3.25f, {.ctrl = true});
    EXPECT_EQ(f.operations.log, std::vector<std::string>{"Line#1 MouseMove 0 2 12.500000 -3.250000"});
    float nx = 0, ny = 0;
    // Both inputs lie just past half a step of 455: 683 is over 682.5 and goes up to 910, -228 is
    // beyond -227.5 and goes to -455.
    editor::ConvOnGrid(f.editor, 683, -228, nx, ny);
    EXPECT_EQ(nx, 910);
    EXPECT_EQ(ny, -455);
    editor::MovePointMark(f.editor, 910, -455, true);
    EXPECT_EQ(f.editor.FirstPoint, (model::Point{910, -455}));
    EXPECT_TRUE(f.Overlay().rectShape.Visible);
    // Hiding the marker ignores the coordinates: FirstPoint keeps the last shown point and does
    // not become (0, 0).
    editor::MovePointMark(f.editor, 0, 0, false);
    EXPECT_FALSE(f.Overlay().rectShape.Visible);
    EXPECT_EQ(f.editor.FirstPoint, (model::Point{910, -455}));
}

TEST(PointerMove, AMoveThatKeepsTheSnappedPointMovesNoOverlayAndDrawsNothing) {
    for (EditorState state : {StateRoomBox, StateRoomPolygon, StateKabeInput, StateHojyoInput}) {
        SCOPED_TRACE(std::to_string(editor::Value(state)));
        PointerFixture f;
        annotations_testing::PlugAnnotations(f.plugins, f.windows);
        f.Enter(state);
        f.Click(455, 455);
        // The auxiliary line's diagonal end follows the unsnapped pointer; Shift holds it to the grid.
        const editor::KeyModifiers keys{.shift = state == StateHojyoInput};
        f.Move(2275, 3185, keys);
        // This is a copy, since the second move may write to the live overlay. (2275, 3185) is 5
        // and 7 steps of 455, and (2290, 3170) is only 15 away on each axis, so both moves snap to
        // the same point.
        const planview::OverlayItems before = f.Overlay();
        const size_t drawn = f.view.canvas.Lines().size();
        const size_t logged = f.view.log.size();
        f.Move(2290, 3170, keys);
        const planview::OverlayItems& after = f.Overlay();
        EXPECT_EQ(after.rectShape.Left, before.rectShape.Left);
        EXPECT_EQ(after.rectShape.Width, before.rectShape.Width);
        EXPECT_EQ(after.LineShape[0].X2, before.LineShape[0].X2);
        EXPECT_EQ(after.LineShape[0].Y2, before.LineShape[0].Y2);
        EXPECT_EQ(after.SizeLabel[0].Caption, before.SizeLabel[0].Caption);
        EXPECT_EQ(f.view.canvas.Lines().size(), drawn);
        EXPECT_EQ(f.view.log.size(), logged);
    }
}

// ---- Size labels ----

TEST(SizeLabels, TheRoomBoxShowsWidthDepthAndTheTatamiCount) {
    PointerFixture f;
    rooms::AddRoomPresses(f.plugins);
    f.Enter(StateRoomBox);
    f.Click(455, 455);
    f.Move(2275, 455);  // a flat box
    EXPECT_EQ(f.Label(0).Caption, "1820");
    EXPECT_EQ(f.Label(1).Caption, "0");
    EXPECT_TRUE(f.Label(1).Visible);
    EXPECT_FALSE(f.Label(2).Visible);

    // The count of mats of one module by two, through the run's tatami formula.
    summary::FormulaTables tables;
    tables.JyousuFormula = "床面積/(2*モジュール*モジュール)";
    summary::QuantityState state;
    summary::PlanQuantities values{f.plan, f.settings, state};
    planview::JyousuFormulaRun run{tables, values, state};
    // The editor keeps a plain pointer, so the run and what it was built from must live until the
    // last move of the test.
    f.editor.jyousuFormula = &run;
    f.Move(2275, 2275);
    // 1820 x 1820 is two tatami of 910 x 1820.
    EXPECT_EQ(f.Label(2).Caption, "2帖");
    EXPECT_TRUE(f.Label(2).Visible);
    const planview::OverlayShape& r = f.Overlay().rectShape;
    const float labelWidth = 2 * FakeEditorView::kLabelCharWidth;
    // The fake view measures a caption by its characters; the count has two, and its label is
    // centred in the rectangle with fractions cut off.
    EXPECT_EQ(f.Label(2).Left, r.Left + std::trunc((r.Width - labelWidth) / 2));
    EXPECT_EQ(f.Label(2).Top, r.Top + std::trunc((r.Height - FakeEditorView::kLabelHeight) / 2));
    // The width label stands 45 above the rectangle, the depth label 90 left of it.
    EXPECT_EQ(f.Label(0).Top, r.Top - (FakeEditorView::kLabelHeight + 45));
    EXPECT_EQ(f.Label(1).Left, r.Left - (4 * FakeEditorView::kLabelCharWidth + 90));
}

// The count is a single: 2730 x 4550 at a 910 module comes out as 7.4999995 and reads 7.5, with at
// most seven significant digits.
TEST(SizeLabels, TheTatamiCountShowsSevenSignificantDigits) {
    // With a module of 910, 2730 x 4550 is 3 by 5 modules, and 15 / 2 gives 7.5; 3185 x 2275 is
    // 3.5 by 2.5, which gives 4.375. All corners are multiples of 455, so snapping leaves them
    // alone.
    struct Case {
        model::Point corner;
        std::string caption;
    };
    const std::vector<Case> cases{
        {{2730, 4550}, "7.5帖"}, {{2730, 2730}, "4.5帖"}, {{910, 455}, "0.25帖"}, {{3185, 2275}, "4.375帖"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        PointerFixture f;
        rooms::AddRoomPresses(f.plugins);
        summary::FormulaTables tables;
        tables.JyousuFormula = "床面積/(部屋モジュール*部屋モジュール*2)";
        summary::QuantityState state;
        summary::PlanQuantities values{f.plan, f.settings, state};
        planview::JyousuFormulaRun run{tables, values, state};
        f.editor.jyousuFormula = &run;
        f.Enter(StateRoomBox);
        f.Click(0, 0);
        f.Move(static_cast<float>(c.corner.x), static_cast<float>(c.corner.y));
        EXPECT_EQ(f.Label(2).Caption, c.caption);
    }
    // The eighth digit is rounded away: 7.4999995 becomes 7.5 and 12345.678 becomes 12345.68. A
    // whole number gets no decimal point.
    EXPECT_EQ(editor::GeneralNumber(7.4999995f), "7.5");
    EXPECT_EQ(editor::GeneralNumber(12345.678f), "12345.68");
    EXPECT_EQ(editor::GeneralNumber(6.0f), "6");
}

TEST(SizeLabels, APolygonSegmentShowsOnlyItsNonZeroExtents) {
    // across and down say whether labels 0 and 1 are visible; down is not checked for
    // StateGaikouPolygon. A hidden label still gets its caption, so the vertical segment expects
    // "0" in label 0.
    struct Case {
        EditorState state;
        model::Point to;
        bool across;
        bool down;
        std::string caption0;
    };
    const Case cases[] = {
        {StateRoomPolygon, {1820, 0}, true, false, "1820"},
        {StateRoomPolygon, {0, 910}, false, true, "0"},
        {StateRoomPolygon, {1365, 910}, true, true, "1365"},
        {StateGaikouPolygon, {1365, 910}, true, false, "1641"},  // the rounded length 1640.53, centred
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption0);
        PointerFixture f;
        rooms::AddRoomPresses(f.plugins);
        f.Enter(c.state);
        f.Click(0, 0);
        f.Move(static_cast<float>(c.to.x), static_cast<float>(c.to.y));
        EXPECT_EQ(f.Label(0).Visible, c.across);
        EXPECT_EQ(f.Label(0).Caption, c.caption0);
        if (c.state == StateGaikouPolygon) {
            EXPECT_EQ(f.Label(0).Left, std::trunc((1365 - 4 * FakeEditorView::kLabelCharWidth) / 2));
            EXPECT_EQ(f.Label(0).Top, std::trunc((910 - FakeEditorView::kLabelHeight) / 2));
        } else {
            EXPECT_EQ(f.Label(1).Visible, c.down);
        }
    }
}

// ---- Auxiliary lines and the arc ----

TEST(HojyoInput, TheLineKeepsToZeroFortyFiveOrNinetyDegreesUnlessShiftIsHeld) {
    // The direction follows from the slope: 59 over 100 is still level, 61 over 100 is diagonal
    // and 170 over 100 is upright. A diagonal keeps the horizontal length, so (100, 61) ends at
    // (100, 100); an upright line drops x, so (100, 170) ends at (0, 170).
    struct Case {
        std::string name;
        model::Point pointer;
        editor::KeyModifiers keys;
        model::Point end;
    };
    const std::vector<Case> cases{
        {"59 down is level", {100, 59}, {}, {100, 0}},
        {"61 down is diagonal", {100, 61}, {}, {100, 100}},
        {"diagonal upwards", {100, -61}, {}, {100, -100}},
        {"170 down is upright", {100, 170}, {}, {0, 170}},
        {"shift frees it", {100, 61}, {.shift = true}, {100, 61}},
        {"ctrl takes the auxiliary crossing", {100, 170}, {.ctrl = true}, {0, 333}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerFixture f;
        annotations_testing::PlugAnnotations(f.plugins, f.windows);
        f.SetGrid(0, 0);
        f.services.snapOn = true;
        // Past y 100 the fake reports a crossing at (40, 333). Only the Ctrl case takes it, and
        // the line is still held upright, which gives (0, 333); the same pointer without Ctrl ends
        // at y 170.
        f.services.hojyoCrossing = [](model::Point p) { return p.y > 100 ? model::Point{40, 333} : p; };
        f.Enter(StateHojyoInput);
        f.Move(0, 0);
        EXPECT_EQ(f.editor.FirstPoint, (model::Point{0, 0}));
        // The step is set by hand in place of the first press, so the overlay line needs its start
        // set here as well before the next move carries its end.
        f.editor.CurStep = 1;
        editor::SetLineShape(f.editor, 0, {0, 0}, {0, 0});
        f.Move(static_cast<float>(c.pointer.x), static_cast<float>(c.pointer.y), c.keys);
        EXPECT_EQ(f.editor.SecondPoint, c.end);
        EXPECT_EQ(editor::LineEnd(f.editor, 0), c.end);
    }
}

TEST(HojyoOffset, TheOffsetLineFollowsThePointerAtThePalettesDistance) {
    PointerFixture f;
    annotations_testing::PlugAnnotations(f.plugins, f.windows);
    f.Enter(StateHojyoOffset);
    f.editor.CurStep = 1;
    annotations_testing::HojyoOf(f.windows).offset = 100000;  // beyond 16 bits
    // The fake answers with this line; the recorded distance is what shows the palette's value
    // arriving uncut.
    f.services.offsetLine = editor::HojyoOffsetLine{{0, 100000}, {910, 100000}};
    f.Move(10, 20);
    EXPECT_EQ(f.services.offsetDistances, std::vector<int32_t>{100000});
    EXPECT_TRUE(f.Overlay().LineShape[0].Visible);
    EXPECT_EQ(f.editor.SecondPoint, (model::Point{910, 100000}));
    annotations_testing::HojyoOf(f.windows).offset.reset();  // a number out of range shows no line
    f.Move(30, 40);
    // The count of requests stays at 1: without a distance the service is not asked, and the old
    // line is hidden rather than left standing.
    EXPECT_EQ(f.services.offsetDistances.size(), 1u);
    EXPECT_FALSE(f.Overlay().LineShape[0].Visible);
}

TEST(RoomArc, TheBulgeIsZeroOnTheChordAndChangesSignAcrossIt) {
    PointerFixture f;
    f.SetGrid(0, 0);
    f.Enter(StateRoomArc);
    f.editor.FirstPoint = {0, 0};
    f.editor.SecondPoint = {2000, 0};
    f.editor.CurStep = 2;
    f.Move(1000, 0);
    EXPECT_EQ(f.editor.ArcBulge, 0);
    f.Move(1000, 500);
    // The bulge's size is the pointer's distance from the chord, 500 here. The test fixes that
    // size and the change of sign, not which side is positive.
    const float below = f.editor.ArcBulge;
    f.Move(1000, -500);
    const float above = f.editor.ArcBulge;
    EXPECT_EQ(std::fabs(below), 500);
    EXPECT_EQ(below, -above);
    // Every move draws the old arc away and the new one, in XOR: the canvas ends as it began.
    EXPECT_GT(f.view.canvas.Lines().size(), 0u);
}

// ---- Edges: fittings, wall finishes, room divide ----

struct SeatCase {
    std::string name;
    float footX;
    model::Point first;
    model::Point second;
};

// A width of 600 seats as a span of 720. Centred on foot 1400 it would run from 1040 to 1760; 1760
// is 60 short of grid point 1820 while 1040 is 130 from 910, so the fitting is anchored at 1820
// and runs back to 1100. The label still reads 600.
TEST(TateguSeating, AFittingOnALevelEdgeAnchorsTheNearerSnappedEnd) {
    const std::vector<SeatCase> cases{
        {"foot 1200", 1200, {910, 0}, {1630, 0}},
        {"foot 1400", 1400, {1820, 0}, {1100, 0}},
        {"foot 1000", 1000, {910, 0}, {1630, 0}},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointerFixture f;
        fittings_testing::PlugFittings(f.plugins, f.editor);
        f.SetGrid(910, 910);
        f.Add(model::KaiToRoomLayer(f.editor.CurKai), model::KindRoom,
              {{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}});
        f.Enter(StateTateguInput);
        fittings::RunOf(f.editor).CurTategu.Width = 600;
        f.Move(c.footX, 40);
        EXPECT_EQ(f.editor.FirstPoint, c.first);
        EXPECT_EQ(f.editor.SecondPoint, c.second);
        EXPECT_TRUE(f.Overlay().LineShape[0].Visible);
        EXPECT_TRUE(f.Overlay().rectShape.Visible);
        EXPECT_EQ(f.Label(0).Caption, "600");
    }
}

TEST(TateguSeating, ADiagonalEdgeCentresTheFittingUnsnappedAndACornerBayNeedsAnEnd) {
    PointerFixture f;
    fittings_testing::PlugFittings(f.plugins, f.editor);
    f.SetGrid(910, 910);
    // A 30 degree edge from the origin.
    f.Add(model::KaiToRoomLayer(f.editor.CurKai), model::KindRoom, {{0, 0}, {2598, 1500}, {0, 3000}});
    f.Enter(StateTateguInput);
    fittings::RunOf(f.editor).CurTategu.Width = 600;
    // This is the middle of the 3000 long edge. Half of the 720 span, 360, has components 311.8
    // and 180 at 30 degrees, so the ends are near (1611, 930) and (987, 570); the tolerance of 1.5
    // leaves room for whole-number points.
    f.Move(1299, 750);
    const double dx = 720 * std::cos(std::numbers::pi / 6) / 2, dy = 720 * 0.5 / 2;
    EXPECT_NEAR(f.editor.FirstPoint.x, 1299 + dx, 1.5);
    EXPECT_NEAR(f.editor.FirstPoint.y, 750 + dy, 1.5);
    EXPECT_NEAR(f.editor.SecondPoint.x, 1299 - dx, 1.5);
    EXPECT_NEAR(f.editor.SecondPoint.y, 750 - dy, 1.5);
    EXPECT_FALSE(f.Overlay().rectShape.Visible);
    EXPECT_TRUE(f.Overlay().LineShape[0].Visible);

    fittings::RunOf(f.editor).CurTategu.Type = 3;  // a corner bay window touching no end of the edge
    f.Move(1299, 750);
    EXPECT_FALSE(f.Overlay().LineShape[0].Visible);
    EXPECT_FALSE(f.Label(0).Visible);
}

TEST(RoomDivide, TheDividingLineKeepsToARoomEdgeNearThePointer) {
    PointerFixture f;
    f.Add(model::KaiToRoomLayer(f.editor.CurKai), model::KindRoom,
          {{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}});
    f.Enter(StateRoomDivide);
    // Near the edge at y 0 the marker sits on that edge, with x moved to the grid: 1400 becomes
    // 1365, three steps of 455.
    f.Move(1400, 60);
    EXPECT_EQ(f.editor.FirstPoint, (model::Point{1365, 0}));
    EXPECT_TRUE(f.Overlay().rectShape.Visible);
    f.Move(1400, 1500);  // no edge near: no marker
    EXPECT_FALSE(f.Overlay().rectShape.Visible);
    f.editor.FirstPoint = {1365, 0};
    f.editor.CurStep = 1;
    editor::SetLineShape(f.editor, 0, f.editor.FirstPoint, f.editor.FirstPoint);
    // 3600 is 40 from the edge at 3640, so the end takes the edge. In the next move 2000 is near
    // no edge and goes to the grid: 2000 / 455 is 4.4, so 4 steps, 1820.
    f.Move(1400, 3600);
    EXPECT_EQ(f.editor.SecondPoint, (model::Point{1365, 3640}));
    f.Move(1400, 2000);  // away from edges the snapped pointer
    EXPECT_EQ(f.editor.SecondPoint, (model::Point{1365, 1820}));
    EXPECT_EQ(editor::LineEnd(f.editor, 0), (model::Point{1365, 1820}));
}

}  // namespace
}  // namespace editor_testing
