// The setback box Text1 over a guide (digits only, live setback lines, 5000 at most) and the grid box
// Text4 (a positive Single, red while it is none, the kept text back on leaving).
#include "sheet/editor/sheet_value_boxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "sheet/documents/site_figures.h"
#include "sheet/editor/setback_guides.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"

namespace {

using namespace sheet_editor;
using sheet_editor_testing::SheetPointerFixture;

// The guides over a real site figure: the label of edge 1 opened in the number box.
struct SetbackFixture : SheetPointerFixture {
    SetbackFixture() {
        state.job.SheetScale = 0.01f;
        const std::vector<model::Point> square{{0, 0}, {5670, 0}, {5670, 5670}, {0, 5670}};
        sheet::MakeShikichiFigure(plan.sheet, square, std::vector<int32_t>(4, 1000), 0.01f);
        site = sheet::FindSheetGroupByAttr(plan.sheet, sheet::SiteFigure, 0, 0, model::SheetEntryIndex{0});
        setback = sheet::FindSheetSubGroup(plan.sheet, site, sheet::SiteFigureSetback);
        guides.labelSize = [](const std::string& c) {
            return model::Point{static_cast<int32_t>(c.size()) * 100, 200};
        };
        guides.hooks.updateShikichiSetback = [this](model::SheetEntryIndex outline,
                                                    model::SheetEntryIndex lines,
                                                    const std::vector<int32_t>& distances) {
            static_cast<void>(sheet::UpdateShikichiSetback(plan.sheet, outline, lines, distances));
        };
        sheet::SelectSheetElement(plan.sheet, site, sheet::OnOff::On);
        InitOffsetEdit(pw, guides);
        state.pointer.PointerState = SheetStateSelect;
        GuideLabel_Click(pw, guides, 1);
    }
    // The setback line of edge 1 (vertex 0 to vertex 1): its distance from the outline's bottom edge.
    int32_t Edge1() const {
        const model::SheetOp& op =
            plan.sheet.LayerTable.At(page).Ops[static_cast<size_t>(setback.value() + 2)];
        return plan.sheet.SheetLines.Records[static_cast<size_t>(op.EntityIndex)].P1.y;
    }
    std::string Caption(int16_t i) { return pw.view.Overlay().GuideLabel[static_cast<size_t>(i)].text; }
    std::optional<std::string> Type(std::string_view text) {
        return GuideEditChanged(pw, guides, std::string(text));
    }
    SetbackGuides guides;
    model::SheetEntryIndex site;
    model::SheetEntryIndex setback;
};

TEST(SetbackBox, EveryChangeMovesTheSetbackLine) {
    SetbackFixture f;
    ASSERT_NE(f.site, model::kNoSheetEntry);
    ASSERT_EQ(f.state.handles.GuideCount, 4);
    ASSERT_EQ(f.state.handles.EditedGuide, 1);
    ASSERT_EQ(f.Edge1(), 567);
    std::vector<int32_t> seen;
    for (const char* text : {"1", "12", "120"}) {
        EXPECT_FALSE(f.Type(text));
        seen.push_back(f.Edge1());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 7, 68}));
    EXPECT_EQ(f.Caption(1), " 120 ");
    // Above 5000: the label's value back in the box; nothing moves.
    EXPECT_EQ(f.Type("5001"), std::optional<std::string>("120"));
    EXPECT_EQ(f.Edge1(), 68);
    // An empty box is 0.
    EXPECT_FALSE(f.Type(""));
    EXPECT_EQ(f.Edge1(), 0);
    EXPECT_EQ(f.Caption(1), " 0 ");
    // The whole edit is one undo.
    sheet::UndoSheet(f.plan.sheet);
    EXPECT_EQ(f.Edge1(), 567);
}

TEST(SetbackBox, KeysOtherThanDigitsBeep) {
    SetbackFixture f;
    struct Case {
        int key;
        int passed;
    };
    for (const Case c : {Case{'5', '5'}, Case{8, 8}, Case{-1, -1}, Case{kKeyEnter, 0}, Case{kKeyLineFeed, 0},
                         Case{'a', 0}, Case{'-', 0}, Case{'.', 0}})
        EXPECT_EQ(Text1_KeyPress(f.pw, c.key), c.passed) << c.key;
    EXPECT_EQ(f.prompt.beeps, 3);
}

TEST(GridBox, OnlyAPositiveSingleIsAPitch) {
    SheetPointerFixture f;
    f.state.zoom.GridPitch = 100;
    for (const char* bad : {"0", "-2", "abc", "1e40", ""}) {
        EXPECT_FALSE(Text4_Change(f.state, bad)) << bad;
        EXPECT_FLOAT_EQ(f.state.zoom.GridPitch, 100) << bad;
        EXPECT_EQ(Text4_LostFocus(f.state, bad, "1"), "1");
        EXPECT_FLOAT_EQ(f.state.zoom.GridPitch, 1440.0f / 25.4f);
        f.state.zoom.GridPitch = 100;
    }
    EXPECT_TRUE(Text4_Change(f.state, "2.5"));
    EXPECT_NEAR(f.state.zoom.GridPitch, 2.5 * 1440 / 25.4, 1e-3);
    EXPECT_EQ(Text4_LostFocus(f.state, "2.5", "1"), "2.5");
    EXPECT_EQ(Text4_KeyPress(kKeyEnter), 0);
    EXPECT_EQ(Text4_KeyPress('3'), '3');
}

}  // namespace
