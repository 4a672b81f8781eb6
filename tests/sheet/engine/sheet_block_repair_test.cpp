#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/engine/sheet_block_complete.h"
#include "sheet/engine/sheet_block_write.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet_block_fixture.h"

namespace {

using namespace sheet_testing;

// A free list that leaves the handed-out slots or loops (slot 5 links to 0, and 0 to itself) is made
// anew, lowest slot first; a sound one stays.
TEST(SheetBlockRepair, AFreeListOutsideItsTableOrLoopingIsMadeAnew) {
    struct Case {
        int32_t head;
        int32_t link;  // stored in the head's slot
        int32_t kept;
    };
    const std::vector<Case> cases{{-1, 0, -1}, {3, 5, 0}, {3, -1, 3}, {10, -1, 0}, {3, 10, 0}, {-7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.head) + " -> " + std::to_string(c.link));
        model::SheetStore s;
        auto prepare = [&](auto& table) {
            sheet::ResizeSheetTable(table, 10);
            table.Count = 8;
            table.FreeHead = c.head;
            if (c.head >= 0 && c.head <= 10)
                sheet::SetFreeLink(table.Records[static_cast<size_t>(c.head)], c.link);
        };
        prepare(s.SheetLines);
        prepare(s.SheetTexts);
        prepare(s.SheetPolygons);
        prepare(s.SheetAreas);
        prepare(s.SheetImages);
        prepare(s.SheetSunpous);
        sheet::RepairSheetFreeLists(s);
        EXPECT_EQ((std::vector{s.SheetLines.FreeHead, s.SheetTexts.FreeHead, s.SheetPolygons.FreeHead,
                               s.SheetAreas.FreeHead, s.SheetImages.FreeHead, s.SheetSunpous.FreeHead}),
                  std::vector<int32_t>(6, c.kept));
    }
}

TEST(SheetBlockRepair, ADamagedFreeListInAStoredBlockIsMadeAnew) {
    model::SheetStore s;
    sheet::InitStandingSheetLayers(s);
    model::SetCurSheetLayer(s, s.PaperLayer);
    sheet::AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
    std::string block = WriteBlock(s);
    block.replace(18, 4, Bytes().I32(7).str());  // the lines' free head
    model::SheetStore read;
    ASSERT_TRUE(ReadBlock(read, block).ok());
    EXPECT_EQ(read.SheetLines.FreeHead, -1);
    EXPECT_EQ(sheet::AllocSheetLine(read), 1);
}

TEST(SheetBlockRepair, EntriesWithoutARecordAreDanglingAndStrayMemberFlagsAreCleared) {
    model::SheetStore s;
    sheet::InitStandingSheetLayers(s);
    model::SetCurSheetLayer(s, s.PaperLayer);
    sheet::AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
    model::SheetEntryIndex stray = sheet::AddSheetArea(s, {0, 0}, {5, 5});
    model::SheetEntryIndex missing = sheet::AddSheetLine(s, {0, 0}, {2, 2}, 1, 0, 0);
    model::SheetEntryIndex object = sheet::AddSheetObject(s, {0, 0}, 10, 10, "TextBox");
    model::SheetEntryIndex dim = sheet::AppendSheetOp(s, model::SheetOpSunpou, 42);
    sheet::BeginSheetGroup(s);
    model::SheetEntryIndex member = sheet::AddSheetText(s, {0, 0}, {5, 5}, "字", {"ＭＳ ゴシック", 9}, 0, 0);
    sheet::EndSheetGroup(s);
    model::SheetLayer& page = sheet::CurrentSheetLayer(s);
    page.Ops.at(stray.slot()).OpFlags = model::kSheetOpMember | model::kSheetOpSelected;
    page.Ops.at(missing.slot()).EntityIndex = 99;

    model::SheetStore read;
    ASSERT_TRUE(ReadBlock(read, WriteBlock(s)).ok());
    const model::SheetLayer& l = read.LayerTable.Layers.at(s.PaperLayer.slot());
    auto at = [&](model::SheetEntryIndex i) { return l.Ops.at(i.slot()); };
    EXPECT_FALSE(at(model::SheetEntryIndex{0}).IsDeleted());
    EXPECT_EQ(at(stray).OpFlags, model::kSheetOpSelected);
    EXPECT_TRUE(at(missing).IsDeleted());
    EXPECT_TRUE(at(object).IsDeleted());  // objects are not stored
    EXPECT_TRUE(at(dim).IsDeleted());
    EXPECT_EQ(at(member).OpFlags, model::kSheetOpMember);
}

