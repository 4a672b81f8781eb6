// The drawing tools pressed as a user gives them, with the real sheet engine behind a fake view: what
// each press adds to the page, the state it leaves, and the undo point it takes (or does not).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "sheet/editor/sheet_toolbar_commands.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_drawing_fixture.h"

namespace sheet_editor {
namespace {

using sheet_editor_testing::SheetDrawingFixture;

// Drives the drawing tools through the pointer: a command code picks the tool, moves and presses
// feed it, and the page's entries are read back. PointerState carries a tool from one press to the
// next, so the tests check it together with the entries, the overlay shapes and the draw mode. A
// press that adds nothing must also leave the undo points alone, since a needless one would hide
// the edit before it.
bool Chained(const model::SheetOp& op) {
    return (op.OpFlags & model::kSheetOpChained) != 0;
}

// The first press sets the start; each further one finishes a line and starts the next from its
// end, so n left presses give n - 1 lines.
TEST(SheetLineTool, ThreePressesMakeTwoLinesSharingTheMiddlePointAndARightPressEndsTheChain) {
    SheetDrawingFixture f;
    f.Tool(1);
    f.MovePress(1000, 1000);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateLineEnd);
    f.MovePress(2000, 1000);
    f.MovePress(2000, 3000);
    // Pressed on the last point: the right button drops the pending line, adds no entry and goes
    // back to waiting for a start.
    f.Press(2000, 3000, SheetButton::Right);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateLineStart);
    const std::vector<model::SheetOp> ops = f.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(f.LineOf(ops[0]).P1, (model::Point{1000, 1000}));
    EXPECT_EQ(f.LineOf(ops[0]).P2, (model::Point{2000, 1000}));
    EXPECT_EQ(f.LineOf(ops[1]).P1, (model::Point{2000, 1000}));
    EXPECT_EQ(f.LineOf(ops[1]).P2, (model::Point{2000, 3000}));
}

// A line without length is refused, but the chain stays open: the state is still LineEnd, so the
// next press elsewhere can finish the line.
TEST(SheetLineTool, APressWithoutMovementAddsNothingAndTakesNoUndoPoint) {
    SheetDrawingFixture f;
    f.Tool(1);
    f.MovePress(1000, 1000);
    f.Press(1000, 1000);
    EXPECT_TRUE(f.Ops().empty());
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateLineEnd);
}

// Unlike the line tool, the strokes become polygon entries of two points. They still chain: the
// second starts at (1000, 0), where the first ended.
TEST(SheetSegmentTool, EachStrokeIsAnOpenTwoPointPolygonWithItsEndMarkersCleared) {
    SheetDrawingFixture f;
    f.Tool(23);
    f.MovePress(0, 0);
    f.MovePress(1000, 0);
    f.MovePress(1000, 1000);
    const std::vector<model::SheetOp> ops = f.Ops();
    ASSERT_EQ(ops.size(), 2u);
    for (const model::SheetOp& op : ops) {
        ASSERT_EQ(op.OpCode, model::SheetOpPolygon);
        const model::SheetPolygon& pg = f.PolygonOf(op);
        EXPECT_EQ(pg.PointCount, 2);
        EXPECT_EQ(pg.PolyFlags & model::kSheetPolyClosed, 0);
        const model::SheetPolygonExtra& x =
            f.plan.sheet.SheetPolygonExtras[static_cast<size_t>(op.EntityIndex)];
        EXPECT_EQ(x.StartArrow, 0);
        EXPECT_EQ(x.EndArrow, 0);
    }
    EXPECT_EQ(f.PolygonOf(ops[1]).Points[0], (model::Point{1000, 0}));
}

