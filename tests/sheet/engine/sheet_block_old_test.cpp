/*
 * Checks that sheet blocks in the older "V1DT" and "V2DT" forms, and plans stored without books,
 * are read into the current store. The old blocks are laid out byte by byte with the fixture's
 * Bytes, by V2Block and V1Block, with the books written by CurrentBooks or by the test itself.
 * ReadBlock then loads them, and the tests compare the layers, entries and books that come out.
 * The order and width of the appended fields are the stored format, so moving or widening one
 * shifts whatever is read after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet_block_fixture.h"

namespace {

using namespace sheet_testing;

// Count, capacity and free head in 16 bits each, where the current form takes 32 for entity
// tables. With capacity 0 no records follow.
void EmptyTable16(Bytes& b) {
    b.I16(0).I16(0).I16(-1);
}

void Page(Bytes& b, std::string_view layer) {
    b.Text(layer).I16(0).Array(0).I16(0);
}

// Books in the current record form: one book of one page, and a spare slot.
void CurrentBooks(Bytes& b, std::string_view name, int16_t mode, int16_t pageCount = 1) {
    b.I16(1).I16(1);
    b.Array(2);
    Page(b, name);
    Page(b, "");
    // The page count is stored apart from the two page records above, so a caller can claim 3
    // pages, or -1, without changing the array.
    b.I16(pageCount).Text("").I16(0).I16(mode).Text(name);
    b.Array(0).I16(0).Text("").I16(0).I16(0).Text("");
}

// A "V2DT" block: one line, one layer with two 8-byte entries, one book, and an image section when
// asked for.
std::string V2Block(bool withImages, int16_t pageCount = 1) {
    Bytes b;
    b.Tag("VERS").I16(2).Tag("V2DT");
    // A table with records stores capacity + 1 of them, so this capacity of 1 is followed by a
    // used line and a blank one. The layers, books and images below do the same.
    b.I16(1).I16(1).I16(-1);
    b.I32(1).I32(2).I32(3).I32(4).I16(1).I16(0).I32(0xFF);
    b.I32(0).I32(0).I32(0).I32(0).I16(0).I16(0).I32(0);
    EmptyTable16(b);  // texts
    EmptyTable16(b);  // polygons
    b.I16(0).I16(0);  // loose entries
    EmptyTable16(b);  // fonts
    EmptyTable16(b);  // areas
    b.I16(1).I16(1);
    b.Text("図面").I16(1).F32(0.01f).I16(2).I16(5).I16(2).Array(2);
    b.I16(model::SheetOpLine).I16(0).I16(model::kSheetOpSelected).I16(3);
    // In 16 bits this index is 0xFFFF. It has to come out as -1 and not as 65535.
    b.I16(model::SheetOpLine).I16(-1).I16(0).I16(0);
    b.I16(1);
    b.Text("").I16(0).F32(0).I16(0).I16(0).I16(0).Array(0).I16(0);
    b.I16(0).I16(0);
    CurrentBooks(b, "図面", 0, pageCount);
    if (withImages) {
        b.I16(1).I16(1).I16(-1);
        for (int i = 0; i < 2; ++i)
            b.I32(i).I32(0).I32(10).I32(10).F32(0).Text("").I16(0).I32(0).I32(0).I32(0).Array(0);
    }
    b.Tag("END ");
    return b.str();
}

// Nothing in a V2 block tells whether it has an image section; the file version does, from 19 on.
// At 18 with images the reader meets image data where "END " should be, and at 19 without them it
// takes "END " for the image table, so both are refused. Page counts of 3 and -1 do not fit the
// two stored page records and are refused as well.
TEST(SheetBlockOld, V2LayersAreConvertedAndImagesDependOnTheFileVersion) {
    struct Case {
        int16_t fileVersion;
        bool withImages;
        int16_t pageCount;
        bool readable;
    };
    for (Case c : {Case{18, false, 1, true}, Case{19, true, 1, true}, Case{18, true, 1, false},
                   Case{19, false, 1, false}, Case{18, false, 3, false}, Case{18, false, -1, false}}) {
        SCOPED_TRACE(std::to_string(c.fileVersion) + (c.withImages ? " with images, " : " without images, ") +
                     std::to_string(c.pageCount) + " pages");
        model::SheetStore s;
        platform::Status st = ReadBlock(s, V2Block(c.withImages, c.pageCount) + kNextBlock, c.fileVersion);
        ASSERT_EQ(st.ok(), c.readable);
        if (!c.readable) continue;
        EXPECT_EQ(s.SheetLines.Count, 1);
        EXPECT_EQ(s.SheetLines.Records.at(0).Color, 0xFF);
        EXPECT_EQ(s.SheetImages.Count, c.withImages ? 1 : 0);
        const model::SheetLayer& l = s.LayerTable.Layers.at(0);
        EXPECT_EQ(l.Name, "図面");
        EXPECT_EQ(l.LoadMark, 0);
        EXPECT_EQ((std::vector{l.Count, l.Capacity, l.UseCount}), (std::vector<int16_t>{2, 2, 1}));
        // Two entries are stored, and the layer read from them has one slot more than its capacity
        // of 2.
        ASSERT_EQ(l.Ops.size(), 3u);
        EXPECT_EQ(l.Ops[0], (model::SheetOp{model::SheetOpLine, 0, model::kSheetOpSelected, 3}));
        // Widened with its sign: no record, so the entry is dangling.
        EXPECT_EQ(l.Ops[1], (model::SheetOp{model::SheetOpLine | model::kSheetOpDeleted, -1, 0, 0}));
        // The blank record behind the one layer reads back as a default layer.
        EXPECT_EQ(s.LayerTable.Layers.at(1), model::SheetLayer{});
        EXPECT_EQ(s.BookTable.Books.at(0).Name, "図面");
    }
}

// A "V1DT" block: no polygons or images; a text on a layer パース, an empty layer 立面図, and the
// books as given.
std::string V1Block(const std::string& books) {
    Bytes b;
    // A V1 block starts at its own tag, without "VERS" and a version number in front.
    b.Tag("V1DT");
    EmptyTable16(b);  // lines
    b.I16(1).I16(1).I16(-1);
    for (std::string_view text : {"外観", ""})
        b.I32(0)
            .I32(0)
            .I32(100)
            .I32(50)
            .Text(text)
            .I16(0)
            .F32(9)
            .I32(0)
            .F32(0)
            .I16(0)
            .I16(0)
            .I16(0)
            .I16(0)
            .I16(0);
    // The loose entries follow the texts directly, because this form has no polygon section
    // between them.
    b.I16(0).I16(0);  // loose entries
    b.I16(1).I16(1).I16(-1).Text("ＭＳ ゴシック").Text("");
    EmptyTable16(b);  // areas
    // Two layers and capacity 2, so three records follow, the last one blank.
    b.I16(2).I16(2);
    b.Text("パース")
        .I16(1)
        .F32(1)
        .I16(1)
        .I16(0)
        .I16(1)
        .Array(1)
        .I16(model::SheetOpText)
        .I16(0)
        .I16(0)
        .I16(0)
        .I16(1);
    b.Text("立面図").I16(1).F32(1).I16(0).I16(0).I16(0).Array(0).I16(1);
    b.Text("").I16(0).F32(0).I16(0).I16(0).I16(0).Array(0).I16(0);
    b.I16(0).I16(0);
    // The books go in as raw bytes, since a V1 block may hold them in either of two record forms
    // and says nowhere which one it is.
    b.Add(books);
    b.Tag("END ");
    return b.str();
}

TEST(SheetBlockOld, V1BooksInTheCurrentFormKeepTheirModes) {
    Bytes books;
    CurrentBooks(books, "印刷フォーム", 9);
    model::SheetStore s;
    ASSERT_TRUE(ReadBlock(s, V1Block(books.str()) + kNextBlock).ok());
    // Sections that the V1 form lacks leave empty tables behind.
    EXPECT_EQ(s.SheetPolygons.Count, 0);
    EXPECT_EQ(s.SheetImages.Count, 0);
    EXPECT_EQ(s.SheetTexts.Records.at(0).Text, "外観");
    EXPECT_EQ(s.FontPool.Names.at(0), "ＭＳ ゴシック");
    EXPECT_EQ(s.LayerTable.Layers.at(0).Ops.at(0).OpCode, model::SheetOpText);
    EXPECT_EQ(s.BookTable.Books.at(0).Name, "印刷フォーム");
    // Mode 9 comes from the record itself; only books in the older form take their mode from the
    // name.
    EXPECT_EQ(s.BookTable.Books.at(0).Mode, 9);
}

// The older page record ends after the name and one number. Read in the current form, the page
// count 1 passes for an array header and the next four bytes, the length 4 and the "00" of "0091",
// for an element count of 0x30300004. The block cannot hold that many, so the books are read again
// from their start in the older form.
TEST(SheetBlockOld, V1BooksInTheOlderFormAreReadOnTheSecondPassWithModesFromTheirNames) {
    Bytes books;
    books.I16(2).I16(2);
    for (std::string_view name : {"パース", "立面図"})
        books.Array(1).Text(name).I16(0).I16(1).Text("0091").I16(5).I16(0).Text(name);
    books.Array(0).I16(0).Text("").I16(0).I16(0).Text("");
    model::SheetStore s;
    ASSERT_TRUE(ReadBlock(s, V1Block(books.str()) + kNextBlock).ok());
    ASSERT_EQ(s.BookTable.Count, 2);
    const model::SheetBook& perspective = s.BookTable.Books.at(0);
    EXPECT_EQ(perspective.Name, "パース");
    EXPECT_EQ(perspective.Mode, sheet::kSheetModePerspective);
    EXPECT_EQ(perspective.PaperSetup, "0091");
    EXPECT_EQ(perspective.PageCount, 1);
    // One page is stored, and the book read from it has a spare slot behind that page.
    ASSERT_EQ(perspective.Pages.size(), 2u);
    EXPECT_EQ(perspective.Pages[0].LayerName, "パース");
    EXPECT_EQ(s.BookTable.Books.at(1).Mode, sheet::kSheetModeElevation);
    EXPECT_EQ(s.BookTable.Books.at(2), model::SheetBook{});
}

// When both passes fail the whole block is refused, and the store keeps the sheets it had before
// the read.
TEST(SheetBlockOld, V1BooksThatReadInNeitherFormLeaveThePlanWithoutSheets) {
    Bytes cut;
    // The "END " that V1Block appends falls where the rest of the page should be.
    cut.I16(1).I16(1).Array(1).Text("パース");  // cut inside the first page
    Bytes overcounted;                          // three pages counted, one stored
    overcounted.I16(1).I16(1);
    overcounted.Array(1);
    Page(overcounted, "パース");
    overcounted.I16(3).Text("").I16(0).I16(0).Text("パース");
    overcounted.Array(0).I16(0).Text("").I16(0).I16(0).Text("");
    for (const Bytes* books : {&cut, &overcounted}) {
        model::SheetStore s = EveryKindStore();
        const model::SheetStore before = s;
        EXPECT_FALSE(ReadBlock(s, V1Block(books->str()) + kNextBlock).ok());
        EXPECT_TRUE(s == before);
    }
}

// An empty 敷地図 of an old plan is released and gets no book; the standing site layer that this
// program's plans keep as a template stays, so that such a plan opens as it was saved.
TEST(SheetBlockOld, APlanWithoutBooksGetsTheStandardBooksOfItsLayers) {
    enum class Site { Empty, EmptyOfAnOldPlan, Drawn };
    for (Site site : {Site::Empty, Site::EmptyOfAnOldPlan, Site::Drawn}) {
        SCOPED_TRACE(static_cast<int>(site));
        model::SheetStore s;
        sheet::InitStandingSheetLayers(s);  // 敷地図 at slot 2
        // The standing layers take slots 0 to 2, so パース gets slot 3 and 平面図 slot 4.
        model::SetCurSheetLayer(s, model::NewSheetLayer(s, "パース"));
        model::SetCurSheetLayer(s, model::NewSheetLayer(s, "平面図"));
        sheet::AddSheetLine(s, {0, 0}, {10, 0}, 1, 0, 0);
        if (site == Site::Drawn) {
            model::SetCurSheetLayer(s, s.SiteSheetLayer);
            sheet::AddSheetLine(s, {0, 0}, {10, 0}, 1, 0, 0);
        }
        // With its flags cleared the layer no longer looks like the standing template, which is
        // what marks it as coming from an old plan.
        if (site == Site::EmptyOfAnOldPlan) s.LayerTable.Layers.at(2).Flags = 0;
        model::SheetStore read;
        ASSERT_TRUE(ReadBlock(read, WriteBlock(s)).ok());
        // The list does not follow the slots: 平面図 comes first although its layer was made after
        // パース. An empty パース still gets a book, while 敷地図 needs something drawn on it.
        std::vector<sheet::SheetBookListItem> expected{{"平面図", sheet::kSheetModePlan},
                                                       {"パース", sheet::kSheetModePerspective}};
        if (site == Site::Drawn) expected.push_back({"敷地図", sheet::kSheetModeSite});
        EXPECT_EQ(sheet::FillSheetBookList(read), expected);
        model::SheetBookIndex plan = sheet::FindSheetBook(read, "平面図");
        EXPECT_EQ(sheet::SheetBookAt(read, plan).PageAt(model::SheetPageIndex{0}).LayerName,
                  "平面図:ページ1");
        // The layer becomes page 1 of its book by being renamed in place, so the old name is gone
        // and the slot stays 4.
        EXPECT_EQ(model::FindSheetLayer(read, "平面図"), model::kNoSheetLayer);
        EXPECT_EQ(model::FindSheetLayer(read, "平面図:ページ1"), model::SheetLayerIndex{4});
        EXPECT_EQ(model::FindSheetLayer(read, "パース:ページ1"), model::SheetLayerIndex{3});
        EXPECT_EQ(read.LayerTable.Layers.at(2).UseCount, site == Site::EmptyOfAnOldPlan ? 0 : 1);
        // A layer that gets no book keeps its plain name, even in a slot that has been released.
        EXPECT_EQ(read.LayerTable.Layers.at(2).Name, site == Site::Drawn ? "敷地図:ページ1" : "敷地図");
    }
}

}  // namespace
