// Floor-plan figures placed on the page, and the preview page without a figure that gets floor 1
// centred on the paper it draws; the page buttons of the work page.
#include "sheet/editor/sheet_heimen_fig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "print/printer_info.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_window_fixture.h"

namespace {

using sheet_editor::MakeHeimenFig;

// Floors 1 and 2 hold 0..9100 x 0..7280 mm of drawing, floor 3 none.
void GiveFloors(sheet::FigureSettings& fig) {
    fig.FloorMask = 0b011;
    fig.FloorExtents[0] = {0, 0, 9100, 7280};
    fig.FloorExtents[1] = {0, 0, 9100, 7280};
}

struct Area {
    model::Point p1;
    model::Point p2;
    int16_t code;
};

// The last area entry of the current layer, read from the entries.
Area LastArea(const model::SheetStore& store) {
    const model::SheetLayer& layer = store.LayerTable.At(model::GetCurSheetLayer(store));
    for (int32_t i = layer.Count - 1; i >= 0; --i) {
        const model::SheetEntryIndex entry{static_cast<int16_t>(i)};
        sheet::SheetElementInfo info;
        sheet::GetSheetElement(store, entry, info);
        if (info.OpCode == model::SheetOpArea) {
            const model::SheetArea& area = store.SheetAreas.Records[static_cast<size_t>(info.EntityIndex)];
            return {{area.X1, area.Y1}, {area.X2, area.Y2}, sheet::GetSheetElementAttr(store, entry)};
        }
    }
    return {};
}

struct FigCase {
    int16_t floor;
    int16_t scaleCode;
    float pageScale;
    bool sunpou;
    int32_t width;
    int32_t height;
    int16_t code;
};

TEST(HeimenFig, FramesTheFloorAtThePlacePosition) {
    const FigCase cases[] = {
        {1, 0, 0.01f, false, 5159, 4127, 10 | 0x200 | 0x400},
        {1, 0, 0.01f, true, 5159, 4127, 10 | 0x200 | 0x400 | 0x800},
        {2, -1, 0.02f, false, 10318, 8254, 11 | 0x200 | 15 * 32},
    };
    for (const FigCase& c : cases) {
        sheet_editor_testing::SheetWindowFixture f;
        GiveFloors(f.print.FigureSettings);
        f.print.FigureSettings.FigDispSunpou = c.sunpou;
        f.state.job.SheetScale = c.pageScale;
        f.state.job.FigPlacePos = {700, 300};
        ASSERT_TRUE(MakeHeimenFig(f.w, c.floor, c.scaleCode));
        const Area a = LastArea(f.plan.sheet);
        EXPECT_EQ(a.p1, (model::Point{700, 300})) << c.floor;
        EXPECT_EQ(a.p2, (model::Point{700 + c.width, 300 + c.height})) << c.floor;
        EXPECT_EQ(a.code, c.code) << c.floor;
        // Outer group, then the locked figure group of attribute 8, then the area.
        const model::SheetEntryIndex figureGroup{1};
        EXPECT_TRUE(sheet::IsSheetGroupEntry(f.plan.sheet, model::SheetEntryIndex{0}));
        EXPECT_EQ(sheet::GetSheetElementAttr(f.plan.sheet, figureGroup), sheet_editor::kFigureGroupAttr);
        EXPECT_TRUE(sheet::IsSheetElementLocked(f.plan.sheet, figureGroup));
        EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
        EXPECT_EQ(f.state.job.FigPlacePos, (model::Point{1200, 800}));
    }
}

TEST(HeimenFig, PlacesStepAndWrapPastHalfThePaper) {
    sheet_editor_testing::SheetWindowFixture f;
    GiveFloors(f.print.FigureSettings);
    float width = 0;
    float height = 0;
    print::GetPaperSize(&f.printer, width, height);
    const int32_t x = static_cast<int32_t>(width / 2) - 100;
    f.state.job.FigPlacePos = {x, 1000};
    ASSERT_TRUE(MakeHeimenFig(f.w, 1, 0));
    EXPECT_EQ(f.state.job.FigPlacePos, (model::Point{0, 1500}));
    ASSERT_TRUE(MakeHeimenFig(f.w, 1, 0));
    EXPECT_EQ(LastArea(f.plan.sheet).p1, (model::Point{0, 1500}));
    EXPECT_EQ(f.state.job.FigPlacePos, (model::Point{500, 2000}));
}

TEST(HeimenFig, AFloorWithoutDrawingAddsNothing) {
    sheet_editor_testing::SheetWindowFixture f;
    GiveFloors(f.print.FigureSettings);
    f.state.job.FigPlacePos = {100, 100};
    ASSERT_TRUE(MakeHeimenFig(f.w, 3, 0));
    EXPECT_EQ(sheet::GetSheetElementCount(f.plan.sheet, f.page), 0);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    EXPECT_EQ(f.state.job.FigPlacePos, (model::Point{100, 100}));
    EXPECT_EQ(f.view.redraws, 0);
}

// The preview on a fresh plan: the book's first page is empty.
struct PreviewFixture : sheet_editor_testing::SheetWindowFixture {
    PreviewFixture() {
        plan.sheet.LayerTable.At(page).Name = "作業";
        GiveFloors(print.FigureSettings);
    }
};

TEST(PreviewPage, AnEmptyPageGetsFloorOneInTheMiddleOfThePaper) {
    for (int16_t mode : {0, 6, 7}) {
        PreviewFixture f;
        ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, mode));
        float width = 0;
        float height = 0;
        print::GetPaperSize(&f.printer, width, height);
        // The fake's printable area starts 100 pixels of 2.4 twips in.
        const float left = 240;
        const float top = 240;
        const Area a = LastArea(f.plan.sheet);
        EXPECT_EQ(a.code, 10 | 0x200 | 0x400) << mode;
        EXPECT_EQ(a.p2.x - a.p1.x, 5159);
        // The page's origin is the printable area's corner, so the paper runs from -left to
        // width - left. The selection's box is half-open: its right edge is one past the area's.
        EXPECT_NEAR(a.p1.x + a.p2.x + 1, width - 2 * left, 1.0) << mode;
        EXPECT_NEAR(a.p1.y + a.p2.y + 1, height - 2 * top, 1.0) << mode;
        EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 0);
        EXPECT_TRUE(f.prompt.shown.empty());
    }
}

