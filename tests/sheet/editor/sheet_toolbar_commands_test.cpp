// The main toolbar's commands by key: the alignment and font of texts (with the undo point of the one
// change), zoom, area zoom, undo, the print-form page of the performance sheet and the keys without an
// action.
#include "sheet/editor/sheet_toolbar_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_window_fixture.h"

namespace {

using sheet_editor::Toolbar1Click;

// Two texts on the page, left-aligned in 10-point gothic; a line beside them.
struct TextFixture : sheet_editor_testing::SheetWindowFixture {
    // All three entries go to the current layer and none is selected; a test that needs a
    // selection makes it itself.
    TextFixture() {
        model::SheetStore& store = plan.sheet;
        first = sheet::AddSheetText(store, {100, 100}, {900, 300}, "一", {"ＭＳ ゴシック", 10}, 0, 0);
        second = sheet::AddSheetText(store, {100, 400}, {900, 600}, "二", {"ＭＳ ゴシック", 10}, 0, 0);
        line = sheet::AddSheetLine(store, {0, 0}, {1000, 1000}, 1, 0, 0);
    }
    // Goes from the layer's entry to its EntityIndex and from there to the text record. It must
    // get a text entry: a line's EntityIndex counts in another table and would pick an unrelated
    // text. Call it again after an undo rather than keeping the reference.
    model::SheetText& Text(model::SheetEntryIndex entry) {
        model::SheetStore& store = plan.sheet;
        return store.SheetTexts
            .Records[static_cast<size_t>(sheet::CurrentSheetLayer(store).Ops[entry.slot()].EntityIndex)];
    }

