// "ページ管理" over a book of four pages and a second book: its tree, the node-click rule, 追加 and
// 削除 on the engine's tables, and its picture.
#include "sheet/editor/forms/book_form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_paper.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

using sheet_editor::BookForm;

// 平面図 of four pages (A4 landscape) showing its first page, and 敷地図 of one.
struct Books {
    // The books come with their first page, so only pages 2 to 4 are added here and 敷地図 is left
    // with one. The order of creation matters: 平面図 becomes book 0 and 敷地図 book 1, which the tags
    // in the tests rely on.
    Books() {
        plan = sheet::GetSheetBook(store, "平面図");
        sheet::SheetBookAt(store, plan).PaperSetup = "0092";
        for (int n = 2; n <= 4; ++n) {
            const model::SheetLayerIndex layer =
                model::NewSheetLayer(store, "平面図:ページ" + std::to_string(n));
            sheet::AddSheetPage(store, plan, layer);
        }
        site = sheet::GetSheetBook(store, "敷地図");
        // The current layer decides which book the form selects when it opens and which page it
        // refuses to delete.
        model::SetCurSheetLayer(store, model::FindSheetLayer(store, "平面図:ページ1"));
    }
    // The position counts from 0, so PageLayer(1) is the layer of the second page. It goes through
    // the name held by the page, as the position changes when pages are deleted.
    model::SheetLayerIndex PageLayer(int16_t position) const {
        return model::FindSheetLayer(
            store, store.BookTable.At(plan).PageAt(model::SheetPageIndex{position}).LayerName);
    }

    // Declared first so that it is built before the other members and destroyed after them.
    testing_support::WidgetApp gui;
    model::SheetStore store;
    model::SheetBookIndex plan;
    model::SheetBookIndex site;
};

// Gives either the hidden tags or the visible labels of the child nodes, top to bottom.
std::vector<std::string> Children(const QTreeWidgetItem& node, bool tags) {
    std::vector<std::string> out;
    for (int i = 0; i < node.childCount(); ++i)
        out.push_back((tags ? BookForm::TagOf(*node.child(i)) : node.child(i)->text(0)).toStdString());
    return out;
}