TEST(PreviewPage, APageWithEntriesStaysAsItIs) {
    PreviewFixture f;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, 0));
    const Area placed = LastArea(f.plan.sheet);
    const int16_t count = sheet::GetSheetElementCount(f.plan.sheet, f.state.job.WorkLayer);
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, 0));
    EXPECT_EQ(sheet::GetSheetElementCount(f.plan.sheet, f.state.job.WorkLayer), count);
    const Area again = LastArea(f.plan.sheet);
    EXPECT_EQ(again.p1, placed.p1);
    EXPECT_EQ(again.p2, placed.p2);
}

struct FormEntry {
    model::SheetEntryIndex entry;
    model::SheetOp op;
};

// A form on the first page of 平面図: a title, a frame of two lines and an area of attribute 0, the
// place a figure would go, with nothing drawn in it.
std::vector<FormEntry> PutForm(model::SheetStore& store) {
    const model::SheetBookIndex book = sheet::GetSheetBook(store, "平面図");
    const model::SheetLayerIndex first = model::FindOrAddSheetLayer(
        store, sheet::SheetBookAt(store, book).PageAt(model::SheetPageIndex{0}).LayerName, 0.01f);
    model::SetCurSheetLayer(store, first);
    sheet::SheetFont font;
    font.Name = "ＭＳ ゴシック";
    font.Size = 12;
    std::vector<model::SheetEntryIndex> made = {
        sheet::AddSheetText(store, {600, 300}, {4000, 600}, "平面図", font, 0, 0),
        sheet::AddSheetLine(store, {300, 300}, {10000, 300}, 1, 0, 0),
        sheet::AddSheetLine(store, {300, 300}, {300, 15000}, 1, 0, 0),
        sheet::AddSheetArea(store, {600, 900}, {9000, 14000}),
    };
    std::vector<FormEntry> form;
    for (model::SheetEntryIndex e : made) form.push_back({e, sheet::SheetEntryAt(store, e)});
    // The title left selected from an earlier edit: it must not move with the figure.
    sheet::SheetEntryAt(store, made[0]).OpFlags |= model::kSheetOpSelected;
    return form;
}