    model::SheetEntryIndex first;
    model::SheetEntryIndex second;
    model::SheetEntryIndex line;
};

// Without a selection the click sets the style for new texts and neither touches existing ones nor
// redraws. With a selection it is the reverse: the selected text changes, the style stays and the
// view is redrawn.
TEST(Toolbar1, AlignmentSetsNewTextsWithoutSelectionAndSelectedTextsWithIt) {
    struct Case {
        const char* key;
        int16_t code;
    };
    for (const Case c : {Case{"kHidari", 0}, Case{"kCyuou", 2}, Case{"kMigi", 1}}) {
        TextFixture f;
        // 7 is none of the three codes, so it shows whether the click wrote the style, even for
        // kHidari, whose code 0 could pass for an initial value.
        f.state.style.CurTextAlign = 7;
        const int redraws = f.view.redraws;
        ASSERT_TRUE(Toolbar1Click(f.w, c.key, true));
        EXPECT_EQ(f.state.style.CurTextAlign, c.code) << c.key;
        EXPECT_EQ(f.view.redraws, redraws) << c.key;
        EXPECT_EQ(f.Text(f.first).Align, 0);

        f.state.style.CurTextAlign = 7;
        sheet::SelectSheetElement(f.plan.sheet, f.second, sheet::OnOff::On);
        ASSERT_TRUE(Toolbar1Click(f.w, c.key, true));
        EXPECT_EQ(f.state.style.CurTextAlign, 7) << c.key;
        EXPECT_EQ(f.Text(f.second).Align, c.code) << c.key;
        EXPECT_EQ(f.Text(f.first).Align, 0) << c.key;
        // This holds for kHidari too, where the text already has alignment 0: the redraw does not
        // depend on a real change, unlike the undo point in the next test.
        EXPECT_GT(f.view.redraws, redraws) << c.key;
    }
}

TEST(Toolbar1, ATextChangeSavesItsOwnUndoPointAndNoChangeSavesNone) {
    TextFixture f;
    sheet::SelectSheetElement(f.plan.sheet, f.second, sheet::OnOff::On);
    // Left on left-aligned texts changes nothing: no undo point.
    ASSERT_TRUE(Toolbar1Click(f.w, "kHidari", true));
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    ASSERT_TRUE(Toolbar1Click(f.w, "kMigi", true));
    ASSERT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
    // Undo takes back the alignment, a second undo brings it again.
    ASSERT_TRUE(Toolbar1Click(f.w, "kUndo", false));
    EXPECT_EQ(f.Text(f.second).Align, 0);
    // Undo exchanges the sheet with its saved copy, so the same key serves as redo: the alignment
    // goes from 1 to 0 and back to 1.
    ASSERT_TRUE(Toolbar1Click(f.w, "kUndo", false));
    EXPECT_EQ(f.Text(f.second).Align, 1);
}

TEST(Toolbar1, TheFontDialogSetsTheStyleTheInPlaceBoxAndSelectedTexts) {
    TextFixture f;
    // Cancelled: nothing changes, the style gets its default font.
    ASSERT_TRUE(Toolbar1Click(f.w, "kMojisyu", false));
    ASSERT_TRUE(f.view.fontAsked);
    // No font has been chosen yet, so the dialog is offered a default CanvasFont.
    EXPECT_EQ(f.view.fontAsked->font, platform::CanvasFont{});
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));

    f.view.fontAnswer = platform::FontChoice{{.name = "ＭＳ 明朝", .size = 15, .bold = true}, 0x0000FF};
    f.view.inPlaceText = true;
    // The in-place box is a screen control, so its type is scaled by the zoom: 15 / 1.5 = 10. The
    // text record below keeps the unscaled 15.
    f.state.zoom.ViewZoom = 1.5f;
    sheet::SelectSheetElement(f.plan.sheet, f.first, sheet::OnOff::On);
    ASSERT_TRUE(Toolbar1Click(f.w, "kMojisyu", false));
    EXPECT_EQ(f.state.style.CurTextFont->name, "ＭＳ 明朝");
    EXPECT_EQ(f.state.style.CurTextColor, 0x0000FF);
    ASSERT_TRUE(f.view.inPlaceFont);
    EXPECT_FLOAT_EQ(f.view.inPlaceFont->size, 10.0f);
    EXPECT_TRUE(f.view.inPlaceFont->bold);
    const model::SheetText& text = f.Text(f.first);
    // A text holds only an index into the font pool, so the name has to be checked through the
    // pool.
    EXPECT_EQ(f.plan.sheet.FontPool.Names[static_cast<size_t>(text.FontIndex)], "ＭＳ 明朝");
    EXPECT_EQ(text.FontSize, 15);
    EXPECT_EQ(text.Bold, 1);
    EXPECT_EQ(text.Color, 0x0000FF);
    EXPECT_EQ(f.Text(f.second).Bold, 0);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
    // The next dialog starts from the chosen style.
    ASSERT_TRUE(Toolbar1Click(f.w, "kMojisyu", false));
    EXPECT_EQ(f.view.fontAsked->font.name, "ＭＳ 明朝");
}

TEST(Toolbar1, ZoomInThenOutKeepsTheCentre) {
    sheet_editor_testing::SheetWindowFixture f;
    // Fitting the sheet first gives the zoom and the scroll position a defined start.
    ASSERT_TRUE(sheet_editor::CadFitDisp(f.w));
    const model::Point centre = sheet_editor::ViewCentre(f.w);
    const float zoom = f.state.zoom.ViewZoom;
    ASSERT_TRUE(Toolbar1Click(f.w, "kZoomUp", false));
    // ViewZoom works as a divisor: a smaller value shows the sheet larger, so zooming in lowers
    // it.
    EXPECT_LT(f.state.zoom.ViewZoom, zoom);
    ASSERT_TRUE(Toolbar1Click(f.w, "kZoomDown", false));
    EXPECT_FLOAT_EQ(f.state.zoom.ViewZoom, zoom);
    const model::Point back = sheet_editor::ViewCentre(f.w);
    // The centre comes back as whole sheet units, so the way in and out may lose a little to
    // rounding; the zoom itself has to return to its old value.
    EXPECT_NEAR(back.x, centre.x, 2);
    EXPECT_NEAR(back.y, centre.y, 2);
}

