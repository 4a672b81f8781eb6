/*
 * Checks that sheet::LoadSheetBlock either reads a damaged block or refuses it whole. The tests
 * write blocks with the fixture's WriteBlock, cut, patch or randomly edit them, or nest groups too
 * deep, and then read them back. Refusals go through ExpectRefused or, in the random test, a
 * comparison with a copy made before the read. Many offsets are worked out from the writer's
 * layout, so a change to the order or width of stored fields has to be followed here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "sheet/engine/sheet_block_format.h"
#include "sheet/engine/sheet_block_sections.h"
#include "sheet_block_fixture.h"

namespace {

using namespace sheet_testing;

// A store whose block has records in every section, polygon extras and dimensions included.
model::SheetStore SmallStore() {
    model::SheetStore s;
    sheet::InitStandingSheetLayers(s);
    model::SetCurSheetLayer(s, s.PaperLayer);
    sheet::AddSheetLine(s, {1, 2}, {3, 4}, 1, 0, 0);
    sheet::AddSheetText(s, {0, 0}, {10, 10}, "字", {"ＭＳ ゴシック", 9}, 0, 0);
    // A segment is kept in the polygon table, which is what gives the block a polygon extra to
    // store.
    sheet::AddSheetSegment(s, {0, 0}, {10, 10}, 1, 0, 0);
    int32_t dim = sheet::AllocSheetSunpou(s);
    s.SheetSunpous.Records.at(static_cast<size_t>(dim)).ItemCount = 1;
    s.SheetSunpous.Records.at(static_cast<size_t>(dim)).Items = {{0, "910", 0, 0}};
    sheet::AppendSheetOp(s, model::SheetOpSunpou, dim);
    return s;
}

// A failed read leaves the store as it was and the reader where the block began.
void ExpectRefused(const std::string& block) {
    // The target starts full, so a read that replaced even one table before failing would show in
    // the comparison.
    model::SheetStore s = EveryKindStore();
    const model::SheetStore before = s;
    platform::ByteReader in(block, "test");
    platform::Status st = sheet::LoadSheetBlock(s, in, kCurrentFileVersion);
    // A failed ASSERT returns only from this helper and the caller goes on, so callers that loop
    // set a SCOPED_TRACE to tell which case it was.
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().message.find("31037"), std::string::npos) << st.error().message;
    EXPECT_EQ(in.Offset(), 0u);
    EXPECT_TRUE(s == before);
}

// Tries each prefix shorter than the whole block. The tail is "END ", a 4-byte tag, the
// dimensions, "DPL2" and the polygon extras. A cut inside either tag counts as the section being
// absent, while a cut after a complete tag is a failed read.
TEST(SheetBlockDamage, ABlockCutShortFailsUnlessOnlyOptionalSectionsAreMissing) {
    const model::SheetStore stored = sheet::SheetBlockContents(SmallStore());
    const std::string block = WriteBlock(SmallStore());
    // Where the sections after "END " begin and end.
    platform::ByteWriter dims;
    sheet::WriteSheetTableSection(dims, stored.SheetSunpous);
    // Whatever follows the last "DPL2" is the extras payload. afterEnd is then counted back from
    // the end of the block: extras, tag, dimensions, tag.
    const size_t extrasBytes = block.size() - block.rfind("DPL2") - 4;
    const size_t afterEnd = block.size() - extrasBytes - 4 - dims.Size() - 4;
    const size_t afterMes = afterEnd + 4;
    const size_t afterDims = afterMes + dims.Size();
    const size_t afterDpl = afterDims + 4;
    ASSERT_EQ(block.substr(afterEnd - 4, 4), "END ");
    ASSERT_GT(extrasBytes, 0u);

    for (size_t n = 0; n < block.size(); ++n) {
        SCOPED_TRACE(n);
        const std::string cut = block.substr(0, n);
        // Both ranges are half open: n == afterEnd has nothing after "END " and is accepted, while
        // n == afterMes has the full tag with no dimensions behind it and is refused.
        bool optionalOnly = (n >= afterEnd && n < afterMes) || (n >= afterDims && n < afterDpl);
        if (!optionalOnly) {
            ExpectRefused(cut);
            continue;
        }
        model::SheetStore s;
        platform::ByteReader in(cut, "test");
        ASSERT_TRUE(sheet::LoadSheetBlock(s, in, kCurrentFileVersion).ok());
        // A partial tag is not consumed: the reader stops at the end of the last whole section.
        EXPECT_EQ(in.Offset(), n < afterMes ? afterEnd : afterDims);
        EXPECT_EQ(s.SheetLines, stored.SheetLines);
        EXPECT_EQ(s.SheetSunpous.Count, n < afterMes ? 0 : 1);
        EXPECT_EQ(s.SheetPolygonExtras,
                  std::vector<model::SheetPolygonExtra>(static_cast<size_t>(s.SheetPolygons.Capacity) + 1));
    }
}

TEST(SheetBlockDamage, WrongCountsAndShapesFailCleanly) {
    model::SheetStore s;
    sheet::InitStandingSheetLayers(s);
    // Empty tables store no records, which fixes the offsets. After "VERS", the version and "V3DT"
    // come lines at 10, texts at 22 and polygons at 34, each with a 4-byte count, capacity and
    // free head; then loose entries at 46, fonts at 50 in 2-byte fields, areas at 56, and the
    // layer count and capacity at 68 and 70.
    const std::string block = WriteBlock(s) + kNextBlock;
    // Offsets in a block whose entity tables are empty: the first layer record starts at 72.
    ASSERT_EQ(block.substr(6, 4), "V3DT");
    // The name length is at 72 and the name takes 6 bytes in CP932, which puts the layer's entry
    // count at 86 and its array header at 92: the number of dimensions in 2 bytes, then the
    // element count at 94.
    ASSERT_EQ(block.substr(74, 6), platform::ToCp932("用紙枠"));
    struct Patch {
        std::string what;
        size_t at;
        Bytes bytes;
    };
    const std::vector<Patch> patches{
        {"lines beyond the bytes left", 14, Bytes().I32(0x7FFFFFFF)},
        {"negative line count", 10, Bytes().I32(-1)},
        {"line count above the capacity", 10, Bytes().I32(5)},
        {"negative font capacity", 52, Bytes().I16(-3)},
        {"layer table beyond the bytes left", 70, Bytes().I16(0x7FFF)},
        {"layer count above the capacity", 68, Bytes().I16(11)},
        {"unknown section", 6, Bytes().Tag("V9DT")},
        {"negative text length", 72, Bytes().I16(-1)},
        {"array of two dimensions", 92, Bytes().I16(2)},
        {"array beyond the bytes left", 94, Bytes().I32(0x10000000)},
        {"negative array count", 94, Bytes().I32(-1)},
        {"layer in use counting past its capacity", 86, Bytes().I16(5)},
        {"layer in use with a negative count", 86, Bytes().I16(-1)},
    };
    for (const Patch& p : patches) {
        SCOPED_TRACE(p.what);
        std::string damaged = block;
        // The patch is as long as what it covers, so only the named field changes and the block
        // keeps its length.
        damaged.replace(p.at, p.bytes.str().size(), p.bytes.str());
        ExpectRefused(damaged);
    }
}

TEST(SheetBlockDamage, ABlockWithoutLayersIsEmptyButADamagedOneStillFails) {
    // Reading over a full store shows that an empty block also clears what was there, and that the
    // three standing indices become 0, 1 and 2 even with no layers behind them.
    model::SheetStore s = EveryKindStore();
    const std::string block = WriteBlock(model::SheetStore{});
    ASSERT_TRUE(ReadBlock(s, block + kNextBlock).ok());
    model::SheetStore cleared;
    sheet::ClearSheetData(cleared);
    cleared.PaperFrameLayer = model::SheetLayerIndex{0};
    cleared.PaperLayer = model::SheetLayerIndex{1};
    cleared.SiteSheetLayer = model::SheetLayerIndex{2};
    EXPECT_TRUE(s == cleared);
    // Cut after the empty layer table: the read failed, whatever the layers were.
    ExpectRefused(block.substr(0, block.find("END ") - 2));
}

TEST(SheetBlockDamage, GroupsNestedDeeperThanElevenLevelsMakeTheBlockUnreadable) {
    for (int depth : {11, 12}) {
        SCOPED_TRACE(depth);
        model::SheetStore s;
        sheet::InitStandingSheetLayers(s);
        model::SetCurSheetLayer(s, s.PaperLayer);
        for (int level = 0; level < depth; ++level) {
            // A group entry carries the number of entries that follow inside it. With depth 11
            // these are 11, 10 and so on down to 1, and the line lands in slot 11.
            model::SheetEntryIndex e = sheet::AppendSheetOp(s, model::SheetOpGroup, depth - level);
            if (level > 0) sheet::CurrentSheetLayer(s).Ops.at(e.slot()).OpFlags = model::kSheetOpMember;
        }
        model::SheetEntryIndex line = sheet::AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
        sheet::CurrentSheetLayer(s).Ops.at(line.slot()).OpFlags = model::kSheetOpMember;
        const std::string block = WriteBlock(s);
        if (depth == 12) {
            ExpectRefused(block);
            continue;
        }
        model::SheetStore read;
        ASSERT_TRUE(ReadBlock(read, block).ok());
        EXPECT_EQ(read.LayerTable.Layers.at(1).Ops.at(11).OpFlags, model::kSheetOpMember);
    }
}

// The writer kept the book table full, so a damaged capacity leaves exactly count + 1 records to read.
TEST(SheetBlockDamage, BooksAreReadAgainAsCountPlusOneWhenTheirCapacityIsDamaged) {
    model::SheetStore live = EveryKindStore();
    live.BookTable.Capacity = live.BookTable.Count;
    live.BookTable.Books.resize(static_cast<size_t>(live.BookTable.Count) + 1);
    const model::SheetStore stored = sheet::SheetBlockContents(live);
    const std::string block = WriteBlock(live);
    platform::ByteWriter tail;
    sheet::WriteSheetTableSection(tail, stored.SheetImages);
    // Starts at 4 for the 2-byte count and capacity in front of the records.
    size_t booksBytes = 4;
    for (const model::SheetBook& b : stored.BookTable.Books) {
        platform::ByteWriter one;
        sheet::WriteSheetRecord(one, b);
        booksBytes += one.Size();
    }
    // The images section stands between the books and "END ", so both sizes are taken off to reach
    // the book count.
    const size_t booksAt = block.find("END ") - tail.Size() - booksBytes;

    std::string damaged = block;
    // A capacity of 30000 asks for 30001 records, far more than the block holds. The second try
    // reads 3, for the fixture's two books, yet the table keeps the damaged capacity and its full
    // size.
    damaged.replace(booksAt + 2, 2, Bytes().I16(30000).str());
    model::SheetStore read;
    ASSERT_TRUE(ReadBlock(read, damaged).ok());
    EXPECT_EQ(sheet::FillSheetBookList(read), sheet::FillSheetBookList(live));
    EXPECT_EQ(read.BookTable.Capacity, 30000);
    EXPECT_EQ(read.BookTable.Books.size(), 30001u);

    // The capacity stays damaged too, so a count of 5 wants 6 records where 3 were written.
    damaged.replace(booksAt, 2, Bytes().I16(5).str());  // more books than were written
    ExpectRefused(damaged);
}

// Random damage: a block either fails with the store untouched or reads into a store that the engine
// can add to and save again.
TEST(SheetBlockDamage, RandomDamageFailsCleanlyOrReadsIntoAUsableStore) {
    const std::string block = WriteBlock(EveryKindStore());
    // The fixed seed makes a failing round come back under the same number on the next run.
    std::mt19937 rng(20261216);
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        std::string damaged = block;
        for (int edits = 1 + static_cast<int>(rng() % 4); edits > 0; --edits) {
            size_t at = rng() % damaged.size();
            switch (rng() % 3) {
                case 0:
                    damaged[at] = static_cast<char>(rng());
                    break;
                case 1:
                    // At least one byte is left, which keeps the next rng() % damaged.size() from
                    // dividing by zero.
                    damaged.erase(at, std::min<size_t>(1 + rng() % 8, damaged.size() - 1));
                    break;
                case 2:
                    damaged.insert(at, std::string(1 + rng() % 4, static_cast<char>(rng())));
                    break;
            }
        }
        model::SheetStore s = EveryKindStore();
        const model::SheetStore before = s;
        platform::ByteReader in(damaged, "test");
        if (!sheet::LoadSheetBlock(s, in, kCurrentFileVersion).ok()) {
            ASSERT_TRUE(s == before);
            continue;
        }
        for (model::SheetLayerIndex l{0}; l.value() < s.LayerTable.Count; ++l) {
            if (s.LayerTable.Layers.at(l.slot()).UseCount <= 0) continue;
            model::SetCurSheetLayer(s, l);
            sheet::AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
            sheet::AddSheetText(s, {0, 0}, {1, 1}, "字", {"ＭＳ ゴシック", 9}, 0, 0);
        }
        platform::ByteWriter out;
        // Nothing is compared after the save: the round passes if adding and saving get through
        // without a crash or an exception, such as one from a bad index that the read let in.
        sheet::SaveSheetBlock(s, out);
    }
}

}  // namespace
