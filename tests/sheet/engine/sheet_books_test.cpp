/*
 * Tests how books of sheet pages are found, made, filled, renamed, cleared and deleted. A page is
 * tied to its layer by the layer's name, so renaming, releasing or deleting on one side has to be
 * matched or tolerated on the other. Books sit in a table where an entry with an empty name counts
 * as free and can be handed out again, so a new book has to be named before the next one is
 * requested.
 */
#include "sheet/engine/sheet_books.h"

#include <gtest/gtest.h>

#include "model/sheet_layer_slots.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using model::SheetBookIndex;
using model::SheetPageIndex;
using sheet_testing::Layer;

constexpr SheetBookIndex kBook0{0};
constexpr SheetBookIndex kBook1{1};
constexpr SheetBookIndex kBook2{2};
constexpr SheetPageIndex kPage0{0};
constexpr SheetPageIndex kPage1{1};
constexpr SheetPageIndex kPage2{2};

// Stops at PageCount because Pages can be longer than the number of pages in use.
std::vector<std::string> PageNames(model::SheetStore& s, SheetBookIndex book) {
    std::vector<std::string> out;
    const model::SheetBook& b = SheetBookAt(s, book);
    for (SheetPageIndex i{0}; i.value() < b.PageCount; ++i) out.push_back(b.PageAt(i).LayerName);
    return out;
}

TEST(SheetBooks, GetSheetBookMakesTheBookWithItsFirstPageOnce) {
    model::SheetStore s;
    EXPECT_EQ(GetSheetBook(s, "立面図"), kBook0);
    EXPECT_EQ(GetSheetBook(s, "立面図"), kBook0);
    EXPECT_EQ(s.BookTable.Count, 1);
    EXPECT_EQ(s.BookTable.Capacity, 3);
    EXPECT_EQ(PageNames(s, kBook0), std::vector<std::string>{"立面図:ページ1"});
    model::SheetLayerIndex layer = model::FindSheetLayer(s, "立面図:ページ1");
    EXPECT_EQ(Layer(s, layer).Scale, 0.01f);
    EXPECT_EQ(Layer(s, layer).Flags, model::kSheetLayerVisible);
    // The layer is already a page of this book, so its page index comes back and the count stays
    // 1.
    EXPECT_EQ(AddSheetPage(s, kBook0, layer), kPage0);
    EXPECT_EQ(GetSheetBookPageCount(s, kBook0), 1);
    EXPECT_EQ(FindSheetBookOfLayer(s, layer), kBook0);
}

TEST(SheetBooks, StandingLayersBecomeBooksOfTheirName) {
    model::SheetStore s;
    struct Case {
        const char* name;
        int16_t mode;
    } cases[] = {{"平面図", kSheetModePlan}, {"パース", kSheetModePerspective}, {"配置図", kSheetModeLayout}};
    for (const Case& c : cases) {
        auto layer = model::NewSheetLayer(s, c.name);
        const SheetBookIndex book = MakeSheetBookOfLayer(s, layer);
        // Set only after the page exists. A page takes the book's mode at the moment it is added,
        // so the page checked below still has 0.
        SheetBookAt(s, book).Mode = c.mode;
        EXPECT_EQ(Layer(s, layer).Name, std::string(c.name) + ":ページ1");
        EXPECT_EQ(PageNames(s, book), std::vector<std::string>{Layer(s, layer).Name});
        EXPECT_EQ(SheetBookAt(s, book).PageAt(kPage0).Mode, 0);
        // A second layer of the same name leads to the same book, so the list below has three
        // items, not six.
        EXPECT_EQ(MakeSheetBookOfLayer(s, model::NewSheetLayer(s, c.name)), book);
    }
    EXPECT_EQ(FillSheetBookList(s),
              (std::vector<SheetBookListItem>{{"平面図", 0}, {"パース", 6}, {"配置図", 3}}));
}

