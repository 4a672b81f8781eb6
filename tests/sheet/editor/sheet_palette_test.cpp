// The preview palette and the style panels driven through their handlers: the exclusive groups, the
// tools the ribbons choose, the caption under the pointer, the palette bars following into the main
// toolbar, the colour panel and the fill menu, and undo points saved only for real changes.
#include <gtest/gtest.h>

#include <optional>

#include "editor/command_keys.h"
#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_palette_fixture.h"

namespace {

using sheet_editor::PanelButton;
using sheet_editor::SheetToolbar;
using sheet_editor_testing::SheetPaletteFixture;

// Looks through the recorded clicks for a false reported by this ribbon. The stored values alone
// would only show that the ribbon is up, not that its change was reported to the handler.
bool RaisedInClicks(const std::vector<std::pair<int16_t, bool>>& clicks, int16_t ribbon) {
    for (const auto& [index, value] : clicks)
        if (index == ribbon && !value) return true;
    return false;
}

// Each case puts one ribbon down, then a second, and names the one that has to come up. Both
// orders of 6 and 7 are run, so the result cannot depend on which has the lower index.
TEST(SheetPalette, ARibbonDownRaisesTheOneOfItsGroupThatWasDownWhichReportsFalse) {
    struct Case {
        int16_t first;
        int16_t second;
        int16_t raised;
    };
    // 6 and 7 share a group; 6 sets the hidden 16 and 18 down, 10 the hidden 16 and 17.
    for (const Case c :
         {Case{6, 7, 6}, Case{7, 6, 7}, Case{0, 6, 0}, Case{10, 6, 10}, Case{6, 10, 6}, Case{10, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        SheetPaletteFixture f;
        sheet_editor::SetRibbon(f.palette, c.first, true);
        ASSERT_TRUE(f.paletteView.values[static_cast<size_t>(c.first)]);
        // The log is emptied between the two choices, so a false found in it later can only come
        // from the second one.
        f.paletteView.clicks.clear();
        sheet_editor::SetRibbon(f.palette, c.second, true);
        EXPECT_TRUE(f.paletteView.values[static_cast<size_t>(c.second)]);
        EXPECT_FALSE(f.paletteView.values[static_cast<size_t>(c.raised)]);
        EXPECT_TRUE(RaisedInClicks(f.paletteView.clicks, c.raised));
        // At most one ribbon of each group is down.
        for (int16_t group = 1; group <= 4; ++group) {
            int down = 0;
            // Each comparison gives 0 or 1, so the sum counts the ribbons of the group that are
            // down. Groups the case never touched are counted too, and none down is allowed.
            for (int16_t i = 0; i < sheet_editor::kRibbonCount; ++i)
                down += sheet_editor::kPaletteRibbons[static_cast<size_t>(i)].group == group &&
                        f.paletteView.values[static_cast<size_t>(i)];
            EXPECT_LE(down, 1) << "group " << group;
        }
    }
}

// Covers the way from a ribbon to the pointer state: SetRibbon has to run the tool behind the
// ribbon, not just draw the ribbon as pressed. Hence both PointerState and the ribbon's own value
// are checked.
TEST(SheetPalette, TheToolRibbonsChooseTheirToolsThroughTheDrawingBar) {
    struct Case {
        int16_t ribbon;
        int16_t state;
    };
    for (const Case c :
         {Case{6, sheet_editor::SheetStateSegmentStart}, Case{7, sheet_editor::SheetStateBoxStart},
          Case{10, sheet_editor::SheetStateText}, Case{0, sheet_editor::kStateSelect}}) {
        SCOPED_TRACE(c.ribbon);
        SheetPaletteFixture f;
        // The state is written directly, without choosing a tool, so no ribbon or toolbar button
        // has been moved by the time the ribbon under test goes down.
        f.state.pointer.PointerState = sheet_editor::kStateAreaZoom - 1;
        sheet_editor::SetRibbon(f.palette, c.ribbon, true);
        EXPECT_EQ(f.state.pointer.PointerState, c.state);
        EXPECT_TRUE(f.paletteView.values[static_cast<size_t>(c.ribbon)]);
    }
}

// Answers a pick at once with a part made of a single line, built in a layer of the same store. It
// keeps a reference to the store, so the store has to outlive it.
class OneLinePartPicker final : public sheet_editor::PartPicker {
  public:
    explicit OneLinePartPicker(model::SheetStore& store) : store_(store) {}
    std::optional<sheet_editor::PickedPart> Pick() override {
        // AddSheetLine takes no layer and draws into the current one. The part's layer is
        // therefore made current for that one call and the old layer is put back afterwards;
        // otherwise whatever is drawn next would land inside the part.
        const model::SheetLayerIndex current = store_.CurSheetLayer;
        const model::SheetLayerIndex part = model::NewSheetLayer(store_, "$$$temp$$$");
        model::SetCurSheetLayer(store_, part);
        sheet::AddSheetLine(store_, {0, 0}, {500, 0}, 0, 0, 0);
        model::SetCurSheetLayer(store_, current);
        ++picks;
        return sheet_editor::PickedPart{part, 0};
    }
    // Lets a test tell one pick from several, since a second run of the tool would also place a
    // part.
    int picks = 0;

  private:
    model::SheetStore& store_;
};

// Ribbon 8 acts at once and does not stay down: the part is picked and placed, then ribbon 0 goes
// down and both 8 and the earlier 6 come up. PointerState has to agree with ribbon 0 although its
// tool is not run again.
TEST(SheetPalette, FigureInputLeavesSelectDownWithoutRunningTheSelectToolASecondTime) {
    SheetPaletteFixture f;
    OneLinePartPicker part(f.plan.sheet);
    // Only the address is handed over, so the picker has to stay alive until the last handler call
    // of the test.
    f.pw.parts = &part;
    sheet_editor::SetRibbon(f.palette, 6, true);
    sheet_editor::SetRibbon(f.palette, 8, true);
    EXPECT_EQ(part.picks, 1);
    EXPECT_TRUE(f.paletteView.values[0]);
    EXPECT_FALSE(f.paletteView.values[8]);
    EXPECT_FALSE(f.paletteView.values[6]);
    EXPECT_EQ(f.paletteView.tags[0], "");
    EXPECT_EQ(f.state.pointer.PointerState, sheet_editor::kStateSelect);
    // The select tool clears the selection: the placed part is still selected, so it did not run again.
    EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 1);
}

// Ribbon 10 switches on two things outside its own group, ribbon 11 and the alignment bar.
// Choosing 6 has to undo both, not merely raise 10.
TEST(SheetPalette, TextInputEnablesTheFontRibbonAndTheAlignmentUntilALineTakesOver) {
    SheetPaletteFixture f;
    // Switched off by hand first, so that the true expected below can only have been set by ribbon
    // 10.
    f.paletteView.enabled[11] = false;
    sheet_editor::SetRibbon(f.palette, 10, true);
    EXPECT_TRUE(f.paletteView.enabled[11]);
    EXPECT_TRUE(f.paletteView.alignBar);
    sheet_editor::SetRibbon(f.palette, 6, true);
    EXPECT_FALSE(f.paletteView.values[10]);
    EXPECT_FALSE(f.paletteView.enabled[11]);
    EXPECT_FALSE(f.paletteView.alignBar);
}

// The first movement checks all the captions, the second only the two that may change.
TEST(SheetPalette, OnlyTheRibbonUnderThePointerHasARedCaption) {
    SheetPaletteFixture f;
    sheet_editor::SSRibbon1_MouseMove(f.palette, 3);
    for (int16_t i = 0; i < sheet_editor::kRibbonCount; ++i)
        EXPECT_EQ(f.paletteView.fore[static_cast<size_t>(i)],
                  i == 3 ? sheet_editor::kRibbonHoverCaption : sheet_editor::kRibbonCaption);
    // Counting starts after the first movement. Going from 3 to 5 then costs exactly two colour
    // changes, 3 back to the normal colour and 5 to the hover colour; repainting the whole row
    // would give a larger count.
    f.paletteView.foreChanges = 0;
    sheet_editor::SSRibbon1_MouseMove(f.palette, 5);
    EXPECT_EQ(f.paletteView.fore[3], sheet_editor::kRibbonCaption);
    EXPECT_EQ(f.paletteView.fore[5], sheet_editor::kRibbonHoverCaption);
    // A caption that already has its colour is left alone.
    EXPECT_EQ(f.paletteView.foreChanges, 2);
}

TEST(SheetPalette, ThePalettesAreaZoomMovesTheMainToolbarsAndEndingItReleasesBoth) {
    SheetPaletteFixture f;
    // The fake does not press a button by itself, so the palette button is set down here, as a
    // toggle button already is when its click arrives. The handler then only has to bring the main
    // toolbar into line.
    f.editorView.pressed[{SheetToolbar::Palette, std::string(editor::keys::kAreaZoom)}] = true;
    ASSERT_TRUE(sheet_editor::tbrPalette_ButtonClick(f.palette, editor::keys::kAreaZoom, true));
    EXPECT_TRUE(f.editorView.ButtonPressed(SheetToolbar::Main, editor::keys::kAreaZoom));
    EXPECT_EQ(f.state.pointer.PointerState, sheet_editor::kStateAreaZoom);
    // 選択 ends the zoom through the drawing bar.
    sheet_editor::SetRibbon(f.palette, 0, true);
    // The fake also reads a button that was never set as released. The check means something here
    // because the same button was seen pressed a few lines up.
    EXPECT_FALSE(f.editorView.ButtonPressed(SheetToolbar::Main, editor::keys::kAreaZoom));
    EXPECT_FALSE(f.editorView.ButtonPressed(SheetToolbar::Palette, editor::keys::kAreaZoom));
    EXPECT_EQ(f.state.pointer.PointerState, sheet_editor::kStateSelect);
}

TEST(SheetPalette, ARightClickOnTheColourPanelOpensTheFillMenuAndNoDialog) {
    SheetPaletteFixture f;
    const model::SheetEntryIndex poly = f.Polygon({{0, 0}, {100, 0}, {100, 100}});
    sheet::SelectSheetElement(f.plan.sheet, poly, sheet::OnOff::On);
    // Stands for the user's choice from the menu. The lambda calls the item's own handler, so the
    // fill is applied by the same code that a real choice would run.
    f.paletteView.fillChoice = [&f] { sheet_editor::mnuFillOn_Click(f.palette); };
    // SSPanel15_Click is given no button, so the press before it has to settle what the click
    // does. The order of these two calls matters: after a right press the click must not ask for a
    // colour.
    sheet_editor::SSPanel15_MouseDown(f.palette, PanelButton::Right);
    sheet_editor::SSPanel15_Click(f.palette);
    EXPECT_EQ(f.paletteView.fillMenus, 1);
    EXPECT_TRUE(f.paletteView.colourStarts.empty());
    EXPECT_TRUE(f.state.style.CurFillOn);
    const model::SheetPolygon& p =
        f.plan.sheet.SheetPolygons.Records[static_cast<size_t>(f.Op(poly).EntityIndex)];
    // Masked with the filled bit because PolyFlags carries other bits as well, and a plain
    // comparison would fail on those.
    EXPECT_EQ(p.PolyFlags & model::kSheetPolyFilled, model::kSheetPolyFilled);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
}

// Two equal polygons are drawn and just one is selected. The other serves as the control: its
// colour and its flag have to stay as they were created.
TEST(SheetPalette, AChosenColourFillsTheSelectedPolygonsWithOneUndoPoint) {
    SheetPaletteFixture f;
    const model::SheetEntryIndex chosen = f.Polygon({{0, 0}, {100, 0}, {100, 100}});
    const model::SheetEntryIndex other = f.Polygon({{200, 0}, {300, 0}, {300, 100}});
    sheet::SelectSheetElement(f.plan.sheet, chosen, sheet::OnOff::On);
    const model::SheetStore before = f.plan.sheet;
    f.state.style.CurFillOn = false;
    // The colour the dialog hands back. It differs from the 0xFFFFFF the polygons start with, so a
    // fill that was not applied shows up.
    f.paletteView.colourAnswer = 0x0000FF;
    sheet_editor::SSPanel15_MouseDown(f.palette, PanelButton::Left);
    sheet_editor::SSPanel15_Click(f.palette);
    ASSERT_EQ(f.paletteView.colourStarts, std::vector<platform::Color>{0xFFFFFF});
    // Reads the record afresh on each call and returns a copy. The same lambda can therefore be
    // used before and after UndoSheet, with no reference held across the restored records.
    auto record = [&f](model::SheetEntryIndex e) {
        return f.plan.sheet.SheetPolygons.Records[static_cast<size_t>(f.Op(e).EntityIndex)];
    };
    EXPECT_EQ(record(chosen).FillColor, 0x0000FF);
    EXPECT_EQ(record(chosen).PolyFlags & model::kSheetPolyFilled, model::kSheetPolyFilled);
    EXPECT_EQ(record(other).FillColor, 0xFFFFFF);
    EXPECT_EQ(record(other).PolyFlags & model::kSheetPolyFilled, 0);
    // Choosing a colour also switches filling on. CurFillOn was set to false above, so the true
    // here comes from the handler.
    EXPECT_TRUE(f.state.style.CurFillOn);
    EXPECT_EQ(f.state.style.CurFillColor, 0x0000FF);
    EXPECT_EQ(f.paletteView.sample, std::make_pair(platform::Color{0x0000FF}, true));
    // One undo brings the polygon back.
    sheet::UndoSheet(f.plan.sheet);
    // Colour and filled flag both have to be back after a single undo. Had they been saved at two
    // separate points, one of them would still be changed here.
    EXPECT_EQ(record(chosen).FillColor, 0xFFFFFF);
    EXPECT_EQ(record(chosen).PolyFlags & model::kSheetPolyFilled, 0);
}

// No colour answer is set, which the dialog reports as a cancel. The fill style, the sample and
// the undo all have to stay untouched.
TEST(SheetPalette, CancellingTheColourDialogChangesNothing) {
    SheetPaletteFixture f;
    const model::SheetEntryIndex poly = f.Polygon({{0, 0}, {100, 0}, {100, 100}});
    sheet::SelectSheetElement(f.plan.sheet, poly, sheet::OnOff::On);
    const sheet_editor::SheetWindowState state = f.state;
    sheet_editor::SSPanel15_MouseDown(f.palette, PanelButton::Left);
    sheet_editor::SSPanel15_Click(f.palette);
    // Shows that the dialog did open, so the unchanged values below come from the cancel and not
    // from a click that did nothing.
    EXPECT_EQ(f.paletteView.colourStarts.size(), 1u);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    EXPECT_EQ(f.state.style.CurFillOn, state.style.CurFillOn);
    EXPECT_EQ(f.state.style.CurFillColor, state.style.CurFillColor);
    EXPECT_FALSE(f.paletteView.sample.has_value());
}

// A choice that changes no selected entity keeps the undo of the last edit.
TEST(SheetPalette, ChoicesThatChangeNothingKeepTheUndoOfTheLastEdit) {
    struct Case {
        const char* name;
        std::function<void(SheetPaletteFixture&)> choose;
    };
    // Each entry drives a different handler to an outcome that leaves the selected entities as
    // they are, and the loop below runs the same undo check on all of them.
    const Case cases[] = {
        {"fill menu, same fill",
         [](SheetPaletteFixture& f) {
             // The polygon is created without the filled flag, so choosing no fill asks for the
             // state it already has.
             f.paletteView.fillChoice = [&f] { sheet_editor::mnuFillOff_Click(f.palette); };
             sheet_editor::SSPanel15_MouseDown(f.palette, PanelButton::Right);
         }},
        {"fill menu closed",
         [](SheetPaletteFixture& f) { sheet_editor::SSPanel15_MouseDown(f.palette, PanelButton::Right); }},
        {"line style closed unchanged",
         [](SheetPaletteFixture& f) {
             // Hands back the very style it was given, as a dialog accepted without an edit would.
             f.palette.dialogs.lineStyle = [](const sheet_editor::PaletteDialogs::LineStyle& now) {
                 return now;
             };
             sheet_editor::SSPanel2_Click(f.palette);
         }},
        {"no line-style dialog", [](SheetPaletteFixture& f) { sheet_editor::SSPanel2_Click(f.palette); }},
        {"colour, nothing selected",
         [](SheetPaletteFixture& f) {
             // The loop selects two entities before calling this, so the selection is dropped
             // here; the colour is then really chosen but has nothing to act on.
             sheet::ClearSheetSelection(f.plan.sheet);
             f.paletteView.colourAnswer = 0x00FF00;
             sheet_editor::SSPanel15_MouseDown(f.palette, PanelButton::Left);
             sheet_editor::SSPanel15_Click(f.palette);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetPaletteFixture f;
        const model::SheetEntryIndex poly = f.Polygon({{0, 0}, {100, 0}, {100, 100}});
        const model::SheetEntryIndex line = f.Line({0, 200}, {100, 200});
        // The last edit: the line was added after this undo point.
        sheet::SaveSheetUndoPoint(f.plan.sheet);
        // The page now holds three elements, while the saved undo point holds two.
        f.Line({0, 300}, {100, 300});
        // A polygon and a line are both selected, so the fill choices and the line style choices
        // each have an entity they could change.
        sheet::SelectSheetElement(f.plan.sheet, poly, sheet::OnOff::On);
        sheet::SelectSheetElement(f.plan.sheet, line, sheet::OnOff::On);
        c.choose(f);
        sheet::UndoSheet(f.plan.sheet);
        // Undo has to take away the line added last, going from three elements to two. If the
        // choice had saved a point of its own, the undo would stop there and three would remain.
        EXPECT_EQ(sheet::GetSheetElementCount(f.plan.sheet, f.page), 2);
    }
}

TEST(SheetPalette, AChangedLineStyleRestylesTheSelectedLinesAndTheSample) {
    SheetPaletteFixture f;
    const model::SheetEntryIndex line = f.Line({0, 200}, {100, 200});
    sheet::SelectSheetElement(f.plan.sheet, line, sheet::OnOff::On);
    // Ignores the style passed in and answers with three distinct values, so that colour, line
    // kind and width cannot be swapped unnoticed.
    f.palette.dialogs.lineStyle = [](const sheet_editor::PaletteDialogs::LineStyle&) {
        return sheet_editor::PaletteDialogs::LineStyle{0x0000FF, 2, 3};
    };
    sheet_editor::SSPanel2_Click(f.palette);
    const model::SheetLine& l = f.plan.sheet.SheetLines.Records[static_cast<size_t>(f.Op(line).EntityIndex)];
    EXPECT_EQ(l.Color, 0x0000FF);
    EXPECT_EQ(l.Sensyu, 2);
    EXPECT_EQ(l.Width, 3);
    // Stops the test if no style reached the editor view, because the next line reads through the
    // optional.
    ASSERT_TRUE(f.editorView.lineStyle.has_value());
    EXPECT_EQ(f.editorView.lineStyle->sensyu, 2);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
}

}  // namespace