// The corners are sorted before the lines are made: presses at (3000, 2000) and (1000, 500) give
// the top-left (1000, 500) and the bottom-right (3000, 2000), whichever came first.
TEST(SheetBoxTool, CornersGivenBottomRightFirstStillRunClockwiseFromTheTopLeftChained) {
    SheetDrawingFixture f;
    f.Tool(14);
    f.MovePress(3000, 2000);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateBoxEnd);
    f.MovePress(1000, 500);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateBoxStart);
    const std::vector<model::SheetOp> ops = f.Ops();
    ASSERT_EQ(ops.size(), 4u);
    // The first corner is repeated at the end, so line i runs from corners[i] to corners[i + 1]
    // for the closing side too.
    const std::array<model::Point, 5> corners = {
        {{1000, 500}, {3000, 500}, {3000, 2000}, {1000, 2000}, {1000, 500}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.LineOf(ops[i]).P1, corners[i]) << i;
        EXPECT_EQ(f.LineOf(ops[i]).P2, corners[i + 1]) << i;
        // The flag is on the first three sides and off the fourth, which ends the chain.
        EXPECT_EQ(Chained(ops[i]), i < 3) << i;
    }
    EXPECT_FALSE(f.editorView.overlay.Shape1.visible);
}

// The right press falls after the first corner and a movement, so a rubber box is pending; it is
// dropped and the tool waits for a new first corner.
TEST(SheetBoxTool, ARightPressAbandonsTheBox) {
    SheetDrawingFixture f;
    f.Tool(14);
    f.MovePress(0, 0);
    f.Move(1000, 1000);
    f.Press(1000, 1000, SheetButton::Right);
    EXPECT_TRUE(f.Ops().empty());
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateBoxStart);
}

// flags is compared with the whole of PolyFlags, so a stray extra flag fails the case as well.
struct PolygonCase {
    const char* name;
    bool fill;
    int16_t flags;
};

class SheetPolygonClose : public testing::TestWithParam<PolygonCase> {};

TEST_P(SheetPolygonClose, TwelveVerticesClosedOnTheFirstMakeOnePolygon) {
    SheetDrawingFixture f;
    f.state.style.CurFillOn = GetParam().fill;
    f.Tool(3);
    std::vector<model::Point> ring;
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * 3.14159265358979 * i / 12;
        // A circle of radius 3000 round (5000, 5000) in steps of 30 degrees, rounded to whole
        // hundreds: vertex 1 is 30 × 0.866 = 26 and 30 × 0.5 = 15, so (7600, 6500).
        ring.push_back({5000 + 100 * static_cast<int32_t>(std::nearbyint(30 * std::cos(a))),
                        5000 + 100 * static_cast<int32_t>(std::nearbyint(30 * std::sin(a)))});
    }
    for (const model::Point& p : ring) f.MovePress(static_cast<float>(p.x), static_cast<float>(p.y));
    // Still open: twelve vertices are held in room for 20, and the picture is in XOR mode for the
    // rubber polyline.
    EXPECT_EQ(f.state.pointer.PolyPointCount, 12);
    EXPECT_EQ(f.state.pointer.PolyCapacity, 20);
    EXPECT_EQ(f.view.Picture().DrawMode(), platform::RasterOp::XorPen);
    // The thirteenth press, on the first vertex, closes the ring and is not stored as a point, so
    // PointCount stays 12.
    f.MovePress(static_cast<float>(ring[0].x), static_cast<float>(ring[0].y));
    const std::vector<model::SheetOp> ops = f.Ops();
    ASSERT_EQ(ops.size(), 1u);
    const model::SheetPolygon& pg = f.PolygonOf(ops[0]);
    EXPECT_EQ(pg.PolyFlags, GetParam().flags);
    ASSERT_EQ(pg.PointCount, 12);
    for (size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(pg.Points[i], ring[i]) << i;
    EXPECT_EQ(f.state.pointer.PointerState, SheetStatePolyStart);
    // Copy mode and auto redraw must be back by now, or later drawing would go on in XOR.
    EXPECT_EQ(f.view.Picture().DrawMode(), platform::RasterOp::CopyPen);
    EXPECT_TRUE(f.view.autoRedraw);
}

