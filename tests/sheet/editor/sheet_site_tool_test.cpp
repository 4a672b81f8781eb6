// The site input on the sheet: the first base with its typed length, the apex side, the side boxes,
// an outline edge picked as base, the steps back, and the triangle with its undo point.
#include "sheet/editor/sheet_site_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/documents/site_triangles.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/editor/sheet_value_boxes.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"

namespace {

using namespace sheet_editor;
using sheet_editor_testing::SheetPointerFixture;

constexpr SheetButton kRight = SheetButton::Right;

struct SiteFixture : SheetPointerFixture {
    SiteFixture() {
        pw.hasShikichiOutline = [this] { return outline; };
        NewCommand(pw, 16);
    }
    int Enter(int16_t k, std::string_view text) { return Text2_KeyPress(pw, k, kKeyEnter, text); }
    int Escape(int16_t k) { return Text2_KeyPress(pw, k, kKeyEscape, ""); }
    bool outline = false;
};

TEST(SiteInput, TheFirstBaseTakesItsTypedLength) {
    SiteFixture f;
    ASSERT_EQ(f.state.pointer.PointerState, SheetStateSiteStart);
    f.Press(100, 200);
    EXPECT_EQ(f.state.pointer.RubberPoints[0], (model::Point{100, 200}));
    EXPECT_EQ(f.state.pointer.SitePointCount, 1);
    EXPECT_TRUE(f.editorView.siteBoxes[0].shown);
    EXPECT_EQ(f.editorView.siteBoxes[0].at, (model::Point{100, 200}));
    EXPECT_EQ(f.state.zoom.SiteBoxPos[0], (model::Point{100, 200}));
    EXPECT_EQ(f.editorView.focusedBox, 0);
    // A second press before Enter moves the start and the box.
    f.Press(300, 400);
    EXPECT_EQ(f.editorView.siteBoxes[0].at, (model::Point{300, 400}));
    // Empty with nothing stored: a beep, the box stays.
    EXPECT_EQ(f.Enter(0, ""), 0);
    EXPECT_EQ(f.prompt.beeps, 1);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateSiteStart);
    EXPECT_EQ(f.Enter(0, "5000"), 0);
    EXPECT_NEAR(f.state.pointer.SiteLengths[0], 2834.6, 0.05);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateSiteBaseEnd);
    EXPECT_FALSE(f.editorView.siteBoxes[0].shown);
    // Other keys reach the box.
    EXPECT_EQ(Text2_KeyPress(f.pw, 0, '7', "5"), '7');
}

TEST(SiteInput, EscapeInTheFirstBoxHidesItAndStays) {
    SiteFixture f;
    f.Press(0, 0);
    EXPECT_EQ(f.Escape(0), 0);
    EXPECT_FALSE(f.editorView.siteBoxes[0].shown);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateSiteStart);
}

TEST(SiteInput, RightPressesWalkBackOneStateEach) {
    SiteFixture f;
    f.Press(0, 0);
    f.Enter(0, "5000");
    f.Press(10000, 0);
    ASSERT_EQ(f.state.pointer.PointerState, SheetStateSiteApex);
    f.Press(1000, 1000);
    ASSERT_EQ(f.state.pointer.PointerState, SheetStateSiteLengths);
    EXPECT_TRUE(f.editorView.siteBoxes[0].shown && f.editorView.siteBoxes[1].shown);
    f.Press(1000, 1000);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateSiteLengths);
    std::vector<int16_t> states;
    for (int i = 0; i < 3; ++i) {
        f.Press(0, 0, kRight);
        states.push_back(f.state.pointer.PointerState);
    }
    EXPECT_EQ(states, (std::vector<int16_t>{SheetStateSiteApex, SheetStateSiteBaseEnd, SheetStateSiteStart}));
    EXPECT_FALSE(f.editorView.siteBoxes[0].shown);
}

TEST(SiteInput, TwoSidesBuildTheTriangleAndWaitForTheNextEdge) {
    SiteFixture f;
    f.Press(0, 0);
    f.Enter(0, "5000");
    f.state.pointer.RubberPoints[1] = {2835, 0};
    f.Press(2835, 0);
    f.Press(1000, 1000);
    // The boxes centred on the sides.
    EXPECT_EQ(f.state.zoom.SiteBoxPos[0], (model::Point{200, 350}));
    EXPECT_EQ(f.Enter(0, "3000"), 0);
    EXPECT_EQ(f.editorView.focusedBox, 1);
    // Sides not longer together than the base only move the focus back.
    f.Enter(1, "1000");
    EXPECT_EQ(f.editorView.focusedBox, 0);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    f.Enter(1, "4000");
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateTriangle);
    EXPECT_TRUE(f.state.pointer.NoSnap);
    EXPECT_FALSE(f.editorView.siteBoxes[0].shown || f.editorView.siteBoxes[1].shown);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
    const model::SheetLayer& l = f.plan.sheet.LayerTable.At(f.page);
    ASSERT_EQ(l.Count, 6);
    EXPECT_EQ(l.Ops[0].AttrCode, sheet::SiteAttrTriangle);
    // Undo takes the triangle away again.
    sheet::UndoSheet(f.plan.sheet);
    EXPECT_EQ(f.plan.sheet.LayerTable.At(f.page).Count, 0);
}

TEST(SiteInput, AnOutlineEdgeIsPickedBackwardsWithAProvisionalApex) {
    SiteFixture f;
    f.outline = true;
    NewCommand(f.pw, 16);
    ASSERT_EQ(f.state.pointer.PointerState, SheetStateTriangle);
    const model::SheetEntryIndex edge = f.Line({1000, 0}, {0, 0});
    sheet::SetSheetElementAttr(f.plan.sheet, edge, sheet::SiteAttrOutline);
    // A site line on top that is not on the outline is passed over.
    sheet::SetSheetElementAttr(f.plan.sheet, f.Line({0, 0}, {1000, 0}), sheet::SiteAttrInner);
    // A miss changes nothing and takes no undo point.
    f.Press(3000, 3000);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateTriangle);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    f.Press(500, 0);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateTriangleLengths);
    EXPECT_EQ(f.state.pointer.RubberPoints[0], (model::Point{0, 0}));
    EXPECT_EQ(f.state.pointer.RubberPoints[1], (model::Point{1000, 0}));
    EXPECT_EQ(f.state.pointer.RubberPoints[2], (model::Point{500, 870}));
    EXPECT_FLOAT_EQ(f.state.pointer.SiteLengths[0], 1000);
    EXPECT_TRUE(f.editorView.overlay.Line1[1].visible && f.editorView.overlay.Line1[2].visible);
    // Escape and right presses step back: 22 -> 21 -> 20.
    EXPECT_EQ(f.Escape(0), 0);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateTriangleApex);
    f.Press(500, -500);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateTriangleLengths);
    f.Press(0, 0, kRight);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateTriangleApex);
    f.Press(0, 0, kRight);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateTriangle);
    EXPECT_FALSE(f.editorView.overlay.Line1[1].visible);
    // The abandoned pick took no undo point either.
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
}

}  // namespace