TEST(PreviewPage, AFormWithoutAFigureGetsThePlanInTheMiddleOfThePaperDrawn) {
    struct Paper {
        const char* name;
        int16_t orientation;
        print::PrinterPixels pixels;
    };
    // Landscape turns the paper and the printable area; the offsets differ so that a mix-up shows.
    const Paper papers[] = {
        {"portrait", 1, {100, 100, 4760, 6814}},
        {"landscape", 2, {150, 100, 6714, 4860}},
    };
    for (const Paper& paper : papers) {
        PreviewFixture f;
        f.printer.orientation = paper.orientation;
        f.printer.pixels = paper.pixels;
        model::SheetStore& store = f.plan.sheet;
        const std::vector<FormEntry> form = PutForm(store);
        const auto lines = store.SheetLines;
        const auto texts = store.SheetTexts;
        const model::SheetArea frameArea =
            store.SheetAreas.Records[static_cast<size_t>(form.back().op.EntityIndex)];
        ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, 0)) << paper.name;
        ASSERT_EQ(model::GetCurSheetLayer(store), f.state.job.WorkLayer);
        const Area a = LastArea(store);
        EXPECT_EQ(a.code, 10 | 0x200 | 0x400) << paper.name;
        // The redraw's own paper, and its middle.
        const sheet_editor::PaperOnPage drawn = sheet_editor::DrawnPaper(f.w);
        float width = 0;
        float height = 0;
        print::GetPaperSize(&f.printer, width, height);
        EXPECT_NEAR(drawn.right - drawn.left, width, 0.01) << paper.name;
        EXPECT_NEAR(drawn.left, -2.4 * paper.pixels.offsetX, 0.01) << paper.name;
        EXPECT_NEAR(a.p1.x + a.p2.x + 1, drawn.left + drawn.right, 1.0) << paper.name;
        EXPECT_NEAR(a.p1.y + a.p2.y + 1, drawn.top + drawn.bottom, 1.0) << paper.name;
        // The form stays where it was, unselected.
        for (const FormEntry& e : form)
            EXPECT_EQ(sheet::SheetEntryAt(store, e.entry), e.op)
                << paper.name << " entry " << e.entry.value();
        // Their records as they were; the sheet undo's copies come after them.
        const auto at = [&form](size_t k) { return static_cast<size_t>(form[k].op.EntityIndex); };
        EXPECT_EQ(store.SheetTexts.Records[at(0)], texts.Records[at(0)]) << paper.name;
        EXPECT_EQ(store.SheetLines.Records[at(1)], lines.Records[at(1)]) << paper.name;
        EXPECT_EQ(store.SheetLines.Records[at(2)], lines.Records[at(2)]) << paper.name;
        EXPECT_EQ(store.SheetAreas.Records[at(3)], frameArea) << paper.name;
        EXPECT_EQ(sheet::CountSheetSelection(store), 0);
        // Opened again, the page holds its figure and nothing moves.
        const int16_t count = sheet::GetSheetElementCount(store, f.state.job.WorkLayer);
        ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, 0));
        EXPECT_EQ(sheet::GetSheetElementCount(store, f.state.job.WorkLayer), count) << paper.name;
    }
}

TEST(PreviewPage, AnUnreachablePrinterWarnsOnceAndCentresOnThePaperAlone) {
    PreviewFixture f;
    f.printer.pixels.reset();
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, 0));
    float width = 0;
    float height = 0;
    print::GetPaperSize(&f.printer, width, height);
    const Area a = LastArea(f.plan.sheet);
    EXPECT_NEAR(a.p1.x + a.p2.x + 1, width, 1.0);
    EXPECT_NEAR(a.p1.y + a.p2.y + 1, height, 1.0);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, print::kPrinterUnreachable);
    // A second page that is empty asks again: no second warning.
    sheet::SheetLayerAt(f.plan.sheet, f.state.job.WorkLayer).Count = 0;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, 0));
    EXPECT_EQ(f.prompt.shown.size(), 1u);
}

TEST(PageButtons, OnePageDisablesBothAndCaptionsThePage) {
    PreviewFixture f;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, 0));
    using sheet_editor::SheetToolbar;
    EXPECT_FALSE(f.view.ButtonEnabled(SheetToolbar::Main, "kNext"));
    EXPECT_FALSE(f.view.ButtonEnabled(SheetToolbar::Main, "kBack"));
    EXPECT_EQ((f.view.tips[{SheetToolbar::Main, "kNext"}]), "");
    EXPECT_EQ((f.view.tips[{SheetToolbar::Main, "kBack"}]), "");
    EXPECT_EQ(f.view.caption, "印刷プレビュー - ページ1");
}

TEST(PageButtons, TheMiddlePageNamesBothNeighbours) {
    PreviewFixture f;
    model::SheetStore& store = f.plan.sheet;
    const model::SheetBookIndex book = sheet::GetSheetBook(store, "平面図");
    sheet::AddSheetPage(store, book, model::NewTempSheetLayer(store));
    const model::SheetLayerIndex third = model::NewTempSheetLayer(store);
    sheet::AddSheetPage(store, book, third);
    f.state.job.CurBook = book.value();
    f.state.job.WorkLayer = model::FindSheetLayer(
        store, sheet::SheetBookAt(store, book).PageAt(model::SheetPageIndex{1}).LayerName);
    f.view.caption = "印刷プレビュー - ページ1";
    sheet_editor::PageButton(f.w);
    using sheet_editor::SheetToolbar;
    EXPECT_TRUE(f.view.ButtonEnabled(SheetToolbar::Main, "kNext"));
    EXPECT_TRUE(f.view.ButtonEnabled(SheetToolbar::Main, "kBack"));
    EXPECT_EQ((f.view.tips[{SheetToolbar::Main, "kNext"}]), "平面図:ページ3");
    EXPECT_EQ((f.view.tips[{SheetToolbar::Main, "kBack"}]), "平面図:ページ1");
    EXPECT_EQ(f.view.caption, "印刷プレビュー - ページ2");
    // The fixture-figure editor only disables them.
    f.state.job.FormMode = sheet_editor::kModeBihinEdit;
    f.view.caption = "備品図編集";
    sheet_editor::PageButton(f.w);
    EXPECT_FALSE(f.view.ButtonEnabled(SheetToolbar::Main, "kNext"));
    EXPECT_EQ(f.view.caption, "備品図編集");
}

}  // namespace