// Both cases draw the same ring; CurFillOn alone decides whether the filled flag joins the closed
// one.
INSTANTIATE_TEST_SUITE_P(Fill, SheetPolygonClose,
                         testing::Values(PolygonCase{"Outline", false, model::kSheetPolyClosed},
                                         PolygonCase{"Filled", true,
                                                     model::kSheetPolyClosed | model::kSheetPolyFilled}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two vertices enclose no area, so closing them is refused. The single undo must then take back
// the line; had the refused polygon taken a point of its own, the line would still be there.
TEST(SheetPolygonTool, ClosingAfterTwoVerticesAddsNothingAndKeepsTheUndoOfTheEditBefore) {
    SheetDrawingFixture f;
    f.Tool(1);
    f.MovePress(0, 0);
    f.MovePress(1000, 0);
    ASSERT_EQ(f.Ops().size(), 1u);
    f.Tool(3);
    f.MovePress(3000, 3000);
    f.MovePress(4000, 3000);
    f.MovePress(3000, 3000);
    EXPECT_EQ(f.Ops().size(), 1u);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStatePolyStart);
    sheet::UndoSheet(f.plan.sheet);
    EXPECT_TRUE(f.Ops().empty()) << "the undo point of the line survived the refused polygon";
}

// With one vertex there is no earlier one to step back to, so the tool returns to its start, and
// the rubber line and XOR mode must go with it.
TEST(SheetPolygonTool, ARightPressOnTheOnlyVertexReturnsToTheFirstVertexInCopyPen) {
    SheetDrawingFixture f;
    f.Tool(3);
    f.MovePress(1000, 1000);
    ASSERT_EQ(f.state.pointer.PointerState, SheetStatePolyNext);
    f.Move(2000, 1000);
    f.Press(2000, 1000, SheetButton::Right);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStatePolyStart);
    EXPECT_EQ(f.state.pointer.PolyPointCount, 0);
    EXPECT_EQ(f.view.Picture().DrawMode(), platform::RasterOp::CopyPen);
    EXPECT_TRUE(f.view.autoRedraw);
    EXPECT_FALSE(f.editorView.overlay.Line1[0].visible);
}

TEST(SheetPolygonTool, TheRubberPolylineIsTakenAwayByDrawingItAgain) {
    SheetDrawingFixture f;
    f.Tool(3);
    // Copied before the first vertex, as the picture to return to.
    const QImage before = f.view.canvas.Image().copy();
    f.MovePress(1000, 1000);
    f.MovePress(2000, 1000);
    f.Move(2000, 2000);
    // Proves that something was drawn; without it the final comparison would pass on an empty
    // rubber line.
    EXPECT_NE(f.view.canvas.Image(), before);
    // Two vertices take two right presses to give up. Drawing the same pixels again in XOR
    // restores what was below, so the image must match exactly.
    f.Press(2000, 2000, SheetButton::Right);
    f.Press(2000, 2000, SheetButton::Right);
    EXPECT_EQ(f.view.canvas.Image(), before);
}

// The dialog gets its font and alignment before it is shown, and what comes back goes both to the
// new text and to the current style.
TEST(SheetTextTool, TheDialogsTextIsPlacedInItsFontWithTheMeasuredBox) {
    SheetDrawingFixture f;
    f.dialog.text = "見出し";
    f.Tool(9);
    f.Press(1000, 2000);
    EXPECT_EQ(f.dialog.calls, (std::vector<std::string>{"SetFontObj", "SetAlign", "ShowModal"}));
    const std::vector<model::SheetOp> ops = f.Ops();
    ASSERT_EQ(ops.size(), 1u);
    const model::SheetText& t = f.plan.sheet.SheetTexts.Records[static_cast<size_t>(ops[0].EntityIndex)];
    EXPECT_EQ(t.Text, "見出し");
    EXPECT_EQ(t.P1, (model::Point{1000, 2000}));
    // The far corner comes from measuring the text, which depends on the font in use, so it is
    // only checked to lie right of and below the press.
    EXPECT_GT(t.P2.x, 1000);
    EXPECT_GT(t.P2.y, 2000);
    EXPECT_EQ(t.Color, 0x0000FF);
    EXPECT_EQ(t.Align, 2);
    ASSERT_TRUE(f.state.style.CurTextFont.has_value());
    EXPECT_EQ(f.state.style.CurTextFont->name, "ＭＳ 明朝");
    EXPECT_EQ(f.state.style.CurTextAlign, 2);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
}

