// The pointer's movement and release: the early return on an unchanged snapped point, the rubber
// figures and size read-outs, the site base at its typed length, the red reference dimension, and the
// release that moves the selection only when it moves it.
#include "sheet/editor/sheet_pointer_move.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_drawing_fixture.h"

namespace sheet_editor {
namespace {

using sheet_editor_testing::SheetDrawingFixture;

// The grid pitch is 100, so 120 and 140 both snap to 100 and only 160 reaches 200. The middle
// movement is the one that has to be dropped.
TEST(SheetPointerMove, AMoveWithinOneSnappedPointDoesNothing) {
    SheetDrawingFixture f;
    f.Tool(1);
    f.MovePress(0, 0);
    f.Move(120, 120);
    EXPECT_EQ(f.state.pointer.RubberPoints[1], (model::Point{100, 100}));
    SheetOverlayLine& rubber = f.editorView.overlay.Line1[0];
    EXPECT_TRUE(rubber.visible);
    // Hidden by hand as a probe: if the next movement got as far as the feedback, the line would
    // be visible again.
    rubber.visible = false;
    f.Move(140, 140);
    EXPECT_FALSE(rubber.visible) << "the second movement reached the feedback";
    f.Move(160, 160);
    EXPECT_TRUE(rubber.visible);
    EXPECT_EQ(rubber.b, (model::Point{200, 200}));
}

TEST(SheetPointerMove, TheAreaZoomIsNeverSnappedAndFollowsEveryMovement) {
    SheetDrawingFixture f;
    f.state.pointer.PointerState = SheetStateAreaZoom;
    f.state.zoom.AreaZoomActive = true;
    f.state.zoom.ZoomCorner = {1000, 1000};
    // An unsnapped 1230 is kept, where the grid would give 1200. The far corner of the box lies
    // one unit short of the pointer, at 1229 and 1239.
    f.Move(1230, 1240);
    EXPECT_EQ(f.editorView.overlay.Shape2.min, (model::Point{1000, 1000}));
    EXPECT_EQ(f.editorView.overlay.Shape2.max, (model::Point{1229, 1239}));
    // Now the pointer is above and to the left of the fixed corner, so it becomes the minimum: the
    // box is put in order whichever way it is dragged.
    f.Move(900, 800);
    EXPECT_EQ(f.editorView.overlay.Shape2.min, (model::Point{900, 800}));
    EXPECT_TRUE(f.editorView.overlay.Shape2.visible);
}

struct CaptionCase {
    double units;
    float scale;
    SizeLabel kind;
    const char* caption;
};

TEST(SheetSizeLabels, ALengthReadsInMillimetresAtFullSizeElseInMetres) {
    // 1000 twips are 1000 * 25.4 / 1440 = 17.639 mm, and at a scale of 0.01 that stands for 1.76
    // m. A line shows two decimals and a box one, but a second decimal of zero is dropped, so 567
    // twips read 10.0mm.
    const CaptionCase cases[] = {
        {1000, 0.01f, SizeLabel::Line, "1.76m"}, {1000, 1.0f, SizeLabel::Line, "17.64mm"},
        {1000, 1.0f, SizeLabel::Box, "17.6mm"},  {1000, 0.01f, SizeLabel::Box, "1.76m"},
        {567, 1.0f, SizeLabel::Line, "10.0mm"},  {0, 1.0f, SizeLabel::Line, "0.0mm"},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(SizeCaption(c.units, c.scale, c.kind), c.caption) << c.units << " at " << c.scale;
}

TEST(SheetSizeLabels, TheLineToolShowsItsLengthAtTheMidpointAndTheBoxItsSides) {
    SheetDrawingFixture f;
    // Full size is needed for captions in millimetres; any smaller scale would turn them into
    // metres.
    f.state.job.SheetScale = 1.0f;
    f.Tool(1);
    f.MovePress(0, 0);
    f.Move(1000, 0);
    const SheetOverlayLabel& length = f.editorView.overlay.Label2[0];
    EXPECT_EQ(length.text, "17.64mm");
    EXPECT_EQ(length.at, (model::Point{500, 0}));
    EXPECT_TRUE(length.visible);
    f.Tool(14);
    f.MovePress(0, 0);
    // Width and height differ, so swapped labels would show: 2000 twips give 35.3mm in the first
    // and 1000 give 17.6mm in the second.
    f.Move(2000, 1000);
    EXPECT_EQ(f.editorView.overlay.Label2[0].text, "35.3mm");
    EXPECT_EQ(f.editorView.overlay.Label2[1].text, "17.6mm");
    EXPECT_TRUE(f.editorView.overlay.Shape1.visible);
    EXPECT_EQ(f.editorView.overlay.Shape1.min, (model::Point{0, 0}));
}

TEST(SheetSiteBase, OnTheStartPointTheEndLiesTheTypedLengthToTheRight) {
    SheetDrawingFixture f;
    f.state.pointer.NoSnap = false;
    f.state.pointer.PointerState = SheetStateSiteBaseEnd;
    // Point 0 is the fixed start and point 1 the end being worked out, so the list has to be
    // filled before the first movement.
    f.state.pointer.RubberPoints.assign(4, model::Point{});
    f.state.pointer.RubberPoints[0] = {1000, 1000};
    f.Move(2000, 2000);
    EXPECT_FALSE(f.editorView.overlay.Line1[0].visible) << "no length typed yet";
    // From here the pointer gives only the direction and this value the distance.
    f.state.pointer.SiteLengths[0] = 500;
    f.Move(1000, 1000);
    f.Move(1020, 1000);  // the same snapped point: the base stays
    EXPECT_EQ(f.state.pointer.RubberPoints[1], (model::Point{1500, 1000}));
    EXPECT_TRUE(f.editorView.overlay.Line1[0].visible);
    // Straight along y from the start, so the end is 1000 + 500 = 1500 in y, however far away the
    // pointer is.
    f.Move(1000, 3000);
    EXPECT_EQ(f.state.pointer.RubberPoints[1], (model::Point{1000, 1500}));
}

// A reference dimension from (10000, 10000), hovered at the middle of its corners, and a line elsewhere.
struct HoverFixture : SheetDrawingFixture {
    // Builds the dimension record by hand, then appends the entry that refers to it and flags that
    // entry as a reference. Its hover point is worked out from the corners the engine reports, so
    // it holds even if the layout of a dimension changes.
    HoverFixture() {
        model::SheetStore& store = plan.sheet;
        dimension = sheet::AllocSheetSunpou(store);
        model::SheetSunpou& d = store.SheetSunpous.Records[static_cast<size_t>(dimension)];
        d.Origin = {10000, 10000};
        d.BoxWidth = 2000;
        d.BoxHeight = 500;
        d.Scale = 0.01f;
        // Two items, and ItemCount has to say the same because it is kept apart from the list.
        d.Items = {{0, "", 0, 0}, {2000, "", 0, 0}};
        d.ItemCount = 2;
        const model::SheetEntryIndex e = sheet::AppendSheetOp(store, model::SheetOpSunpou, dimension);
        plan.sheet.LayerTable.At(page).Ops[e.slot()].OpFlags |= model::kSheetOpReference;
        const std::vector<model::Point> corners = sheet::GetSheetSunpouCorners(store, dimension);
        EXPECT_FALSE(corners.empty());
        model::Point lo = corners.front();
        model::Point hi = corners.front();
        for (const model::Point& p : corners) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        middle = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        // An ordinary entry far from the dimension, for the step where the pointer rests on
        // something else.
        Line({0, 20000}, {5000, 20000});
        Tool(11);
    }
    int32_t dimension = -1;
    model::Point middle;
};

TEST(SheetHover, AReferenceDimensionTurnsRedAndHoveringOffItRedrawsOnce) {
    HoverFixture f;
    const int before = f.view.redraws;
    const auto x = static_cast<float>(f.middle.x);
    const auto y = static_cast<float>(f.middle.y);
    f.Move(x, y);
    // The hovered dimension is stored as the complement of its index. Index 0 becomes -1, so it
    // cannot be confused with the 0 that means nothing is hovered.
    EXPECT_EQ(f.state.pointer.LastHoverEntry, ~f.dimension);
    f.Move(x + 1, y);
    EXPECT_EQ(f.view.redraws, before) << "the highlight draws the one dimension, not the page";
    f.Move(2000, 20000);
    EXPECT_EQ(f.state.pointer.LastHoverEntry, ~f.dimension) << "another entry keeps it red";
    // Empty space ends the highlight: one redraw removes the red and the entry goes back to 0. The
    // next movement over empty space finds nothing to remove and must not redraw again.
    f.Move(30000, 30000);
    EXPECT_EQ(f.view.redraws, before + 1);
    EXPECT_EQ(f.state.pointer.LastHoverEntry, 0);
    f.Move(30100, 30000);
    EXPECT_EQ(f.view.redraws, before + 1);
}

TEST(SheetHover, InDebugModeTheTipIsTheMarkTextOfATextAndEmptyElsewhere) {
    SheetDrawingFixture f;
    f.Text({1000, 1000}, {3000, 2000}, "a??mfield-7;b");
    f.Tool(11);
    f.Move(2000, 1500);
    EXPECT_FALSE(f.editorView.tip.has_value()) << "no tip outside the debug mode";
    f.run.DebugMode = true;
    // The same point as before, so the tip has to be worked out again and not skipped because the
    // pointer has not moved.
    f.Move(2000, 1500);
    EXPECT_EQ(f.editorView.tip, "field-7");
    f.Move(9000, 9000);
    EXPECT_EQ(f.editorView.tip, "");
}

// A line selected and pressed on, as the select tool leaves a move.
struct MoveFixture : SheetDrawingFixture {
    // The two presses fall on the middle of the line: the first selects it, the second takes hold
    // of it, which the check on SelectStep confirms.
    explicit MoveFixture(model::Point a) {
        Line(a, {a.x + 1000, a.y});
        Tool(11);
        Press(static_cast<float>(a.x + 500), static_cast<float>(a.y));
        Press(static_cast<float>(a.x + 500), static_cast<float>(a.y));
        EXPECT_EQ(state.pointer.SelectStep, SelectMoving);
        // Drops any undo saved while setting up, so that HasSheetUndo afterwards tells only about
        // the release.
        sheet::ClearSheetUndo(plan.sheet);
    }
};

TEST(SheetRelease, AReleaseWhereThePressWasOnTheGridMovesNothingAndTakesNoUndoPoint) {
    MoveFixture f({1000, 1000});
    f.Release(1500, 1000);
    EXPECT_EQ(f.state.pointer.SelectStep, SelectIdle);
    EXPECT_TRUE(f.state.pointer.NoSnap);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    EXPECT_EQ(f.plan.sheet.SheetLines.Records[0].P1, (model::Point{1000, 1000}));
}

// The pointer does not move, yet the corner at 1030 snaps to 1000, so the line shifts by -30 in x.
// That is a real change and needs its undo point.
TEST(SheetRelease, AReleaseWithoutMovementSnapsAnOffGridCornerAndTakesAnUndoPoint) {
    MoveFixture f({1030, 1000});
    f.Release(1530, 1000);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
    EXPECT_EQ(f.plan.sheet.SheetLines.Records[0].P1, (model::Point{1000, 1000}));
}

TEST(SheetRelease, TheGhostBoxFollowsOnlyWithTheLeftButtonHeld) {
    MoveFixture f({1000, 1000});
    f.Move(3000, 3000, SheetButton::Left);
    // The line was held 500 to the right of its first point, so with the pointer at 3000 the box
    // begins at 2500.
    EXPECT_EQ(f.editorView.overlay.Shape1.min, (model::Point{2500, 3000}));
    f.Move(5000, 5000);
    EXPECT_EQ(f.editorView.overlay.Shape1.min, (model::Point{2500, 3000}));
    // The box stopped at 2500, but the line goes to 5000 - 500 = 4500: the result follows the
    // point of release, not the last box drawn. The right button finishes the move as well.
    f.Release(5000, 5000, SheetButton::Right);
    EXPECT_EQ(f.plan.sheet.SheetLines.Records[0].P1, (model::Point{4500, 5000}));
}

}  // namespace
}  // namespace sheet_editor
