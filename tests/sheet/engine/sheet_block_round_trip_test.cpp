/*
 * Checks the saved form of a sheet store from two sides. The round trip tests write a store, read
 * the bytes into a fresh one and compare layers, entries and the records they refer to; a save
 * renumbers records, so entries are matched by what they lead to and not by index. The layout
 * tests pin the bytes themselves against strings built by hand, first for one small store and then
 * for single records. That catches a change made alike in reader and writer, which a round trip
 * would let through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sheet/engine/sheet_block_records.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet_block_fixture.h"

namespace {

using namespace sheet_testing;

// The record an entry refers to, compared between two stores; images without the pixels a save drops.
bool SameEntity(const model::SheetStore& a, const model::SheetStore& b, const model::SheetOp& ea,
                const model::SheetOp& eb) {
    auto same = [](const auto* x, const auto* y) { return x != nullptr && y != nullptr && *x == *y; };
    switch (ea.OpCode) {
        case model::SheetOpLine:
            return same(sheet::SheetRecordAt(a.SheetLines, ea.EntityIndex),
                        sheet::SheetRecordAt(b.SheetLines, eb.EntityIndex));
        case model::SheetOpText:
            return same(sheet::SheetRecordAt(a.SheetTexts, ea.EntityIndex),
                        sheet::SheetRecordAt(b.SheetTexts, eb.EntityIndex));
        // A polygon is spread over two tables that share one index, the record and its extra. Both
        // must match, and at() throws if the extras are too short for the index.
        case model::SheetOpPolygon:
            return same(sheet::SheetRecordAt(a.SheetPolygons, ea.EntityIndex),
                        sheet::SheetRecordAt(b.SheetPolygons, eb.EntityIndex)) &&
                   a.SheetPolygonExtras.at(static_cast<size_t>(ea.EntityIndex)) ==
                       b.SheetPolygonExtras.at(static_cast<size_t>(eb.EntityIndex));
        case model::SheetOpArea:
            return same(sheet::SheetRecordAt(a.SheetAreas, ea.EntityIndex),
                        sheet::SheetRecordAt(b.SheetAreas, eb.EntityIndex));
        // Works on a copy, because the live image must first be put into its saved form: with a
        // path, the pixels go and Reserved3 becomes 0. An image without a path is compared whole.
        case model::SheetOpImage: {
            model::SheetImage x = a.SheetImages.Records.at(static_cast<size_t>(ea.EntityIndex));
            if (!x.Path.empty()) {
                x.Pixels.clear();
                x.Reserved3 = 0;
            }
            const model::SheetImage* y = sheet::SheetRecordAt(b.SheetImages, eb.EntityIndex);
            return y != nullptr && x == *y;
        }
        case model::SheetOpSunpou:
            return same(sheet::SheetRecordAt(a.SheetSunpous, ea.EntityIndex),
                        sheet::SheetRecordAt(b.SheetSunpous, eb.EntityIndex));
        // A group entry is not looked up in a table, so the index itself must survive the save
        // unchanged.
        case model::SheetOpGroup:
            return ea.EntityIndex == eb.EntityIndex;
    }
    return false;
}

// Writing again after a read shows that the first write already gives the settled numbering: the
// second pass finds nothing more to drop or renumber.
TEST(SheetBlockRoundTrip, WriteReadWriteGivesTheSameBytesAndLeavesTheDocumentAlone) {
    const model::SheetStore live = EveryKindStore();
    model::SheetStore copy = live;
    const std::string first = WriteBlock(copy);
    EXPECT_EQ(copy, live);

    // The start of a following block is appended so that a reader that takes too much runs on into
    // it and shows a wrong offset.
    const std::string file = first + kNextBlock;
    platform::ByteReader in(file, "test");
    model::SheetStore read;
    ASSERT_TRUE(sheet::LoadSheetBlock(read, in, kCurrentFileVersion).ok());
    EXPECT_EQ(in.Offset(), first.size());  // at the next block's tag
    EXPECT_EQ(WriteBlock(read), first);
}

TEST(SheetBlockRoundTrip, LayersKeepTheirSlotsFlagsEntriesAndEntitiesAndBooksTheirPages) {
    const model::SheetStore live = EveryKindStore();
    model::SheetStore read;
    // Must come before the load: the standing indices checked at the end of the test come from
    // this call, and loading has to leave them alone.
    sheet::InitStandingSheetLayers(read);
    ASSERT_TRUE(ReadBlock(read, WriteBlock(live)).ok());

    ASSERT_EQ(read.LayerTable.Count, live.LayerTable.Count);
    for (int16_t i = 0; i < live.LayerTable.Count; ++i) {
        SCOPED_TRACE(i);
        const model::SheetLayer& a = live.LayerTable.Layers.at(static_cast<size_t>(i));
        const model::SheetLayer& b = read.LayerTable.Layers.at(static_cast<size_t>(i));
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Flags, a.Flags);
        EXPECT_EQ(b.Scale, a.Scale);
        EXPECT_EQ(b.UseCount, a.UseCount);
        if (a.UseCount == 0) continue;
        // The save drops deleted entries, so the live list is filtered the same way before both
        // are compared position by position.
        std::vector<model::SheetOp> liveEntries;
        for (const model::SheetOp& e : sheet::SheetLayerEntries(a))
            if (!e.IsDeleted()) liveEntries.push_back(e);
        auto readEntries = sheet::SheetLayerEntries(b);
        ASSERT_EQ(readEntries.size(), liveEntries.size());
        for (size_t k = 0; k < liveEntries.size(); ++k) {
            EXPECT_EQ(readEntries[k].OpCode, liveEntries[k].OpCode) << k;
            EXPECT_EQ(readEntries[k].OpFlags, liveEntries[k].OpFlags) << k;
            EXPECT_EQ(readEntries[k].AttrCode, liveEntries[k].AttrCode) << k;
            // EntityIndex may differ between the stores after renumbering, so each entry is
            // followed to its record instead.
            EXPECT_TRUE(SameEntity(live, read, liveEntries[k], readEntries[k])) << k;
        }
    }
    EXPECT_EQ(read.LayerTable.Layers[0].Flags, model::kSheetLayerTemplate);
    EXPECT_EQ(read.LayerTable.Layers[3].Flags, model::kSheetLayerVisible);
    EXPECT_EQ(read.BookTable, live.BookTable);
    EXPECT_EQ(read.FontPool, live.FontPool);
    EXPECT_EQ(read.OpList, live.OpList);
    // The block holds neither the current layer nor the standing layers' indices.
    EXPECT_EQ(read.CurSheetLayer, model::SheetLayerIndex{0});
    EXPECT_EQ((std::vector{read.PaperFrameLayer, read.PaperLayer, read.SiteSheetLayer}),
              (std::vector{model::SheetLayerIndex{0}, model::SheetLayerIndex{1}, model::SheetLayerIndex{2}}));
}

TEST(SheetBlockRoundTrip, AnImageWithAFileIsStoredWithoutItsPixels) {
    model::SheetStore read;
    ASSERT_TRUE(ReadBlock(read, WriteBlock(EveryKindStore())).ok());
    std::vector<std::pair<std::string, size_t>> images;
    for (int32_t i = 0; i < read.SheetImages.Count; ++i) {
        const model::SheetImage& r = read.SheetImages.Records.at(static_cast<size_t>(i));
        images.emplace_back(r.Path, r.Pixels.size());
        // Reserved3 goes the way of the pixels: cleared where there is a path, left at 9 where the
        // record holds the only copy of the picture.
        EXPECT_EQ(r.Reserved3, r.Path.empty() ? 9 : 0);
    }
    // The page's two images and the copies of the layer that shared them.
    EXPECT_EQ(images, (std::vector<std::pair<std::string, size_t>>{
                          {"画像\\a.bmp", 0}, {"", 2}, {"画像\\a.bmp", 0}, {"", 2}}));
}

TEST(SheetBlockRoundTrip, RecordsAreNumberedInListOrderWithNothingDeletedLeft) {
    model::SheetStore live = EveryKindStore();
    model::SheetStore stored = sheet::SheetBlockContents(live);
    int32_t nextLine = 0;
    for (const model::SheetOp& e : sheet::SheetLayerEntries(stored.LayerTable.Layers.at(3))) {
        if (e.OpCode != model::SheetOpLine) continue;
        EXPECT_EQ(e.EntityIndex, nextLine++);
    }
    // No spare slots are saved: capacity equals count, and a head of -1 means an empty free list.
    EXPECT_EQ(stored.SheetLines.Count, stored.SheetLines.Capacity);
    EXPECT_EQ(stored.SheetLines.FreeHead, -1);
    for (const model::SheetLine& r : stored.SheetLines.Records) EXPECT_NE(r.P1, (model::Point{5, 5}));
}

TEST(SheetBlockLayout, ASmallStoreGivesTheseBytes) {
    model::SheetStore s;
    sheet::InitStandingSheetLayers(s);
    // Makes the paper layer current so that the line added next lands there; that is why only this
    // layer expects an entry below.
    model::SetCurSheetLayer(s, s.PaperLayer);
    sheet::AddSheetLine(s, {1, 2}, {3, 4}, 5, 0xABCDEF, 1);

    // Expected bytes of a used layer. The entry array is one longer than count because a zero
    // entry closes it: with count 1 the length is 2, one line entry and then four zero fields. The
    // last 1 marks the slot as used, where an unused slot ends in 0.
    auto standing = [](Bytes& b, std::string_view name, int16_t flags, float scale, int16_t count) {
        b.Text(name).I16(flags).F32(scale).I16(count).I16(0).I16(count).Array(count + 1);
        for (int16_t i = 0; i < count; ++i) b.I16(model::SheetOpLine).I32(i).I16(0).I16(0);
        b.I16(0).I32(0).I16(0).I16(0).I16(1);
    };
    Bytes b;
    b.Tag("VERS").I16(2).Tag("V3DT");
    // The line table opens with count 1, capacity 1 and free list head -1. In the record the final
    // argument, 1, comes before 0xABCDEF, so the saved order is not that of the AddSheetLine
    // arguments.
    b.I32(1).I32(1).I32(-1).I32(1).I32(2).I32(3).I32(4).I16(5).I16(1).I32(0xABCDEF);
    b.I32(0).I32(0).I32(0).I32(0).I16(0).I16(0).I32(0);
    b.I32(0).I32(0).I32(-1);  // texts
    b.I32(0).I32(0).I32(-1);  // polygons
    b.I16(0).I16(0);          // loose entries
    b.I16(0).I16(0).I16(-1);  // fonts
    b.I32(0).I32(0).I32(-1);  // areas
    // Three layers in use and a capacity of 10, yet eleven slots follow: the three standing ones
    // and eight empty ones, 3 to 10.
    b.I16(3).I16(10);
    standing(b, "用紙枠", model::kSheetLayerTemplate, 1.0f, 0);
    standing(b, "用紙", 0, 1.0f, 1);
    standing(b, "敷地図", model::kSheetLayerTemplate, 0.01f, 0);
    // An empty slot has an entry array of length 0, without even the closing entry of a used
    // layer.
    for (int i = 3; i <= 10; ++i) b.Text("").I16(0).F32(1.0f).I16(0).I16(0).I16(0).Array(0).I16(0);
    b.I16(0).I16(0);          // spare
    b.I16(0).I16(0);          // books
    b.I32(0).I32(0).I32(-1);  // images
    b.Tag("END ").Tag("MES1").I32(0).I32(0).I32(-1).Tag("DPL2");
    EXPECT_EQ(WriteBlock(s), b.str());
}

// One row of the layout table. The callback hides the record type, so that records of different
// types can share one loop.
struct RecordCase {
    std::string name;
    std::function<void(platform::ByteWriter&)> write;
    Bytes expected;
};

TEST(SheetBlockLayout, RecordsAreLaidOutFieldByField) {
    model::SheetText text{{1, 2}, {3, 4}, "和a", 5, 10.5f, 0x123456, 2.5f, -1, 0, -1, 0, 10};
    // The point count is 2 but the array holds three points. The length written is that of the
    // array, 3, and the extra zero point goes out as well.
    model::SheetPolygon polygon{2, {{1, 2}, {3, 4}, {0, 0}}, 3, 0x11, 0x22, 1};
    // This image has both a path and pixels, and the expected bytes keep both: dropping the pixels
    // is not the work of the record writer but of another step in saving a block.
    model::SheetImage image{{1, 2}, 30, 40, 0.5f, "x.bmp", 7, 2, 1, 8, {0x10, 0x20}};
    model::SheetSunpou dim{{1, 2}, 1, {{1.5f, "910", 3, 4}}, 910, 300, 0.25f, 6, 7, 8.5f, {9, 10}, 11};
    // The list {3, 4} is written with its length in front, while {5, 6, 7} and {8, 9, 10} go out
    // bare, so their size is fixed by the format.
    model::SheetPolygonExtra extra{1,  2,  {3, 4}, -2, 400, {5, 6, 7}, -3, 500, {8, 9, 10},
                                   11, 12, 13,     14, 15,  16,        17, 1,   {"s"}};
    // One page is in use but two are stored, and the spare one is written too, with an empty name,
    // an empty list and zeros.
    model::SheetBook book{{{"平面図:ページ1", 0, {}, 3}, {}}, 1, "0091", 4, 6, "パース"};
    std::vector<RecordCase> cases{
        {"text", [&](auto& out) { sheet::WriteSheetRecord(out, text); },
         Bytes()
             .I32(1)
             .I32(2)
             .I32(3)
             .I32(4)
             .Text("和a")
             .I16(5)
             .F32(10.5f)
             .I32(0x123456)
             .F32(2.5f)
             .I16(-1)
             .I16(0)
             .I16(-1)
             .I16(0)
             .I16(10)},
        {"polygon", [&](auto& out) { sheet::WriteSheetRecord(out, polygon); },
         Bytes().I16(2).Array(3).I32(1).I32(2).I32(3).I32(4).I32(0).I32(0).I16(3).I32(0x11).I32(0x22).I16(1)},
        {"image", [&](auto& out) { sheet::WriteSheetRecord(out, image); },
         Bytes()
             .I32(1)
             .I32(2)
             .I32(30)
             .I32(40)
             .F32(0.5f)
             .Text("x.bmp")
             .I16(7)
             .I32(2)
             .I32(1)
             .I32(8)
             .Array(2)
             .I32(0x10)
             .I32(0x20)},
        {"dimension", [&](auto& out) { sheet::WriteSheetRecord(out, dim); },
         Bytes()
             .I32(1)
             .I32(2)
             .I16(1)
             .Array(1)
             .F32(1.5f)
             .Text("910")
             .I16(3)
             .I16(4)
             .I32(910)
             .I32(300)
             .F32(0.25f)
             .I16(6)
             .I16(7)
             .F32(8.5f)
             .I32(9)
             .I32(10)
             .I16(11)},
        {"polygon extra", [&](auto& out) { sheet::WriteSheetRecord(out, extra); },
         Bytes()
             .I32(1)
             .I16(2)
             .Array(2)
             .I16(3)
             .I16(4)
             .I32(-2)
             .I32(400)
             .I32(5)
             .I32(6)
             .I32(7)
             .I32(-3)
             .I32(500)
             .I32(8)
             .I32(9)
             .I32(10)
             .I16(11)
             .I16(12)
             .I16(13)
             .I32(14)
             .I32(15)
             .I32(16)
             .I16(17)
             .I16(1)
             .Array(1)
             .Text("s")},
        {"book", [&](auto& out) { sheet::WriteSheetRecord(out, book); },
         Bytes()
             .Array(2)
             .Text("平面図:ページ1")
             .I16(0)
             .Array(0)
             .I16(3)
             .Text("")
             .I16(0)
             .Array(0)
             .I16(0)
             .I16(1)
             .Text("0091")
             .I16(4)
             .I16(6)
             .Text("パース")},
        {"entry",
         [&](auto& out) {
             // 70000 does not fit in 16 bits and would be cut to 4464, so this case pins the index
             // at 32 bits.
             sheet::WriteSheetOp(out, {model::SheetOpText, 70000, 0x0A, 8});
         },
         Bytes().I16(2).I32(70000).I16(0x0A).I16(8)},
    };
    for (const RecordCase& c : cases) {
        platform::ByteWriter out;
        c.write(out);
        EXPECT_EQ(out.Bytes(), c.expected.str()) << c.name;
    }
}

}  // namespace