// A layer out of use, released or past the table's count, holds no entries once read: the writer's
// repack leaves such a layer alone, so its entries would name records that have moved, and the block
// would not read back as it was written.
TEST(SheetBlockRepair, LayersOutOfUseKeepNoEntries) {
    enum class OutOfUse { Released, NegativeUse, PastTheCount };
    for (OutOfUse how : {OutOfUse::Released, OutOfUse::NegativeUse, OutOfUse::PastTheCount}) {
        SCOPED_TRACE(static_cast<int>(how));
        model::SheetStore s;
        sheet::InitStandingSheetLayers(s);
        model::SetCurSheetLayer(s, s.PaperLayer);
        sheet::AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
        const model::SheetLayerIndex plan = model::NewSheetLayer(s, "平面図");
        model::SetCurSheetLayer(s, plan);
        sheet::AddSheetLine(s, {0, 0}, {2, 2}, 1, 0, 0);
        sheet::AddSheetLine(s, {0, 0}, {3, 3}, 1, 0, 0);
        model::SheetLayer& layer = s.LayerTable.Layers.at(plan.slot());
        if (how == OutOfUse::Released) layer.UseCount = 0;
        if (how == OutOfUse::NegativeUse) layer.UseCount = -1;
        if (how == OutOfUse::PastTheCount) s.LayerTable.Count = plan.value();
        model::SheetStore read;
        ASSERT_TRUE(ReadBlock(read, WriteBlock(s)).ok());
        EXPECT_TRUE(read.LayerTable.Layers.at(plan.slot()).Ops.empty());
        EXPECT_EQ(read.LayerTable.Layers.at(s.PaperLayer.slot()).Ops.at(0).OpCode, model::SheetOpLine);
        const std::string saved = WriteBlock(read);
        model::SheetStore again;
        ASSERT_TRUE(ReadBlock(again, saved).ok());
        EXPECT_EQ(WriteBlock(again), saved);
    }
}

// Found by fuzzing: the dimensions' free list running through a live dimension (head 0, dimension 0
// linking to itself), and an entry naming a dimension past the table's count. Read, the free list
// names no dimension in use and the entry is dangling; each block then saves and reads back to the
// same bytes.
TEST(SheetBlockRepair, DimensionsFoundByFuzzingSaveAndReadBackTheSame) {
    for (bool pastTheCount : {false, true}) {
        SCOPED_TRACE(pastTheCount);
        model::SheetStore s;
        sheet::InitStandingSheetLayers(s);
        model::SetCurSheetLayer(s, s.PaperLayer);
        const int32_t dim = sheet::AllocSheetSunpou(s);
        const model::SheetEntryIndex entry = sheet::AppendSheetOp(s, model::SheetOpSunpou, dim);
        if (pastTheCount) {
            sheet::CurrentSheetLayer(s).Ops.at(entry.slot()).EntityIndex = 5;
        } else {
            s.SheetSunpous.FreeHead = 0;
            sheet::SetFreeLink(s.SheetSunpous.Records.at(0), 0);
        }
        // Stored as they stand: a save would renumber what the entries name.
        platform::ByteWriter stored;
        sheet::WriteSheetBlockContents(s, stored);
        model::SheetStore read;
        ASSERT_TRUE(ReadBlock(read, stored.Take()).ok());
        const model::SheetLayer& l = read.LayerTable.Layers.at(s.PaperLayer.slot());
        EXPECT_EQ(l.Ops.at(entry.slot()).IsDeleted(), pastTheCount);
        model::SheetStore probe = read;
        if (!pastTheCount) {
            EXPECT_EQ(sheet::AllocSheetSunpou(probe), 1);
        }
        const std::string saved = WriteBlock(read);
        model::SheetStore again;
        ASSERT_TRUE(ReadBlock(again, saved).ok());
        EXPECT_EQ(WriteBlock(again), saved);
    }
}

}  // namespace
