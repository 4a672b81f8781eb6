// The scale items and the display items of the selected plan figures.
#include "sheet/editor/sheet_figure_scale.h"

#include <gtest/gtest.h>

#include "sheet/editor/sheet_heimen_fig.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet_window_fixture.h"

namespace {

// A figure as the window makes it: an outer group holding a title and the locked figure group with
// its frame.
struct Figure {
    model::SheetEntryIndex outer;
    model::SheetEntryIndex frame;
    model::SheetEntryIndex title;
};

// The entries are appended in the order outer header, title, inner header, frame. The returned
// indices hold as long as nothing is inserted before them or removed.
Figure AddFigure(model::SheetStore& store, int16_t code, model::Point p1, model::Point p2) {
    Figure f;
    f.outer = sheet::BeginSheetGroup(store);
    f.title =
        sheet::AddSheetText(store, {p1.x, p2.y + 100}, {p2.x, p2.y + 500}, "図", {"ＭＳ ゴシック", 10}, 0, 0);
    const model::SheetEntryIndex group = sheet::BeginSheetGroup(store);
    sheet::SetSheetElementAttr(store, group, sheet_editor::kFigureGroupAttr);
    f.frame = sheet::AddSheetArea(store, p1, p2);
    sheet::SetSheetElementAttr(store, f.frame, code);
    // Groups close from the inside out: the first call ends the figure group and the second the
    // outer one. Both are needed for the outer range to cover the title and the frame.
    sheet::EndSheetGroup(store);
    sheet::EndSheetGroup(store);
    return f;
}

// Selected as the pointer selects a group: every entry of it.
void SelectFigure(model::SheetStore& store, const Figure& fig) {
    // The range starts at the header itself and includes the nested group. It is counted in 32
    // bits, while an entry index holds 16, hence the cast.
    const sheet::SheetRange range = sheet::GetSheetGroupRange(store, fig.outer);
    for (int32_t i = range.first; i < range.first + range.count; ++i)
        sheet::SelectSheetElement(store, model::SheetEntryIndex{static_cast<int16_t>(i)}, sheet::OnOff::On);
}

// This returns a copy, so a value read before a scale change does not follow it and has to be
// fetched again. An index outside the table throws instead of reading past its end.
model::SheetArea FrameOf(const model::SheetStore& store, model::SheetEntryIndex frame) {
    return store.SheetAreas.Records.at(static_cast<size_t>(sheet::GetSheetElementIndex(store, frame)));
}

TEST(FigureScale, OneToFiftyDoublesTheGroupAboutTheFrameCentreAndBack) {
    sheet_editor_testing::SheetWindowFixture f;
    model::SheetStore& store = f.plan.sheet;
    const Figure fig = AddFigure(store, 10 | 0x200, {1000, 1000}, {3000, 2000});
    SelectFigure(store, fig);
    sheet_editor::ChangeScale(f.w, -1);
    // The scale lives in four bits, so -1 for 1/50 is stored as 15, and a reader has to map it
    // back to -1.
    EXPECT_EQ((sheet::GetSheetElementAttr(store, fig.frame) >> 5) & 0xF, 15);
    // Masking out 0x1E0, the scale bits, shows that the kind 10 and the display bit 0x200 came
    // through the change.
    EXPECT_EQ(sheet::GetSheetElementAttr(store, fig.frame) & ~0x1E0, 10 | 0x200);
    model::SheetArea a = FrameOf(store, fig.frame);
    // The centre is (2000, 1500) and the half sizes are 1000 and 500. Doubled to 2000 and 1000,
    // they give 0 to 4000 across and 500 to 2500 down.
    EXPECT_EQ(a.X1, 0);
    EXPECT_EQ(a.Y1, 500);
    EXPECT_EQ(a.X2, 4000);
    EXPECT_EQ(a.Y2, 2500);
    // The title grew with it.
    const model::SheetText& title =
        store.SheetTexts.Records.at(static_cast<size_t>(sheet::GetSheetElementIndex(store, fig.title)));
    // The title scales about the frame's centre, not its own: its top was at 2100, 600 from 1500,
    // and moves to 1500 + 1200 = 2700.
    EXPECT_EQ(title.P1.y, 2700);
    // The factor comes from the old scale as well as the new one. Going from the stored 15 to 0
    // halves the figure, so the frame returns to 1000 and 3000.
    sheet_editor::ChangeScale(f.w, 0);
    a = FrameOf(store, fig.frame);
    EXPECT_EQ(a.X1, 1000);
    EXPECT_EQ(a.X2, 3000);
    EXPECT_EQ((sheet::GetSheetElementAttr(store, fig.frame) >> 5) & 0xF, 0);
}

TEST(FigureScale, AnUnknownStoredScaleIsTakenAsOneToHundred) {
    sheet_editor_testing::SheetWindowFixture f;
    model::SheetStore& store = f.plan.sheet;
    // No scale item matches code 7. Taken as 1/100, item 2 halves the figure: the half width of
    // 1000 about x = 2000 becomes 500, which gives 1500 and 2500.
    const Figure fig = AddFigure(store, static_cast<int16_t>(10 | (7 << 5)), {1000, 1000}, {3000, 2000});
    SelectFigure(store, fig);
    sheet_editor::ChangeScale(f.w, 2);
    const model::SheetArea a = FrameOf(store, fig.frame);
    EXPECT_EQ(a.X1, 1500);
    EXPECT_EQ(a.X2, 2500);
}

TEST(FigureScale, APerspectiveStaysAndIsNotRedrawn) {
    sheet_editor_testing::SheetWindowFixture f;
    model::SheetStore& store = f.plan.sheet;
    const Figure fig = AddFigure(store, 17, {1000, 1000}, {3000, 2000});
    SelectFigure(store, fig);
    const int redraws = f.view.redraws;
    sheet_editor::ChangeScale(f.w, -1);
    EXPECT_EQ(sheet::GetSheetElementAttr(store, fig.frame), 17);
    EXPECT_EQ(FrameOf(store, fig.frame).X1, 1000);
    // The call must leave without a redraw, unlike the one with an empty selection below, which
    // adds exactly one to the same starting count.
    EXPECT_EQ(f.view.redraws, redraws);
    // With nothing selected only a redraw.
    sheet::ClearSheetSelection(store);
    sheet_editor::ChangeScale(f.w, -1);
    EXPECT_EQ(f.view.redraws, redraws + 1);
}

TEST(FigureDisplay, AutoDimensionsSwitchEverySelectedPlanAndLeaveTheElevation) {
    sheet_editor_testing::SheetWindowFixture f;
    model::SheetStore& store = f.plan.sheet;
    const Figure plan1 = AddFigure(store, 10, {0, 0}, {1000, 1000});
    // This plan already carries 0x200 and one more display bit, so the test can tell adding a bit
    // from overwriting the whole set.
    const Figure plan2 = AddFigure(store, 11 | 0x200 | 0x2000, {2000, 0}, {3000, 1000});
    const Figure elevation = AddFigure(store, 13, {4000, 0}, {5000, 1000});
    for (const Figure& fig : {plan1, plan2, elevation}) SelectFigure(store, fig);
    const auto& item = sheet_editor::kDisplayItems[0];
    sheet_editor::SwitchFigureDisplay(f.w, item.key, item.bit);
    EXPECT_TRUE(f.view.MenuChecked(item.key));
    // Switching the item on adds its own bit 0x800 and also 0x200, which plan1 did not have
    // before.
    EXPECT_EQ(sheet::GetSheetElementAttr(store, plan1.frame), 10 | 0x800 | 0x200);
    EXPECT_EQ(sheet::GetSheetElementAttr(store, plan2.frame), 11 | 0x200 | 0x2000 | 0x800);
    EXPECT_EQ(sheet::GetSheetElementAttr(store, elevation.frame), 13);
    sheet_editor::SwitchFigureDisplay(f.w, item.key, item.bit);
    EXPECT_FALSE(f.view.MenuChecked(item.key));
    // Switching off removes 0x800 alone. The 0x200 added on the way in stays, so plan1 does not
    // return to its first value of 10.
    EXPECT_EQ(sheet::GetSheetElementAttr(store, plan1.frame), 10 | 0x200);
    EXPECT_EQ(sheet::GetSheetElementAttr(store, plan2.frame), 11 | 0x200 | 0x2000);
}

}  // namespace
