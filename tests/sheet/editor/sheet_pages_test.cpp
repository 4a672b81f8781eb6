// Books and pages in the window: stepping through a book's pages, a page from the page list, the
// book switch by name and the book list's click.
#include "sheet/editor/sheet_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_window_fixture.h"

namespace {

using sheet_editor::SheetToolbar;

// Book 平面図 of three pages in the preview, showing page 1; the second page's layer is a sheet file's
// page (character 7 and its path).
struct BookFixture : sheet_editor_testing::SheetWindowFixture {
    // Page 1 is looked up, not created, because the base fixture's sheet already has its layer.
    // The other two are added to the book in order, so an index into pages is also the page's
    // position in the book. The switch to the preview comes last, when the book is complete.
    BookFixture() {
        model::SheetStore& store = plan.sheet;
        book = sheet::GetSheetBook(store, "平面図");
        pages.push_back(model::FindSheetLayer(store, "平面図:ページ1"));
        pages.push_back(model::NewSheetLayer(store, std::string(1, sheet::kSheetFilePageMark) + "\\A4.jxp"));
        pages.push_back(model::NewSheetLayer(store, "平面図:ページ3"));
        sheet::AddSheetPage(store, book, pages[1]);
        sheet::AddSheetPage(store, book, pages[2]);
        // EXPECT is used because gtest's ASSERT macros cannot stand in a constructor; a failure
        // here is reported but the test goes on.
        EXPECT_TRUE(sheet_editor::ChangeFormStyle(w, sheet_editor::kModeHeimenPreview));
    }
    std::string Tip(const char* key) { return view.tips[{SheetToolbar::Main, key}]; }
    bool Enabled(const char* key) { return view.ButtonEnabled(SheetToolbar::Main, key); }