// In this mode two more calls come between the alignment and the showing, and the database path is
// built from the program folder set here.
TEST(SheetTextTool, ThePrintFormEditorOffersTheTemplateValues) {
    SheetDrawingFixture f;
    f.state.job.FormMode = kModePrintForm;
    f.w.services.options.pictures.program = "/prog";
    f.Tool(9);
    f.Press(0, 0);
    EXPECT_EQ(f.dialog.calls, (std::vector<std::string>{"SetFontObj", "SetAlign", "SetupDatabase",
                                                        "SetupListForMente", "ShowModal"}));
    EXPECT_EQ(f.dialog.database, std::filesystem::path("/prog/印刷テンプレート/初期値.mdb"));
}

// Cancel and an empty text both add nothing, but differ in style: after a cancel the current font
// stays unset, after OK it is taken over. The script is read each time a dialog opens, so it can
// be changed between the presses.
TEST(SheetTextTool, ACancelAddsNothingAndAnEmptyTextStillTakesTheDialogsStyle) {
    SheetDrawingFixture f;
    f.dialog.ok = false;
    f.dialog.text = "x";
    f.Tool(9);
    f.Press(0, 0);
    EXPECT_FALSE(f.state.style.CurTextFont.has_value());
    f.dialog.ok = true;
    f.dialog.text.clear();
    f.Press(0, 0);
    EXPECT_TRUE(f.Ops().empty());
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    ASSERT_TRUE(f.state.style.CurTextFont.has_value());
    EXPECT_EQ(f.state.style.CurTextColor, 0x0000FFu);
}

// The line tool is entered first, so that area zoom has a state to return to, LineStart.
struct AreaZoomFixture : SheetDrawingFixture {
    AreaZoomFixture() {
        Tool(1);
        EXPECT_TRUE(Toolbar1Click(w, editor::keys::kAreaZoom, true).ok());
    }
};

// Two corners at one point span no area to fit, so ViewZoom stops at 0.2 and the view is centred
// on the point. The tool then ends by itself and the line tool is back.
TEST(SheetAreaZoom, TwoPressesAtOnePointZoomInAsFarAsAllowedCentredThere) {
    AreaZoomFixture f;
    f.MovePress(5000, 4000);
    EXPECT_TRUE(f.state.zoom.AreaZoomActive);
    f.MovePress(5000, 4000);
    EXPECT_FLOAT_EQ(f.state.zoom.ViewZoom, 0.2f);
    const platform::Canvas& box = f.view.Picture();
    // The view's origin keeps to whole steps of the scroll bars.
    EXPECT_NEAR(box.ScaleLeft() + box.ScaleWidth() / 2, 5000, 15);
    EXPECT_NEAR(box.ScaleTop() + box.ScaleHeight() / 2, 4000, 15);
    EXPECT_FALSE(f.state.zoom.AreaZoomActive);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateLineStart);
}

// The right button steps back one stage at a time: the first press drops the corner and its
// rectangle and stays in area zoom, the second leaves it.
TEST(SheetAreaZoom, ARightPressAfterTheFirstCornerStaysAndBeforeItReturns) {
    AreaZoomFixture f;
    f.MovePress(5000, 4000);
    f.Press(5000, 4000, SheetButton::Right);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateAreaZoom);
    EXPECT_FALSE(f.state.zoom.AreaZoomActive);
    EXPECT_FALSE(f.editorView.overlay.Shape2.visible);
    f.Press(5000, 4000, SheetButton::Right);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateLineStart);
}

}  // namespace
}  // namespace sheet_editor
