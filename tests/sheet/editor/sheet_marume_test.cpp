// Corner rounding: the corner of two selected lines becomes an arc of chained chords with the lines
// trimmed to its tangent points, inputs gone and one undo restoring all; every refusal leaves the page
// and its undo point as they were.
#include "sheet/editor/sheet_marume.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scripted_sheet_dialogs.h"
#include "sheet/editor/sheet_edit_menu.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_regroup.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"

namespace {

using Segment = std::pair<model::Point, model::Point>;

struct MarumeFixture : sheet_editor_testing::SheetPointerFixture {
    MarumeFixture() {
        pw.dialogs = &dialogs;
        state.job.SheetScale = 0.01f;
    }
    void Select(model::SheetEntryIndex e) { sheet::SelectSheetElement(plan.sheet, e, sheet::OnOff::On); }
    // The live lines of the page in list order, and which of them are chained.
    std::vector<Segment> Lines(std::vector<bool>* chained = nullptr) const {
        std::vector<Segment> lines;
        const model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        for (int16_t i = 0; i < layer.Count; ++i) {
            const model::SheetOp& op = layer.Ops[static_cast<size_t>(i)];
            if (op.IsDeleted() || op.OpCode != model::SheetOpLine) continue;
            const model::SheetLine& l = plan.sheet.SheetLines.Records[static_cast<size_t>(op.EntityIndex)];
            lines.emplace_back(l.P1, l.P2);
            if (chained) chained->push_back((op.OpFlags & model::kSheetOpChained) != 0);
        }
        return lines;
    }
    void Corner() {
        Select(Line({0, 0}, {2000, 0}));
        Select(sheet::AddSheetLine(plan.sheet, {2000, 0}, {2000, 2000}, 3, 0xFF, 2));
    }
    sheet_editor_testing::ScriptedSheetDialogs dialogs;
};

TEST(Marume, ARightAngleOnAHundredthSheetBecomesEightChords) {
    MarumeFixture f;
    f.Corner();
    const model::SheetEntryIndex text = f.Text({5000, 5000}, {6000, 5500}, "残る");
    f.Select(text);
    f.dialogs.answers = {"500"};
    sheet::ClearSheetUndo(f.plan.sheet);
    ASSERT_TRUE(sheet_editor::EditMenuClick(f.pw, "mnuMarume"));
    ASSERT_EQ(f.dialogs.asked.size(), 1u);
    EXPECT_EQ(f.dialogs.asked[0].prompt, "丸め半径");
    EXPECT_EQ(f.dialogs.asked[0].title, "角丸め");
    EXPECT_EQ(f.dialogs.asked[0].start, "");
    std::vector<bool> chained;
    const std::vector<Segment> lines = f.Lines(&chained);
    const std::vector<model::Point> arc = {{1717, 0},   {1773, 5},   {1827, 22},  {1877, 49}, {1920, 86},
                                           {1956, 130}, {1981, 180}, {1996, 235}, {2000, 283}};
    std::vector<Segment> expected = {{{0, 0}, {1717, 0}}, {{2000, 2000}, {2000, 283}}};
    for (size_t k = 0; k + 1 < arc.size(); ++k) expected.emplace_back(arc[k], arc[k + 1]);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(chained, (std::vector<bool>{false, false, true, true, true, true, true, true, true, false}));
    // The style of the second input; the text stays selected and alone.
    EXPECT_EQ(
        f.plan.sheet.SheetLines.Records[static_cast<size_t>(f.Op(model::SheetEntryIndex{1}).EntityIndex)]
            .Color,
        0xFF);
    EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 1);
    EXPECT_TRUE(f.Selected(model::SheetEntryIndex{0}));
    // The corner alone: the tangent points and seven inner arc points.
    EXPECT_EQ(sheet_editor::RoundCornerPoints({2000, 0}, {0, 0}, {2000, 2000}, 283.46f)->size(), 9u);

    sheet::UndoSheet(f.plan.sheet);
    EXPECT_EQ(f.Lines(), (std::vector<Segment>{{{0, 0}, {2000, 0}}, {{2000, 0}, {2000, 2000}}}));
    // The next prompt offers the radius last accepted.
    f.dialogs.answers = {""};
    EXPECT_FALSE(sheet_editor::Marume(f.pw));
    EXPECT_EQ(f.dialogs.asked.back().start, "500");
}