    model::SheetBookIndex book;
    std::vector<model::SheetLayerIndex> pages;
};

TEST(SheetPages, StepsThroughTheBookAndCaptionsEachPage) {
    BookFixture f;
    ASSERT_EQ(f.state.job.WorkLayer, f.pages[0]);
    EXPECT_EQ(f.view.caption, "印刷プレビュー - ページ1");
    // page is the zero-based position expected after the move. next and back are the layer names
    // expected as button tips, and an empty one also means that the button is disabled.
    struct Step {
        void (*move)(sheet_editor::SheetWindow&);
        size_t page;
        const char* caption;
        const char* next;
        const char* back;
    };
    // Every row starts where the one before it ended, so the order matters: from position 0 the
    // rows go to 1, 2, 2, 1, 0 and 0.
    const Step steps[] = {
        {sheet_editor::NextPage, 1, "印刷プレビュー - ページ2 \\A4.jxp", "平面図:ページ3", "平面図:ページ1"},
        {sheet_editor::NextPage, 2, "印刷プレビュー - ページ3", "", "平面図:ページ2"},
        // Next on the last page refreshes only the buttons.
        {sheet_editor::NextPage, 2, "印刷プレビュー - ページ3", "", "平面図:ページ2"},
        {sheet_editor::BackPage, 1, "印刷プレビュー - ページ2 \\A4.jxp", "平面図:ページ3", "平面図:ページ1"},
        {sheet_editor::BackPage, 0, "印刷プレビュー - ページ1", "平面図:ページ2", ""},
        {sheet_editor::BackPage, 0, "印刷プレビュー - ページ1", "平面図:ページ2", ""},
    };
    for (const Step& step : steps) {
        // A fresh undo point before every step gives a page change something to empty; without it,
        // a step that stays put would fail the undo check after an earlier move.
        sheet::SaveSheetUndoPoint(f.plan.sheet);
        const model::SheetLayerIndex before = f.state.job.WorkLayer;
        const int redraws = f.view.redraws;
        step.move(f.w);
        // Worked out from the window itself, so the undo and redraw checks follow what really
        // happened while the table checks that it was the right page.
        const bool moved = f.state.job.WorkLayer != before;
        EXPECT_EQ(f.state.job.WorkLayer, f.pages[step.page]) << step.caption;
        EXPECT_EQ(f.view.caption, step.caption);
        EXPECT_EQ(f.Tip("kNext"), step.next) << step.caption;
        EXPECT_EQ(f.Tip("kBack"), step.back) << step.caption;
        EXPECT_EQ(f.Enabled("kNext"), *step.next != '\0') << step.caption;
        EXPECT_EQ(f.Enabled("kBack"), *step.back != '\0') << step.caption;
        // A page change empties the undo, redraws and makes the page current; staying does neither.
        EXPECT_EQ(sheet::HasSheetUndo(f.plan.sheet), !moved) << step.caption;
        EXPECT_EQ(f.view.redraws > redraws, moved) << step.caption;
        EXPECT_EQ(model::GetCurSheetLayer(f.plan.sheet), f.state.job.WorkLayer);
    }
}

TEST(SheetPages, ThePageListJumpsAndListsEveryPage) {
    BookFixture f;
    // The list drops the book's name and the colon from the layer name. The sheet file's page is
    // captioned by its position in the book, followed by its path.
    EXPECT_EQ(sheet_editor::PageListCaptions(f.w),
              (std::vector<std::string>{"ページ1", "ページ2 \\A4.jxp", "ページ3"}));
    // The position counts from 0, so 2 is the third and last page, and 3 below is the first one
    // out of range.
    sheet_editor::ShowPageOfList(f.w, 2);
    EXPECT_EQ(f.state.job.WorkLayer, f.pages[2]);
    EXPECT_TRUE(sheet::SheetLayerAt(f.plan.sheet, f.pages[2]).Flags & model::kSheetLayerVisible);
    // Beyond the last page nothing moves.
    sheet_editor::ShowPageOfList(f.w, 3);
    EXPECT_EQ(f.state.job.WorkLayer, f.pages[2]);
    // A caption without a page part gets one.
    f.view.caption = "印刷プレビュー";
    sheet_editor::ShowPageOfList(f.w, 0);
    EXPECT_EQ(f.view.caption, "印刷プレビュー - ページ1");
}

TEST(SheetPages, WithoutACurrentBookNothingMoves) {
    BookFixture f;
    // This mode leaves the window without a current book, so stepping and jumping have no pages to
    // work on. The page and caption are noted after the switch, since the switch itself may change
    // them.
    ASSERT_TRUE(sheet_editor::ChangeFormStyle(f.w, sheet_editor::kModeHaichi));
    const model::SheetLayerIndex page = f.state.job.WorkLayer;
    const std::string caption = f.view.caption;
    sheet_editor::NextPage(f.w);
    sheet_editor::BackPage(f.w);
    sheet_editor::ShowPageOfList(f.w, 0);
    EXPECT_EQ(f.state.job.WorkLayer, page);
    EXPECT_EQ(f.view.caption, caption);
    EXPECT_TRUE(sheet_editor::PageListCaptions(f.w).empty());
}

TEST(SheetPages, ABookWithoutPagesGetsItsFirstPageBeforeTheSwitch) {
    BookFixture f;
    model::SheetStore& store = f.plan.sheet;
    // The new book has no pages yet. Its name is what ChangeBook looks for, and its Mode is the
    // form mode the window must end up in.
    const model::SheetBookIndex empty = sheet::NewSheetBook(store);
    sheet::SheetBookAt(store, empty).Name = "敷地図";
    sheet::SheetBookAt(store, empty).Mode = sheet_editor::kModeShikichi;
    // Gives the switch a bottom bar to take down, which is counted once below.
    f.view.paneD = "SSPanel7";
    sheet_editor::ChangeBook(f.w, "敷地図");
    EXPECT_EQ(sheet::GetSheetBookPageCount(store, empty), 1);
    // The page's layer name is made of the book's name, a colon and ページ1, and the window must be
    // working on that same layer.
    EXPECT_EQ(sheet::SheetBookAt(store, empty).PageAt(model::SheetPageIndex{0}).LayerName, "敷地図:ページ1");
    EXPECT_EQ(f.state.job.CurBook, empty.value());
    EXPECT_EQ(f.state.job.FormMode, sheet_editor::kModeShikichi);
    EXPECT_EQ(store.LayerTable.At(f.state.job.WorkLayer).Name, "敷地図:ページ1");
    EXPECT_EQ(f.view.bottomBarRemovals, 1);
    EXPECT_EQ(f.view.caption, "敷地図 - ページ1");
}

TEST(SheetPages, TheBookListSwitchesOnlyWhileEnabled) {
    BookFixture f;
    // No book of this name exists, so finding none afterwards shows that the disabled click did
    // not create one either.
    sheet_editor::BookListClick(f.w, false, "印刷フォーム");
    EXPECT_EQ(sheet::FindSheetBook(f.plan.sheet, "印刷フォーム"), model::kNoSheetBook);
    // This book is already the current one, so the enabled click must leave the window on its
    // first page and in the preview.
    sheet_editor::BookListClick(f.w, true, "平面図");
    EXPECT_EQ(f.state.job.CurBook, f.book.value());
    EXPECT_EQ(f.state.job.WorkLayer, f.pages[0]);
    EXPECT_EQ(f.state.job.FormMode, sheet_editor::kModeHeimenPreview);
}

}  // namespace
