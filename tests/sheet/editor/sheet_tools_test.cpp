/*
 * Checks how choosing a drawing tool changes the editor, through NewCommand with a numeric code
 * and through Toolbar2_ButtonClick with a button key. A typical test first spoils the pointer
 * state, overlay or buttons, sends the command, then reads the fixture's state and fake view to
 * see what was reset and which pointer state was entered. The part tests put a fake picker into
 * the window, so that a library click runs through to entries on the page. Entry indexes in the
 * checks follow the order in which a test adds its lines.
 */
#include "sheet/editor/sheet_tools.h"

#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <vector>

#include "editor/command_keys.h"
#include "model/sheet_layer_slots.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet_pointer_fixture.h"

namespace sheet_editor {
namespace {

using sheet_editor_testing::SheetPointerFixture;

// Sends codes 0 to 26 to a deliberately untidy editor. The lambda is the table of outcomes: 0, 5
// to 8, 25 and 26 keep the pointer state, and only 11 and 13 turn snapping off. The tidying is
// expected for every code, even for those that enter no state.
TEST(SheetTools, EveryCodeLeavesTheStateCleanAndEntersItsOwn) {
    struct Expect {
        int16_t state;  // -1: kept
        bool noSnap;
    };
    auto expected = [](int16_t code) -> Expect {
        switch (code) {
            case 1:
            case 2:
                return {SheetStateLineStart, false};
            case 3:
            case 4:
                return {SheetStatePolyStart, false};
            case 9:
            case 10:
                return {SheetStateText, false};
            case 11:
                return {SheetStateSelect, true};
            case 12:
                return {SheetStateLibPart, false};
            case 13:
                return {SheetStateAreaZoom, true};
            case 14:
            case 15:
                return {SheetStateBoxStart, false};
            case 23:
            case 24:
                return {SheetStateSegmentStart, false};
            default:
                return {static_cast<int16_t>(code >= 16 && code <= 22 ? int16_t{SheetStateSiteStart}
                                                                      : int16_t{-1}),
                        false};
        }
    };
    // A fresh fixture per code keeps a reset done by one command from hiding a missing one in the
    // next.
    for (int16_t code = 0; code <= 26; ++code) {
        SheetPointerFixture f;
        // No code in the table enters PolyNext, so finding it afterwards means that the state was
        // kept.
        f.state.pointer.PointerState = SheetStatePolyNext;
        f.state.pointer.SelectStep = SelectMoving;
        f.state.pointer.NoSnap = true;
        f.state.objects.FocusedObject = 3;
        f.editorView.overlay.Line1.resize(3);
        for (SheetOverlayLine& l : f.editorView.overlay.Line1) l.visible = true;
        f.editorView.overlay.Label2[1].visible = true;
        f.editorView.inPlaceText = sheet_editor_testing::FakeEditorView::InPlace{};
        f.view.Picture().SetDrawMode(platform::RasterOp::XorPen);
        NewCommand(f.pw, code);
        const Expect e = expected(code);
        EXPECT_EQ(f.state.pointer.PointerState, e.state < 0 ? int16_t{SheetStatePolyNext} : e.state) << code;
        EXPECT_EQ(f.state.pointer.NoSnap, e.noSnap) << code;
        EXPECT_EQ(f.state.pointer.SelectStep, SelectIdle) << code;
        EXPECT_FALSE(f.editorView.inPlaceText) << code;
        EXPECT_FALSE(f.editorView.overlay.Line1[0].visible) << code;
        // The site codes 16 to 22 keep all three Line1 entries; the others cut the array back to
        // its first.
        EXPECT_EQ(f.editorView.overlay.Line1.size(), code >= 16 && code <= 22 ? 3u : 1u) << code;
        EXPECT_FALSE(f.editorView.overlay.Label2[1].visible) << code;
        EXPECT_EQ(f.view.Picture().DrawMode(), platform::RasterOp::CopyPen) << code;
        EXPECT_EQ(f.state.objects.FocusedObject, code == 25 ? -1 : 3) << code;
    }
}

// Each tool leaves different traces for its successor to remove: guides and a menu check in the
// first part, the area zoom's buttons and cursor in the second, Shape2 in the third.
TEST(SheetTools, LeavingTheSelectToolOrTheAreaZoomTidiesUp) {
    SheetPointerFixture f;
    f.view.SetMenuChecked(keys::kMnuKoutaiKyori, true);
    NewCommand(f.pw, 23);
    EXPECT_EQ(f.editorView.guideClears, 1);
    EXPECT_FALSE(f.view.MenuChecked(keys::kMnuKoutaiKyori));

    f.state.pointer.PointerState = SheetStateSelect;
    // The saved state is BoxStart, yet PolyStart is expected below: a new command enters its own
    // state and does not go back to the saved one.
    f.state.zoom.SavedPointerState = SheetStateBoxStart;
    f.state.pointer.PointerState = SheetStateAreaZoom;
    f.editorView.SetButtonPressed(SheetToolbar::Main, editor::keys::kAreaZoom, true);
    f.editorView.SetButtonPressed(SheetToolbar::Palette, editor::keys::kAreaZoom, true);
    f.view.zoomCursor = true;
    NewCommand(f.pw, 3);
    EXPECT_FALSE(f.editorView.ButtonPressed(SheetToolbar::Main, editor::keys::kAreaZoom));
    EXPECT_FALSE(f.editorView.ButtonPressed(SheetToolbar::Palette, editor::keys::kAreaZoom));
    EXPECT_FALSE(f.view.zoomCursor);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStatePolyStart);

