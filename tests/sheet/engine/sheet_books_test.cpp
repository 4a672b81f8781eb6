#include "sheet/engine/sheet_books.h"

#include <gtest/gtest.h>

#include "model/sheet_layer_slots.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using sheet_testing::Layer;

std::vector<std::string> PageNames(model::SheetStore& s, int16_t book) {
    std::vector<std::string> out;
    const model::SheetBook& b = SheetBookAt(s, book);
    for (int16_t i = 0; i < b.PageCount; ++i) out.push_back(b.Pages[static_cast<size_t>(i)].LayerName);
    return out;
}

TEST(SheetBooks, GetSheetBookMakesTheBookWithItsFirstPageOnce) {
    model::SheetStore s;
    EXPECT_EQ(GetSheetBook(s, "立面図"), 0);
    EXPECT_EQ(GetSheetBook(s, "立面図"), 0);
    EXPECT_EQ(s.BookTable.Count, 1);
    EXPECT_EQ(s.BookTable.Capacity, 3);
    EXPECT_EQ(PageNames(s, 0), std::vector<std::string>{"立面図:ページ1"});
    int16_t layer = model::FindSheetLayer(s, "立面図:ページ1");
    EXPECT_EQ(Layer(s, layer).Scale, 0.01f);
    EXPECT_EQ(Layer(s, layer).Flags, model::kSheetLayerVisible);
    EXPECT_EQ(AddSheetPage(s, 0, layer), 0);
    EXPECT_EQ(GetSheetBookPageCount(s, 0), 1);
    EXPECT_EQ(FindSheetBookOfLayer(s, layer), 0);
}

TEST(SheetBooks, StandingLayersBecomeBooksOfTheirName) {
    model::SheetStore s;
    struct Case {
        const char* name;
        int16_t mode;
    } cases[] = {{"平面図", kSheetModePlan}, {"パース", kSheetModePerspective}, {"配置図", kSheetModeLayout}};
    for (const Case& c : cases) {
        auto layer = model::NewSheetLayer(s, c.name);
        int16_t book = MakeSheetBookOfLayer(s, layer);
        SheetBookAt(s, book).Mode = c.mode;
        EXPECT_EQ(Layer(s, layer).Name, std::string(c.name) + ":ページ1");
        EXPECT_EQ(PageNames(s, book), std::vector<std::string>{Layer(s, layer).Name});
        EXPECT_EQ(SheetBookAt(s, book).Pages[0].Mode, 0);
        EXPECT_EQ(MakeSheetBookOfLayer(s, model::NewSheetLayer(s, c.name)), book);
    }
    EXPECT_EQ(FillSheetBookList(s),
              (std::vector<SheetBookListItem>{{"平面図", 0}, {"パース", 6}, {"配置図", 3}}));
}

TEST(SheetBooks, RemovingAPageMovesTheLaterPagesWhole) {
    model::SheetStore s;
    int16_t book = NewSheetBook(s);
    SheetBookAt(s, book).Name = "印刷フォーム";
    std::vector<int16_t> layers;
    for (int16_t mode : {3, 7, 9}) {
        SheetBookAt(s, book).Mode = mode;
        layers.push_back(model::NewSheetLayer(s, "p" + std::to_string(mode)));
        AddSheetPage(s, book, layers.back());
    }
    RemoveSheetPage(s, book, layers[1]);
    RemoveSheetPage(s, book, -1);
    RemoveSheetPage(s, book, layers[1]);
    const model::SheetBook& b = SheetBookAt(s, book);
    EXPECT_EQ(PageNames(s, book), (std::vector<std::string>{"p3", "p9"}));
    EXPECT_EQ(b.Pages[1].Mode, 9);
    EXPECT_EQ(b.Pages.size(), 4u);
    EXPECT_EQ(GetSheetPageIndex(s, book, layers[2]), 1);
    EXPECT_EQ(GetSheetPageIndex(s, book, layers[1]), 0);
    EXPECT_FALSE(IsSheetPage(s, book, layers[1]));
    EXPECT_FALSE(IsSheetPage(s, -1, layers[0]));
    EXPECT_EQ(Layer(s, layers[1]).UseCount, 1);
}

TEST(SheetBooks, CaptionsShowTheFileOfAFormPage) {
    model::SheetStore s;
    int16_t book = GetSheetBook(s, "印刷フォーム");
    auto form = model::NewSheetLayer(s, "\x07\\印刷テンプレート\\見積.jxp");
    AddSheetPage(s, book, form);
    EXPECT_EQ(GetSheetPageCaption(s, book, 0), "ページ1");
    EXPECT_EQ(GetSheetPageCaption(s, book, 1), "ページ2 \\印刷テンプレート\\見積.jxp");
    EXPECT_EQ(GetSheetPageCaption(s, book, 2), "");
    EXPECT_EQ(GetSheetPageCaption(s, -1, 0), "");
}

TEST(SheetBooks, FreeEntriesDeletionAndClearing) {
    model::SheetStore s;
    for (const char* name : {"a", "b", "c"}) GetSheetBook(s, name);
    EXPECT_EQ(FindSheetBook(s, ""), -1);
    int16_t missing = model::FindSheetLayer(s, "b:ページ1");
    auto extra = model::NewSheetLayer(s, "b2");
    AddSheetPage(s, 1, extra);
    model::ReleaseSheetLayer(s, missing);  // page 0 of b now names no layer

    DeleteSheetBook(s, 0);
    EXPECT_EQ(s.BookTable.Count, 2);
    EXPECT_EQ(s.BookTable.Capacity, 3);
    EXPECT_EQ(SheetBookAt(s, 0).Name, "b");
    EXPECT_EQ(FindSheetBook(s, "c"), 1);
    EXPECT_EQ(model::FindSheetLayer(s, "a:ページ1"), -1);

    ClearSheetBookPages(s, 0);
    EXPECT_EQ(GetSheetBookPageCount(s, 0), 0);
    EXPECT_EQ(Layer(s, extra).UseCount, 0);

    SheetBookAt(s, 0).Name = "";
    EXPECT_EQ(FindSheetBook(s, ""), 0);
    EXPECT_EQ(NewSheetBook(s), 0);
    EXPECT_EQ(SheetBookAt(s, 0).Slot, 0);
}

TEST(SheetBooks, RenamingALayerRenamesItsPagesInEveryNamedBook) {
    model::SheetStore s;
    auto shared = model::NewSheetLayer(s, "old");
    for (const char* name : {"x", "y", ""}) {
        int16_t book = NewSheetBook(s);
        SheetBookAt(s, book).Name = name;
        AddSheetPage(s, book, shared);
    }
    RenameSheetLayer(s, shared, "new");
    EXPECT_EQ(Layer(s, shared).Name, "new");
    EXPECT_EQ(PageNames(s, 0), std::vector<std::string>{"new"});
    EXPECT_EQ(PageNames(s, 1), std::vector<std::string>{"new"});
    EXPECT_EQ(PageNames(s, 2), std::vector<std::string>{"old"});
}

}  // namespace