TEST(SheetBooks, RemovingAPageMovesTheLaterPagesWhole) {
    model::SheetStore s;
    const SheetBookIndex book = NewSheetBook(s);
    SheetBookAt(s, book).Name = "印刷フォーム";
    std::vector<model::SheetLayerIndex> layers;
    for (int16_t mode : {3, 7, 9}) {
        // Changing the book's mode before each page is added gives the pages modes 3, 7 and 9. The
        // 9 found later at page 1 shows that the mode moved along with the name.
        SheetBookAt(s, book).Mode = mode;
        layers.push_back(model::NewSheetLayer(s, "p" + std::to_string(mode)));
        AddSheetPage(s, book, layers.back());
    }
    RemoveSheetPage(s, book, layers[1]);
    RemoveSheetPage(s, book, model::kNoSheetLayer);
    RemoveSheetPage(s, book, layers[1]);
    const model::SheetBook& b = SheetBookAt(s, book);
    EXPECT_EQ(PageNames(s, book), (std::vector<std::string>{"p3", "p9"}));
    EXPECT_EQ(b.PageAt(kPage1).Mode, 9);
    EXPECT_EQ(b.Pages.size(), 4u);
    EXPECT_EQ(GetSheetPageIndex(s, book, layers[2]), kPage1);
    // Page 0 is also the answer for a layer that is not in the book, so only IsSheetPage can tell
    // whether a layer belongs to it.
    EXPECT_EQ(GetSheetPageIndex(s, book, layers[1]), kPage0);
    EXPECT_FALSE(IsSheetPage(s, book, layers[1]));
    EXPECT_FALSE(IsSheetPage(s, model::kNoSheetBook, layers[0]));
    // Removing a page leaves its layer in use.
    EXPECT_EQ(Layer(s, layers[1]).UseCount, 1);
}

TEST(SheetBooks, CaptionsShowTheFileOfAFormPage) {
    model::SheetStore s;
    const SheetBookIndex book = GetSheetBook(s, "印刷フォーム");
    auto form = model::NewSheetLayer(s, "\x07\\印刷テンプレート\\見積.jxp");
    AddSheetPage(s, book, form);
    EXPECT_EQ(GetSheetPageCaption(s, book, kPage0), "ページ1");
    // The number shown is the page index plus 1, and the leading 0x07 of the layer name is left
    // out.
    EXPECT_EQ(GetSheetPageCaption(s, book, kPage1), "ページ2 \\印刷テンプレート\\見積.jxp");
    EXPECT_EQ(GetSheetPageCaption(s, book, kPage2), "");
    EXPECT_EQ(GetSheetPageCaption(s, book, model::kNoSheetPage), "");
    EXPECT_EQ(GetSheetPageCaption(s, model::kNoSheetBook, kPage0), "");
}

TEST(SheetBooks, FreeEntriesDeletionAndClearing) {
    model::SheetStore s;
    for (const char* name : {"a", "b", "c"}) GetSheetBook(s, name);
    EXPECT_EQ(FindSheetBook(s, ""), model::kNoSheetBook);
    model::SheetLayerIndex missing = model::FindSheetLayer(s, "b:ページ1");
    auto extra = model::NewSheetLayer(s, "b2");
    AddSheetPage(s, kBook1, extra);
    model::ReleaseSheetLayer(s, missing);  // page 0 of b now names no layer

    // Later books move down to close the gap, so indices held from before go stale: b moves from 1
    // to 0 and c from 2 to 1.
    DeleteSheetBook(s, kBook0);
    EXPECT_EQ(s.BookTable.Count, 2);
    EXPECT_EQ(s.BookTable.Capacity, 3);
    EXPECT_EQ(SheetBookAt(s, kBook0).Name, "b");
    EXPECT_EQ(FindSheetBook(s, "c"), kBook1);
    EXPECT_EQ(model::FindSheetLayer(s, "a:ページ1"), model::kNoSheetLayer);

    // Unlike removing a single page, clearing releases the layers, and it has to get past page 0,
    // whose layer is already gone.
    ClearSheetBookPages(s, kBook0);
    EXPECT_EQ(GetSheetBookPageCount(s, kBook0), 0);
    EXPECT_EQ(Layer(s, extra).UseCount, 0);

    SheetBookAt(s, kBook0).Name = "";
    EXPECT_EQ(FindSheetBook(s, ""), kBook0);
    EXPECT_EQ(NewSheetBook(s), kBook0);
    EXPECT_EQ(SheetBookAt(s, kBook0).Slot, 0);
}

TEST(SheetBooks, RenamingALayerRenamesItsPagesInEveryNamedBook) {
    model::SheetStore s;
    auto shared = model::NewSheetLayer(s, "old");
    // The empty name must come last: that entry counts as free, so a further NewSheetBook would
    // hand it out again.
    for (const char* name : {"x", "y", ""}) {
        const SheetBookIndex book = NewSheetBook(s);
        SheetBookAt(s, book).Name = name;
        AddSheetPage(s, book, shared);
    }
    RenameSheetLayer(s, shared, "new");
    EXPECT_EQ(Layer(s, shared).Name, "new");
    EXPECT_EQ(PageNames(s, kBook0), std::vector<std::string>{"new"});
    EXPECT_EQ(PageNames(s, kBook1), std::vector<std::string>{"new"});
    EXPECT_EQ(PageNames(s, kBook2), std::vector<std::string>{"old"});
}

}  // namespace