    f.state.pointer.PointerState = SheetStateOperateObjects;
    f.editorView.overlay.Shape2.visible = true;
    NewCommand(f.pw, 11);
    EXPECT_FALSE(f.editorView.overlay.Shape2.visible);
}

TEST(SheetTools, TheSiteToolMarksOnceDrawnLinesOuterAndSharedOnesInner) {
    SheetPointerFixture f;
    // Two triangles sharing the side (1000, 0)-(0, 1000), drawn once by each in opposite directions.
    const std::vector<std::pair<model::Point, model::Point>> lines = {
        {{0, 0}, {1000, 0}},    {{1000, 0}, {0, 1000}},    {{0, 1000}, {0, 0}},
        {{0, 1000}, {1000, 0}}, {{1000, 0}, {1000, 1000}}, {{1000, 1000}, {0, 1000}},
    };
    for (const auto& [a, b] : lines) sheet::SetSheetElementAttr(f.plan.sheet, f.Line(a, b), 2);
    // A line of another attribute is left alone.
    sheet::SetSheetElementAttr(f.plan.sheet, f.Line({5000, 0}, {6000, 0}), 4);
    // The hook captures this variable by reference, so setting it to true later changes the answer
    // for the second command. Code 18 enters SiteStart in the sweep over all codes, but Triangle
    // with snapping off once an outline is reported.
    bool outline = false;
    f.pw.hasShikichiOutline = [&] { return outline; };
    NewCommand(f.pw, 16);
    std::vector<int16_t> attrs;
    for (int16_t e = 0; e < 7; ++e)
        attrs.push_back(sheet::GetSheetElementAttr(f.plan.sheet, model::SheetEntryIndex{e}));
    EXPECT_EQ(attrs, (std::vector<int16_t>{2, 1, 2, 1, 2, 2, 4}));
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateSiteStart);
    EXPECT_FALSE(f.state.pointer.NoSnap);
    outline = true;
    NewCommand(f.pw, 18);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateTriangle);
    EXPECT_TRUE(f.state.pointer.NoSnap);
}

// Takes the place of the part dialog: Pick returns the preset answer and counts the calls. With
// answer left empty it plays a user who chose nothing.
class FakePicker final : public PartPicker {
  public:
    std::optional<PickedPart> Pick() override {
        ++picks;
        return answer;
    }
    std::optional<PickedPart> answer;
    int picks = 0;
};

