// The current style applied to the selection: texts refitted to their strings, lines and polygons
// restyled (arrows cleared), fills set; entities inside groups keep theirs.
#include "sheet/editor/sheet_style_edits.h"

#include <gtest/gtest.h>

#include "sheet/editor/sheet_toolbar_commands.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_surface_qt.h"
#include "sheet_pointer_fixture.h"

namespace {

// A polygon and its extra record share one EntityIndex, so both accessors resolve the same entry
// in two parallel arrays. They return references into the store; fetch them again after adding
// polygons.
struct StyleFixture : sheet_editor_testing::SheetPointerFixture {
    void Select(model::SheetEntryIndex e) { sheet::SelectSheetElement(plan.sheet, e, sheet::OnOff::On); }
    model::SheetPolygonExtra& ExtraOf(model::SheetEntryIndex e) {
        return plan.sheet.SheetPolygonExtras[static_cast<size_t>(Op(e).EntityIndex)];
    }
    model::SheetPolygon& PolygonOf(model::SheetEntryIndex e) {
        return plan.sheet.SheetPolygons.Records[static_cast<size_t>(Op(e).EntityIndex)];
    }
};

TEST(ModifyString, TheBoxGrowsRightAndDownAndAnEmptyTextIsOneBlankWide) {
    StyleFixture f;
    const model::SheetEntryIndex e = f.Text({1000, 2000}, {1001, 2001}, "図面", 1);
    const int32_t i = f.Op(e).EntityIndex;
    model::SheetText& t = f.plan.sheet.SheetTexts.Records[static_cast<size_t>(i)];
    // The expected sizes are measured here independently, so resolution, font name and size must
    // match what the fixture's text gets; another font would shift every width below.
    sheet::QtSheetTextSurface surface(20);
    surface.SetFont({"ＭＳ 明朝", 9});
    sheet_editor::ModifyString(f.w, i);
    EXPECT_EQ(t.P1, (model::Point{1000, 2000}));
    EXPECT_EQ(t.P2.x, 1000 + static_cast<int32_t>(std::nearbyint(surface.MeasureText("図面").width)));
    EXPECT_EQ(t.P2.y, 2000 + static_cast<int32_t>(std::nearbyint(surface.MeasureText("図面").height)));
    // An empty string would measure no width, so a single blank is measured in its place. The box
    // is computed anew from P1 on every call, which lets it shrink as well as grow.
    t.Text.clear();
    sheet_editor::ModifyString(f.w, i);
    EXPECT_EQ(t.P2.x - t.P1.x, static_cast<int32_t>(std::nearbyint(surface.MeasureText(" ").width)));
    EXPECT_GT(t.P2.y - t.P1.y, 0);
}

// The free text is added after the grouping, so its index is not affected by what grouping does to
// the layer's entries.
TEST(ModifySelectTextFont, FreeTextsChangeAndFitTheirBoxesTextsOfAGroupKeepTheirs) {
    StyleFixture f;
    f.Select(f.Text({0, 0}, {10, 10}, "群"));
    ASSERT_TRUE(sheet::GroupSheetSelection(f.plan.sheet));
    const model::SheetEntryIndex free = f.Text({1000, 1000}, {1010, 1010}, "自由");
    f.Select(free);
    sheet_editor::ModifySelectTextFont(f.w, {.name = "ＭＳ ゴシック", .size = 20}, 0xFF);
    const model::SheetText& t = f.plan.sheet.SheetTexts.Records[static_cast<size_t>(f.Op(free).EntityIndex)];
    EXPECT_EQ(t.FontSize, 20);
    EXPECT_EQ(t.Color, 0xFF);
    // The right edge started at 1010, so passing 1100 takes a refit and not just a new font size.
    EXPECT_GT(t.P2.x, 1100) << "the box fits the larger type";
    // The grouped text is looked up as entry 1 once the group exists. Its old size 9 and its old
    // corner (10, 10) show that neither the font nor the refit reached it.
    const model::SheetText& g =
        f.plan.sheet.SheetTexts.Records[static_cast<size_t>(f.Op(model::SheetEntryIndex{1}).EntityIndex)];
    EXPECT_EQ(g.FontSize, 9);
    EXPECT_EQ(g.P2, (model::Point{10, 10}));
}

TEST(ModifySelectLine, RestylesFreeEntitiesClearsArrowsAndLeavesGroupsAlone) {
    StyleFixture f;
    const model::SheetEntryIndex grouped = f.Line({0, 0}, {1000, 0});
    f.Select(grouped);
    ASSERT_TRUE(sheet::GroupSheetSelection(f.plan.sheet));
    const model::SheetEntryIndex line = f.Line({0, 500}, {1000, 500});
    const model::SheetEntryIndex poly = f.Polygon({{0, 1000}, {1000, 1000}, {1000, 2000}});
    // Arrow values other than zero are planted first, since the zeros expected below would
    // otherwise prove nothing.
    f.ExtraOf(poly).StartArrow = -2;
    f.ExtraOf(poly).EndArrowRatio = 500;
    f.Select(line);
    f.Select(poly);
    f.state.style.CurLineColor = 0x0000FF;
    f.state.style.CurSensyu = 2;
    f.state.style.CurLineWidth = 3;
    sheet_editor::ModifySelectLine(f.pw);
    const model::SheetLine& l = f.plan.sheet.SheetLines.Records[static_cast<size_t>(f.Op(line).EntityIndex)];
    EXPECT_EQ(l.Color, 0x0000FF);
    EXPECT_EQ(l.Sensyu, 2);
    EXPECT_EQ(l.Width, 3);
    EXPECT_EQ(f.PolygonOf(poly).LineColor, 0x0000FF);
    // The same CurSensyu ends up in two places: in Sensyu of a line's own record, but in DashStyle
    // of a polygon's extra record.
    EXPECT_EQ(f.ExtraOf(poly).DashStyle, 2);
    EXPECT_EQ(f.ExtraOf(poly).StartArrow, 0);
    EXPECT_EQ(f.ExtraOf(poly).EndArrowRatio, 0);
    const model::SheetLine& g =
        f.plan.sheet.SheetLines.Records[static_cast<size_t>(f.Op(model::SheetEntryIndex{1}).EntityIndex)];
    EXPECT_EQ(g.Color, 0);
    EXPECT_GT(f.view.redraws, 0);
}

TEST(ModifySelectPoly, FillOffGivesTheColourWithoutTheFilledFlag) {
    StyleFixture f;
    // The polygon starts out filled, so the first call has to remove a flag that is really set.
    // Only the filled bit may go; losing the closed bit would change the outline.
    const model::SheetEntryIndex poly =
        f.Polygon({{0, 0}, {1000, 0}, {1000, 1000}}, model::kSheetPolyClosed | model::kSheetPolyFilled);
    f.Select(poly);
    f.state.style.CurFillColor = 0x00FF00;
    f.state.style.CurFillOn = false;
    sheet_editor::ModifySelectPoly(f.pw);
    // The colour is stored even with the fill off, so switching the fill on again needs nothing
    // but the flag.
    EXPECT_EQ(f.PolygonOf(poly).FillColor, 0x00FF00);
    EXPECT_EQ(f.PolygonOf(poly).PolyFlags, model::kSheetPolyClosed);
    f.state.style.CurFillOn = true;
    sheet_editor::ModifySelectPoly(f.pw);
    EXPECT_EQ(f.PolygonOf(poly).PolyFlags, model::kSheetPolyClosed | model::kSheetPolyFilled);
}

TEST(ModifyLineStyle, TheSamplesShowTheCurrentStyle) {
    StyleFixture f;
    f.state.style.CurLineColor = 0x123456;
    f.state.style.CurSensyu = 0;
    f.state.style.CurLineWidth = 0;
    f.state.style.CurFillOn = true;
    sheet_editor::ModifyLineStyle(f.pw);
    ASSERT_TRUE(f.editorView.lineStyle);
    EXPECT_EQ(f.editorView.lineStyle->colour, 0x123456);
    EXPECT_TRUE(f.view.fillSample);
    // The target is longer than the source: the two source values go to the front and the last 9
    // has to survive.
    std::array<int32_t, 3> target{9, 9, 9};
    const std::array<int32_t, 2> source{1, 2};
    sheet_editor::EdgeCopy(source, target);
    EXPECT_EQ(target, (std::array<int32_t, 3>{1, 2, 9}));
}

}  // namespace
