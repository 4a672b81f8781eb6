/*
 * Checks the handles that appear on selected sheet entries: how they are made, tagged, locked,
 * sized and cleared, and how a point is matched to one. The tests select entries and call
 * MakePickHandle, which fills a pool of handle items in the overlay; HandleCount says how many of
 * them are in use, and the pool may be longer. The same call passes the style of a single selected
 * line or text on to the current style and the toolbar. The last test opens a text for editing in
 * place at a clicked point.
 */
#include "sheet/editor/sheet_handles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "sheet/editor/command_keys.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet_pointer_fixture.h"

namespace sheet_editor {
namespace {

using sheet_editor_testing::SheetPointerFixture;

// This adds to the selection and does not clear it, so repeated calls build up a multiple
// selection.
void Select(SheetPointerFixture& f, model::SheetEntryIndex e) {
    sheet::SelectSheetElement(f.plan.sheet, e, sheet::OnOff::On);
}

// The record is filled in by hand and then joined to the page by an entry that names its index.
// ItemCount has to match the number of Items, here 1.
model::SheetEntryIndex Dimension(SheetPointerFixture& f, model::Point origin) {
    model::SheetStore& s = f.plan.sheet;
    const int32_t dim = sheet::AllocSheetSunpou(s);
    model::SheetSunpou& d = s.SheetSunpous.Records.at(static_cast<size_t>(dim));
    d.Origin = origin;
    d.ItemCount = 1;
    d.Items = {{0, "910", 0, 0}};
    d.BoxWidth = 300;
    d.BoxHeight = 100;
    return sheet::AppendSheetOp(s, model::SheetOpSunpou, dim);
}

TEST(SheetHandles, TagsNameTheKindTheRecordAndThePoint) {
    SheetPointerFixture f;
    model::SheetEntryIndex line;
    // Thirteen lines make the last record number 12, which shows the padding to five digits in its
    // tag. The eight polygons below end at 7, which their tag leaves unpadded.
    for (int i = 0; i <= 12; ++i) line = f.Line({i * 100, 0}, {i * 100, 500});
    model::SheetEntryIndex polygon;
    for (int i = 0; i <= 7; ++i) polygon = f.Polygon({{0, 1000}, {400, 1000}, {400, 1400}, {0, 1400}});
    const model::SheetEntryIndex area = sheet::AddSheetArea(f.plan.sheet, {2000, 2000}, {3000, 2500});
    const model::SheetEntryIndex dim = Dimension(f, {5000, 5000});
    const model::SheetEntryIndex header = sheet::BeginSheetGroup(f.plan.sheet);
    f.Line({7000, 7000}, {8000, 7500});
    f.Line({7000, 7500}, {8000, 8000});
    sheet::EndSheetGroup(f.plan.sheet);
    sheet::SetSheetElementLocked(f.plan.sheet, header, sheet::OnOff::On);
    for (const model::SheetEntryIndex e : {line, polygon, area, dim}) Select(f, e);
    // The locked group is selected as its header and its two lines, three entries in a row, yet it
    // must get one set of four handles.
    for (int16_t e = header.value(); e < header.value() + 3; ++e) Select(f, model::SheetEntryIndex{e});

    // The result is not the number of handles. The polygon counts 4 and each of the others 1,
    // which makes 8, while 2 + 4 + 2 + 2 + 4 = 14 handles are made.
    EXPECT_EQ(MakePickHandle(f.pw), 1 + 4 + 1 + 1 + 1);
    // A group has no record of its own kind to name, so its tag carries the header's entry number,
    // padded to five digits.
    const std::string group =
        "  ," + std::string(5 - std::to_string(header.value()).size(), '0') + std::to_string(header.value());
    EXPECT_EQ(f.Tags(),
              (std::vector<std::string>{"Ln,00012,0", "Ln,00012,1", "Pl,7,0", "Pl,7,1", "Pl,7,2", "Pl,7,3",
                                        "  ,00000,0", "  ,00000,1", "Me,00000,0", "Me,00000,1", group + ",0",
                                        group + ",1", group + ",2", group + ",3"}));
    const std::vector<SheetHandleItem>& h = f.editorView.overlay.Handle;
    std::vector<bool> locked;
    for (int16_t i = 0; i < f.state.handles.HandleCount; ++i)
        locked.push_back(h[static_cast<size_t>(i)].locked);
    // The line's two handles and the polygon's four can be dragged; the area, the dimension and
    // the locked group show theirs locked.
    EXPECT_EQ(locked, (std::vector<bool>{false, false, false, false, false, false, true, true, true, true,
                                         true, true, true, true}));
    EXPECT_EQ(h[1].pos, (model::Point{1200, 500}));
    EXPECT_EQ(h[3].pos, (model::Point{400, 1000}));
    // The group's four corners run from its minimum clockwise.
    EXPECT_EQ(h[10].pos, (model::Point{7000, 7000}));
    EXPECT_EQ(h[12].pos, (model::Point{8000, 8000}));

    // This call hides the items and sets the count to zero but keeps all 14 for reuse, so a reader
    // has to go by HandleCount and not by the pool's size. AllHandleClear below shrinks the pool
    // to one item.
    AllHandleClear1(f.pw);
    EXPECT_EQ(f.state.handles.HandleCount, 0);
    EXPECT_EQ(h.size(), 14u) << "the pool stays";
    for (const SheetHandleItem& item : h) EXPECT_FALSE(item.visible);
    AllHandleClear(f.pw);
    EXPECT_EQ(f.editorView.overlay.Handle.size(), 1u);
}

TEST(SheetHandles, OneTextSetsTheAlignmentAndTwoReleaseTheButtons) {
    struct Case {
        std::vector<int16_t> aligns;
        int16_t curAlign;
        std::vector<bool> pressed;  // kHidari, kMigi, kCyuou
    };
    const std::vector<Case> cases = {
        {{1}, 1, {false, true, false}},
        {{2}, 2, {false, false, true}},
        {{9}, 9, {true, false, false}},  // a vertical position: the buttons stay
        {{0, 2}, 5, {false, false, false}},
    };
    for (const Case& c : cases) {
        SheetPointerFixture f;
        // The 5 and the pressed kHidari are marks set beforehand, so that a value or button left
        // alone can be told from one that was written. Two texts leave the 5 but release the
        // button.
        f.state.style.CurTextAlign = 5;
        f.editorView.SetButtonPressed(SheetToolbar::Main, keys::kHidari, true);
        for (const int16_t align : c.aligns) Select(f, f.Text({0, 0}, {1000, 300}, "文字", align));
        MakePickHandle(f.pw);
        EXPECT_EQ(f.state.style.CurTextAlign, c.curAlign);
        std::vector<bool> pressed;
        for (std::string_view key : {keys::kHidari, keys::kMigi, keys::kCyuou})
            pressed.push_back(f.editorView.ButtonPressed(SheetToolbar::Main, key));
        EXPECT_EQ(pressed, c.pressed) << c.aligns.size() << " texts, align " << c.aligns[0];
    }
}

TEST(SheetHandles, OneLineLendsItsStyleAndTwoHideTheSample) {
    SheetPointerFixture f;
    // The last three arguments are the width, the colour and the line style, all different, so a
    // mix-up between them would show below.
    const model::SheetEntryIndex one = sheet::AddSheetLine(f.plan.sheet, {0, 0}, {100, 100}, 3, 0x0000FF, 2);
    Select(f, one);
    MakePickHandle(f.pw);
    EXPECT_EQ(f.state.style.CurLineColor, 0x0000FF);
    EXPECT_EQ(f.state.style.CurSensyu, 2);
    EXPECT_EQ(f.state.style.CurLineWidth, 3);
    ASSERT_TRUE(f.editorView.lineStyle);
    EXPECT_EQ(f.editorView.lineStyle->width, 3);
    Select(f, f.Line({0, 500}, {100, 500}));
    RemakeSelectMark(f.pw);
    EXPECT_EQ(f.editorView.lineSample, false);
}

TEST(SheetHandles, HandlesKeepTenPixelsAtEveryZoom) {
    SheetPointerFixture f;
    Select(f, f.Line({1000, 1000}, {3000, 1000}));
    for (const float zoom : {0.2f, 1.0f, 10.0f}) {
        f.SetView(zoom, 0, 0);
        // On the first pass there is nothing to move and the handles are made afterwards. On the
        // later passes this call alone has to give them their new size.
        RePosHandle(f.pw);
        if (f.state.handles.HandleCount == 0) MakePickHandle(f.pw);
        const SheetHandleItem& h = f.editorView.overlay.Handle[0];
        // Ten pixels of 15 twips are 150 units, times the zoom: 30, 150 and 1500 for the three
        // values. On the sheet the size changes so that on the screen it does not.
        EXPECT_FLOAT_EQ(h.width, 10 * 15 * zoom);
        EXPECT_FLOAT_EQ(h.height, 10 * 15 * zoom);
        // The square holds its own edge and nothing beyond.
        EXPECT_EQ(HandleAt(f.pw, 1000 + h.width / 2, 1000), 0);
        EXPECT_EQ(HandleAt(f.pw, 1000 - h.width, 1000), -1);
    }
}

TEST(SheetHandles, TheTextToolOpensOnlyAFreeText) {
    SheetPointerFixture f;
    f.SetView(0.5f, 0, 0);
    // The grouped text below has the same box and is drawn later. The click at (500, 300) hits
    // both, and the free one must still be found.
    const model::SheetEntryIndex free = sheet::AddSheetText(f.plan.sheet, {0, 0}, {2000, 600}, "下",
                                                            sheet::SheetFont{"ＭＳ 明朝", 12, true}, 0, 0);
    sheet::BeginSheetGroup(f.plan.sheet);
    f.Text({0, 0}, {2000, 600}, "上");
    sheet::EndSheetGroup(f.plan.sheet);
    EXPECT_EQ(CadSelectString(f.pw, 500, 300), free);
    ASSERT_TRUE(f.editorView.inPlaceText);
    EXPECT_EQ(f.editorView.inPlaceText->text, "下");
    EXPECT_EQ(f.editorView.inPlaceText->font.name, "ＭＳ 明朝");
    EXPECT_TRUE(f.editorView.inPlaceText->font.bold);
    // The font size on the sheet is divided by the zoom to suit the screen, so at 0.5 the editing
    // box uses twice the stored size.
    EXPECT_FLOAT_EQ(
        f.editorView.inPlaceText->font.size,
        f.plan.sheet.SheetTexts.Records[static_cast<size_t>(f.state.pointer.EditTextIndex)].FontSize / 0.5f);
    EXPECT_EQ(f.state.pointer.EditTextEntry, free);
    EXPECT_EQ(f.state.pointer.EditBox[1], (model::Point{2000, 600}));
    EXPECT_EQ(CadSelectString(f.pw, 5000, 5000), model::kNoSheetEntry);
}

}  // namespace
}  // namespace sheet_editor