// Follows one part from the scratch layer to the page, then removes the scratch layer to show that
// the placed part survives. The part spans (500, 700) to (2500, 1700) and the view's corner is
// (300, 200), so its points move by (-200, -500): the line's end (2500, 700) lands on (2300, 200).
TEST(SheetTools, APartLandsAtTheViewsCornerSelectedAndSharesRecordsSafely) {
    SheetPointerFixture f;
    f.SetView(1.0f, 300, 200);
    f.Line({0, 0}, {400, 400});
    sheet::SelectSheetElement(f.plan.sheet, model::SheetEntryIndex{0}, sheet::OnOff::On);
    // The scratch layer the dialog filled.
    const model::SheetLayerIndex scratch = model::NewSheetLayer(f.plan.sheet, "$part");
    // Line and Polygon draw into the current layer, so the scratch layer is made current for the
    // part and the page again before the click.
    model::SetCurSheetLayer(f.plan.sheet, scratch);
    f.Line({500, 700}, {2500, 700});
    f.Polygon({{500, 700}, {2500, 700}, {2500, 1700}, {500, 1700}});
    model::SetCurSheetLayer(f.plan.sheet, f.page);
    FakePicker picker;
    picker.answer = PickedPart{scratch, 3};
    f.pw.parts = &picker;

    ASSERT_TRUE(Toolbar2_ButtonClick(f.pw, keys::kLib, true));
    EXPECT_EQ(picker.picks, 1);
    EXPECT_EQ(f.editorView.libraryPane, true);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateSelect);
    EXPECT_TRUE(f.editorView.ButtonPressed(SheetToolbar::Drawing, editor::keys::kSelect));
    EXPECT_EQ(f.state.pointer.PartBaseId, 3);
    EXPECT_EQ(f.state.pointer.PartMin, (model::Point{500, 700}));
    EXPECT_EQ(f.state.pointer.PartMax, (model::Point{2500, 1700}));
    const model::SheetLayer& layer = f.plan.sheet.LayerTable.At(f.page);
    ASSERT_EQ(layer.Count, 3);
    EXPECT_FALSE(f.Selected(model::SheetEntryIndex{0})) << "the button clears the selection";
    EXPECT_TRUE(f.Selected(model::SheetEntryIndex{1}));
    EXPECT_TRUE(f.Selected(model::SheetEntryIndex{2}));
    const model::SheetLine& placed =
        f.plan.sheet.SheetLines.Records[static_cast<size_t>(layer.Ops[1].EntityIndex)];
    EXPECT_EQ(placed.P1, (model::Point{300, 200}));
    EXPECT_EQ(placed.P2, (model::Point{2300, 200}));
    // Two ends of the line and four corners of the polygon; the old line, no longer selected, adds
    // none.
    EXPECT_EQ(f.Tags().size(), 2u + 4u);
    ASSERT_TRUE(AllDraw(f.w));
    // A deep copy, because the second AllDraw paints the same canvas again.
    const QImage before = f.view.canvas.Image().copy();
    // The part is on the picture.
    int ink = 0;
    // Without some dark pixels here, two blank pictures would pass the comparison below.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) ink += qGray(before.pixel(x, y)) < 128;
    EXPECT_GT(ink, 200);

    model::ReleaseSheetLayer(f.plan.sheet, scratch);
    sheet::CompactSheetTables(f.plan.sheet);
    ASSERT_TRUE(AllDraw(f.w));
    EXPECT_EQ(f.view.canvas.Image(), before);
    // The record is looked up again through the entry, since an index or reference taken before
    // the compaction may no longer hold.
    EXPECT_EQ(f.plan.sheet.SheetLines
                  .Records[static_cast<size_t>(f.plan.sheet.LayerTable.At(f.page).Ops[1].EntityIndex)]
                  .P1,
              (model::Point{300, 200}));

    ASSERT_TRUE(Toolbar2_ButtonClick(f.pw, keys::kLib, false));
    EXPECT_EQ(f.editorView.libraryPane, false);
}

// An empty answer places nothing and ends in the select tool. With no picker at all the click
// still succeeds and ends in the same state.
TEST(SheetTools, ThePartToolWithoutAChoicePlacesNothing) {
    SheetPointerFixture f;
    FakePicker picker;
    f.pw.parts = &picker;
    ASSERT_TRUE(Toolbar2_ButtonClick(f.pw, keys::kLib, true));
    EXPECT_EQ(picker.picks, 1);
    EXPECT_EQ(f.plan.sheet.LayerTable.At(f.page).Count, 0);
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateSelect);
    f.pw.parts = nullptr;
    ASSERT_TRUE(Toolbar2_ButtonClick(f.pw, keys::kLib, true));
    EXPECT_EQ(f.state.pointer.PointerState, SheetStateSelect);
}

// A key without a tool of its own, here kOther, ends in the select state but clears the selection
// just the same.
TEST(SheetTools, ADrawingToolButtonClearsTheSelectionEvenForTheSameTool) {
    struct Case {
        std::string_view key;
        int16_t state;
    };
    for (const Case& c : std::vector<Case>{{editor::keys::kSelect, SheetStateSelect},
                                           {editor::keys::kLine, SheetStateSegmentStart},
                                           {keys::kBox, SheetStateBoxStart},
                                           {keys::kPolygon, SheetStatePolyStart},
                                           {keys::kString, SheetStateText},
                                           {keys::kShikichi, SheetStateSiteStart},
                                           {"kOther", SheetStateSelect}}) {
        SheetPointerFixture f;
        sheet::SelectSheetElement(f.plan.sheet, f.Line({0, 0}, {100, 0}), sheet::OnOff::On);
        ASSERT_TRUE(Toolbar2_ButtonClick(f.pw, c.key, true));
        EXPECT_FALSE(f.Selected(model::SheetEntryIndex{0})) << c.key;
        EXPECT_EQ(f.state.pointer.PointerState, c.state) << c.key;
    }
}

}  // namespace
}  // namespace sheet_editor