TEST(Marume, RadiusZeroMeetsAtTheCornerAndANegativeOneActsAsPositive) {
    MarumeFixture f;
    f.Corner();
    f.dialogs.answers = {"0"};
    ASSERT_TRUE(sheet_editor::Marume(f.pw));
    EXPECT_EQ(f.Lines(), (std::vector<Segment>{{{0, 0}, {2000, 0}}, {{2000, 2000}, {2000, 0}}}));

    MarumeFixture g;
    g.Corner();
    g.dialogs.answers = {"-500"};
    ASSERT_TRUE(sheet_editor::Marume(g.pw));
    EXPECT_EQ(g.Lines().size(), 10u);
    EXPECT_EQ(g.Lines()[0].second, (model::Point{1717, 0}));
}

TEST(Marume, RefusalsChangeNothingAndTakeNoUndoPoint) {
    struct Case {
        const char* name;
        std::vector<Segment> lines;
        std::string answer;
        bool chainAll = false;
    };
    const std::vector<Segment> corner = {{{0, 0}, {2000, 0}}, {{2000, 0}, {2000, 2000}}};
    const std::vector<Case> cases = {
        {"letters", corner, "abc"},
        {"cancel", corner, ""},
        {"parallel", {{{0, 0}, {2000, 0}}, {{0, 500}, {2000, 500}}}, "500"},
        {"nearly parallel", {{{0, 0}, {100000, 0}}, {{0, 1}, {100000, 0}}}, "500"},
        {"three lines", {{{0, 0}, {2000, 0}}, {{2000, 0}, {2000, 2000}}, {{0, 2000}, {2000, 2000}}}, "500"},
        {"a box of four",
         {{{0, 0}, {2000, 0}}, {{2000, 0}, {2000, 2000}}, {{2000, 2000}, {0, 2000}}, {{0, 2000}, {0, 0}}},
         "500",
         true},
        {"one line", {{{0, 0}, {2000, 0}}}, "500"},
    };
    for (const Case& c : cases) {
        MarumeFixture f;
        for (size_t k = 0; k < c.lines.size(); ++k) {
            const model::SheetEntryIndex e = f.Line(c.lines[k].first, c.lines[k].second);
            if (c.chainAll && k + 1 < c.lines.size()) sheet::ChainSheetElement(f.plan.sheet, e);
            f.Select(e);
        }
        f.dialogs.answers = {c.answer};
        const model::SheetStore before = f.plan.sheet;
        EXPECT_TRUE(sheet_editor::EditMenuClick(f.pw, "mnuMarume")) << c.name;
        EXPECT_TRUE(f.plan.sheet == before) << c.name;
        EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet)) << c.name;
    }
}

TEST(Marume, TwoLinesOfAGroupLeaveItAndTheEmptyGroupGoes) {
    MarumeFixture f;
    f.Corner();
    ASSERT_TRUE(sheet::GroupSheetSelection(f.plan.sheet));
    f.dialogs.answers = {"0"};
    ASSERT_TRUE(sheet_editor::Marume(f.pw));
    const model::SheetLayer& layer = f.plan.sheet.LayerTable.At(f.page);
    ASSERT_EQ(layer.Count, 2);
    for (int16_t i = 0; i < layer.Count; ++i) {
        EXPECT_EQ(layer.Ops[static_cast<size_t>(i)].OpCode, model::SheetOpLine);
        EXPECT_EQ(layer.Ops[static_cast<size_t>(i)].OpFlags & model::kSheetOpMember, 0);
    }
}

TEST(Marume, AClosedPolygonHasEveryCornerRoundedInPlace) {
    MarumeFixture f;
    const model::SheetEntryIndex square =
        f.Polygon({{0, 0}, {2000, 0}, {2000, 2000}, {2000, 2000}, {0, 2000}}, model::kSheetPolyClosed);
    f.Select(square);
    f.dialogs.answers = {"500"};
    ASSERT_TRUE(sheet_editor::Marume(f.pw));
    const model::SheetPolygon& pg =
        f.plan.sheet.SheetPolygons.Records[static_cast<size_t>(f.Op(square).EntityIndex)];
    // Three corners of nine points each; the doubled vertex stays as it is, twice.
    EXPECT_EQ(pg.PointCount, 9 * 3 + 2);
    EXPECT_EQ(pg.Points[0], (model::Point{0, 283}));
    EXPECT_EQ(pg.Points[8], (model::Point{283, 0}));
    EXPECT_EQ(pg.Points[9], (model::Point{1717, 0}));
    EXPECT_EQ(
        f.plan.sheet.SheetPolygonExtras[static_cast<size_t>(f.Op(square).EntityIndex)].VertexFlags.size(),
        static_cast<size_t>(pg.PointCount) + 1);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
}

}  // namespace