TEST(Toolbar1, AnAreaZoomReleasedReturnsToTheToolItInterrupted) {
    sheet_editor_testing::SheetWindowFixture f;
    f.state.pointer.PointerState = 1;
    // Pen mode and redraw flag are set to the opposite of what the area zoom uses. Were they
    // equal, the checks after the release could not tell restoring from leaving alone.
    f.view.canvas.SetDrawMode(platform::RasterOp::XorPen);
    f.view.autoRedraw = false;
    ASSERT_TRUE(Toolbar1Click(f.w, "kAreaZoom", true));
    EXPECT_EQ(f.state.pointer.PointerState, sheet_editor::kStateAreaZoom);
    EXPECT_EQ(f.view.canvas.DrawMode(), platform::RasterOp::CopyPen);
    EXPECT_TRUE(f.view.autoRedraw);
    EXPECT_TRUE(f.view.zoomCursor);
    ASSERT_TRUE(Toolbar1Click(f.w, "kAreaZoom", false));
    EXPECT_EQ(f.state.pointer.PointerState, 1);
    EXPECT_EQ(f.view.canvas.DrawMode(), platform::RasterOp::XorPen);
    EXPECT_FALSE(f.view.autoRedraw);
    EXPECT_FALSE(f.view.zoomCursor);
}

TEST(Toolbar1, EditJoinsThePerformanceSheetToThePrintFormBookOnlyInItsMode) {
    sheet_editor_testing::SheetWindowFixture f;
    model::SheetStore& store = f.plan.sheet;
    // In the preview mode the key is accepted but does nothing: no print-form book is created and
    // the mode stays.
    ASSERT_TRUE(Toolbar1Click(f.w, "kEdit", false));
    EXPECT_EQ(sheet::FindSheetBook(store, "印刷フォーム"), model::kNoSheetBook);
    EXPECT_EQ(f.state.job.FormMode, sheet_editor::kModeHeimenPreview);

    // The print-form book as the sheet information dialog leaves it: shown in the print-form editor.
    sheet::SheetBookAt(store, sheet::GetSheetBook(store, "印刷フォーム")).Mode = sheet_editor::kModePrintForm;
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, sheet_editor::kModeSeinouSheetRun));
    const model::SheetLayerIndex sheetPage = f.state.job.WorkLayer;
    // The count is 1 while only the performance sheet's own book holds this page.
    ASSERT_EQ(store.LayerTable.At(sheetPage).UseCount, 1);
    ASSERT_TRUE(Toolbar1Click(f.w, "kEdit", false));
    const model::SheetBookIndex forms = sheet::FindSheetBook(store, "印刷フォーム");
    ASSERT_NE(forms, model::kNoSheetBook);
    EXPECT_TRUE(sheet::IsSheetPage(store, forms, sheetPage));
    // The book had one page of its own, and the performance sheet is added as the second. The
    // layer is shared and not copied, so its UseCount rises from 1 to 2 and the work layer and
    // current layer remain the same index.
    EXPECT_EQ(sheet::GetSheetBookPageCount(store, forms), 2);
    EXPECT_EQ(store.LayerTable.At(sheetPage).UseCount, 2);
    EXPECT_EQ(f.state.job.WorkLayer, sheetPage);
    EXPECT_EQ(model::GetCurSheetLayer(store), sheetPage);
    EXPECT_EQ(f.state.job.FormMode, sheet_editor::kModePrintForm);
    EXPECT_EQ(f.view.caption, "印刷フォームエディタ - ページ2");
}

TEST(Toolbar1, TheDeveloperIdsAndTheEndAndTheKeysWithoutAction) {
    sheet_editor_testing::SheetWindowFixture f;
    ASSERT_TRUE(Toolbar1Click(f.w, "kEnd", false));
    // The fixture's view only counts the request to close, so the window stays usable for the rest
    // of the test.
    EXPECT_EQ(f.view.unloads, 1);
    const int redraws = f.view.redraws;
    // Keys without an action, the empty one included, still return success; the counters show that
    // they neither redraw nor ask to close again.
    for (const char* key : {"kSp1", "kSp3", "kLineType", "kGroup", "kCons", "kRule", "kSave", ""})
        ASSERT_TRUE(Toolbar1Click(f.w, key, false)) << key;
    EXPECT_EQ(f.view.redraws, redraws);
    EXPECT_EQ(f.view.unloads, 1);
    ASSERT_TRUE(Toolbar1Click(f.w, "kObjID", true));
    EXPECT_GT(f.view.redraws, redraws);
}

}  // namespace