// A node outside the visible part of the tree has no point to click, so it is scrolled into view
// first. The click goes to the viewport, whose coordinates visualItemRect uses.
void Click(BookForm& form, QTreeWidgetItem* node) {
    QTreeWidget* tree = form.Tree();
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

TEST(BookForm, ShowsBooksAndPagesAndSelectsTheBookShown) {
    Books b;
    BookForm form(b.store);
    EXPECT_EQ(form.windowTitle(), "ページ管理");
    ASSERT_EQ(form.Tree()->topLevelItemCount(), 2);
    QTreeWidgetItem* plan = form.Tree()->topLevelItem(0);
    EXPECT_EQ(BookForm::KeyOf(*plan), "k0");
    EXPECT_EQ(plan->text(0).toStdString(), "平面図 " + sheet::GetPaperSetupName("0092"));
    EXPECT_TRUE(plan->isExpanded());
    EXPECT_EQ(Children(*plan, false), (std::vector<std::string>{"ページ1", "ページ2", "ページ3", "ページ4"}));
    // A tag is three digits for the book and three for the page, both from 0: the first page of
    // the second book is "001000".
    EXPECT_EQ(Children(*plan, true), (std::vector<std::string>{"000000", "000001", "000002", "000003"}));
    EXPECT_EQ(Children(*form.Tree()->topLevelItem(1), true), (std::vector<std::string>{"001000"}));
    EXPECT_EQ(form.Tree()->currentItem(), plan);
    EXPECT_TRUE(form.AddButton()->isEnabled());
    EXPECT_FALSE(form.DeleteButton()->isEnabled());
    // Book labels are not edited in place.
    EXPECT_FALSE(plan->flags() & Qt::ItemIsEditable);
}

TEST(BookForm, DeletesAPageRenumbersTheRestAndReleasesItsLayer) {
    Books b;
    BookForm form(b.store);
    // The clicks need a laid-out tree, so the form is shown and waited for.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTreeWidgetItem* plan = form.Tree()->topLevelItem(0);
    // The page shown cannot be deleted.
    Click(form, plan->child(0));
    EXPECT_FALSE(form.AddButton()->isEnabled());
    EXPECT_FALSE(form.DeleteButton()->isEnabled());
    // Taken before the deletion, since afterwards position 1 belongs to the former third page.
    const model::SheetLayerIndex second = b.PageLayer(1);
    Click(form, plan->child(1));
    ASSERT_TRUE(form.DeleteButton()->isEnabled());
    QTest::mouseClick(form.DeleteButton(), Qt::LeftButton);
    // The labels follow the position: the former ページ3 now reads ページ2, and the tags close up in the
    // same way.
    EXPECT_EQ(Children(*plan, false), (std::vector<std::string>{"ページ1", "ページ2", "ページ3"}));
    EXPECT_EQ(Children(*plan, true), (std::vector<std::string>{"000000", "000001", "000002"}));
    EXPECT_EQ(sheet::GetSheetBookPageCount(b.store, b.plan), 3);
    EXPECT_EQ(b.store.LayerTable.At(second).UseCount, 0);
    // The tree shows a ページ2 again, yet no layer has that name: renumbering changes the labels and
    // leaves the names of the remaining layers alone.
    EXPECT_EQ(model::FindSheetLayer(b.store, "平面図:ページ2"), model::kNoSheetLayer);
}

TEST(BookForm, AddsAScratchPageAtOneToHundredSelected) {
    Books b;
    BookForm form(b.store);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTreeWidgetItem* site = form.Tree()->topLevelItem(1);
    // A page can be added only while a book node is selected, so the book is clicked first.
    Click(form, site);
    ASSERT_TRUE(form.AddButton()->isEnabled());
    QTest::mouseClick(form.AddButton(), Qt::LeftButton);
    ASSERT_EQ(site->childCount(), 2);
    // The selection moves to the new page, which is why 追加 is disabled again below.
    EXPECT_EQ(form.Tree()->currentItem(), site->child(1));
    EXPECT_EQ(BookForm::TagOf(*site->child(1)), "001001");
    EXPECT_EQ(site->child(1)->text(0), "ページ2");
    const model::SheetBook& book = b.store.BookTable.At(b.site);
    // The new layer is found through the book's second page, which also shows that the page was
    // entered in the book's table.
    const model::SheetLayerIndex added =
        model::FindSheetLayer(b.store, book.PageAt(model::SheetPageIndex{1}).LayerName);
    ASSERT_NE(added, model::kNoSheetLayer);
    EXPECT_EQ(sheet::SheetLayerAt(b.store, added).Scale, 0.01f);
    EXPECT_TRUE(sheet::SheetLayerAt(b.store, added).Flags & model::kSheetLayerVisible);
    // A page node offers only 削除.
    EXPECT_FALSE(form.AddButton()->isEnabled());
    EXPECT_TRUE(form.DeleteButton()->isEnabled());
    EXPECT_TRUE(testing_support::MatchesPicture(form.grab().toImage(),
                                                "sheet/editor/forms/pictures/book_form.png", {300, 48}));
}

TEST(BookForm, ALayerOfNoBookSelectsNothingAndOffersNeitherButton) {
    Books b;
    // This has to come before the form is made, since the form takes its selection from the
    // current layer as it opens.
    model::SetCurSheetLayer(b.store, model::NewSheetLayer(b.store, "備品図"));
    BookForm form(b.store);
    EXPECT_EQ(form.Tree()->currentItem(), nullptr);
    EXPECT_FALSE(form.AddButton()->isEnabled());
    EXPECT_FALSE(form.DeleteButton()->isEnabled());
}

}  // namespace
