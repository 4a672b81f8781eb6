#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/textures/texture_marks.h"
#include "plan_file_fixture.h"
#include "plan_file_old_fixture.h"

namespace plan_file_test {
namespace {

using model::Plan;

// Slots run from 0 to the capacity, so three records give a capacity of 2, and at least one record
// is needed. The count is passed on its own, which lets a test place filled records behind it.
template <typename Record>
model::RecordPool<Record> PoolOf(std::vector<Record> records, int16_t count) {
    model::RecordPool<Record> pool;
    // The size has to be taken before the next line moves the vector away.
    pool.Header = model::PoolHeader{count, static_cast<int16_t>(records.size() - 1), model::kNoRecord};
    pool.Records = std::move(records);
    return pool;
}

struct BlockReading {
    TestRun run;
    FakeSheetServices sheet;
    model::NoSheetRows rows;

    // Reads into a fresh plan, so no plan data carries over between two reads of one BlockReading.
    // Without a store the rows member serves.
    Plan Read(const std::string& bytes, model::SheetRowStore* store = nullptr) {
        Plan plan;
        platform::Result<model::PlanFileRead> s =
            model::ReadPlanBytes(run.app, plan, bytes, sheet, store ? *store : rows);
        // EXPECT and not ASSERT, because an ASSERT macro returns without a value and this function
        // returns a plan. After a failure the caller still gets the plan and its own checks run
        // on.
        EXPECT_TRUE(s) << (s ? "" : s.error().message);
        return plan;
    }
};

// The old fitting, fixture and eaves records carry their shared fields; what the old record lacks or
// held only for itself stays empty, and records behind the count stay empty.
TEST(PlanFileOldBlocks, OldRecordsCarryTheirFieldsIntoTheCurrentTables) {
    model::TateguRecord door{
        model::ElementIndex{7}, 9, 2, 780, 1, 0x10, "木製", 3, 123456, {}, 44, 5, -1, 0, {}, "", "", 0, 0};
    // Goes to index 1 while a count of 1 covers index 0 alone, so its texture must not turn up
    // after reading.
    model::TateguRecord behind = door;
    // OldTategu writes neither this nor the position below, so both are expected empty in the
    // plan.
    door.Kosyou = "WD-1";
    door.KosyouPos = {10, 20};
    // With a count of 1 and a capacity of 3, indexes 0 and 1 are to be carried and 2 and 3
    // dropped. The -1 that ends each record has no place in the old form and must read as 0.
    std::vector<model::NokiBaseRecord> eaves = {{model::ElementIndex{1}, 6200, 4.5f, 600, -1},
                                                {model::ElementIndex{2}, 3400, 3.0f, 450, -1},
                                                {model::ElementIndex{3}, 9, 9.0f, 9, -1},
                                                {model::ElementIndex{4}, 9, 9.0f, 9, -1}};
    model::BukkenRecord bukken;
    for (size_t i = 0; i < bukken.Texts.size(); ++i) bukken.Texts[i] = "文" + std::to_string(i);
    bukken.Noki1 = 3100.0f;
    bukken.Gaibu[8] = "外部9";
    bukken.DouHeight = 150;
    bukken.SpareInteger2 = 9;
    // Every field a value of its own, so that two fields read in each other's place show.
    model::OldTextureMark mark{1, 5, 2, 3, 4, 6, {}, 10, 20, 300, 400, 7, 0x0900};
    // Each entry's count is set to its own index, so heads read one place off would show.
    model::LayerHeadTable heads = model::NewPlanLayerHeads();
    for (int16_t i = 0; i < model::kLayerHeadCount; ++i) heads[model::LayerIndex{i}] = {model::kNoElement, i};

    // The version is 28 although the blocks are old, so the reader has to tell the old form by the
    // tag, not by the version.
    OldFileWriter w(28);
    w.OldLayerHeads(heads).OldTategu(PoolOf<model::TateguRecord>({door, behind, {}}, 1));
    w.OldBihin(PoolOf<model::BihinPlaceRecord>(
        {{model::ElementIndex{3}, 9, 9, 17, -1}, {model::ElementIndex{8}, 0, 0, 0, 0}}, 1));
    w.OldNokiBase(PoolOf(eaves, 1)).OldBukken(bukken).OldTextureMarks({mark, mark}, 1);
    w.Tag(model::TagTextures).Tag(0).Tag(0).Tag(0);  // an empty texture list keeps the marks
    BlockReading r;
    Plan p = r.Read(w.Bytes());

    // Entries 0..14 as stored (the model roof layer starts empty after every read); 15 is not taken.
    for (int16_t i = 0; i + 1 < model::kLayerHeadCount; ++i)
        EXPECT_EQ(p.elements.LayerHeads[model::LayerIndex{i}].Count, i == model::LayerYaneModel ? 0 : i);
    // The writer fills the sixteenth entry with 7 and 7, so a 7 here would mean the filler was
    // read as a layer head.
    EXPECT_NE(p.elements.LayerHeads[model::LayerIndex{15}].Count, 7);

    const model::TateguRecord& t = p.records.TateguRecords[model::RecordIndex{0}];
    EXPECT_EQ(p.records.TateguRecords.Header.Capacity, 2);
    EXPECT_EQ(p.records.TateguRecords.Header.Count, 1);
    EXPECT_EQ(t.Owner, model::ElementIndex{7});
    EXPECT_EQ(t.Maisu, 2);
    EXPECT_EQ(t.Width, 780);
    EXPECT_EQ(t.Flags, 0x10);
    EXPECT_EQ(t.Texture, "木製");
    EXPECT_EQ(t.Uwaba, 123456);
    EXPECT_EQ(t.SheetID, 44);
    EXPECT_EQ(t.Height, 5);
    EXPECT_EQ(t.HasSheet, -1);
    // The file holds 0xAA bytes here and 0x5555 for the last word; both must be skipped and come
    // out as zero.
    EXPECT_EQ(t.Bytes4, (std::array<uint8_t, 4>{}));
    EXPECT_EQ(t.Int3, 0);
    EXPECT_EQ(t.Kosyou, "");
    EXPECT_EQ(t.KosyouPos, model::Point{});
    EXPECT_EQ(p.records.TateguRecords[model::RecordIndex{1}].Texture, "");

    const model::BihinPlaceRecord& b = p.records.BihinPlaceRecords[model::RecordIndex{0}];
    EXPECT_EQ(b.Owner, model::ElementIndex{3});
    EXPECT_EQ(b.SheetId, 17);
    EXPECT_EQ(b.HasSheet, -1);
    EXPECT_EQ(b.Width, 0);
    EXPECT_EQ(p.records.BihinPlaceRecords[model::RecordIndex{1}].Owner, model::ElementIndex{0});

    // The eaves bases carry one record more than the count: 0..count.
    const auto& n = p.records.NokiBaseRecords;
    EXPECT_EQ(n.Header.Capacity, 3);
    EXPECT_EQ(n[model::RecordIndex{0}].NokiKoubai, 4.5f);
    EXPECT_EQ(n[model::RecordIndex{1}].NokiNode, 450);
    EXPECT_EQ(n[model::RecordIndex{1}].SuiheiNokiUra, 0);
    EXPECT_EQ(n[model::RecordIndex{2}].Owner, model::ElementIndex{0});
    // Four entries match the slots 0..3 of the eaves pool, whose capacity is 3.
    EXPECT_EQ(p.roofThickness.NokiAtumiRecords.size(), 4u);

    EXPECT_EQ(p.BukkenData.Texts[13], "文13");
    EXPECT_EQ(p.BukkenData.Texts[14], "");
    EXPECT_EQ(p.BukkenData.Noki1, 3100.0f);
    EXPECT_EQ(p.BukkenData.Gaibu[8], "外部9");
    EXPECT_EQ(p.BukkenData.DouHeight, 150);
    EXPECT_EQ(p.BukkenData.SpareInteger2, 9);

    EXPECT_EQ(p.textureMarks.TextureMarkCount, 1);
    EXPECT_EQ(p.textureMarks.TextureMarkCapacity, 1);
    // The search takes source, kind, serial, whereas the old record stores serial 2 before kind 3;
    // swapped fields would make it miss.
    const int16_t found = model::FindTextureMark(p, 5, 3, 2);
    ASSERT_EQ(found, 0);
    const model::TextureMark& m = p.textureMarks.TextureMarks[0];
    EXPECT_EQ(m.InUse, 1);
    EXPECT_EQ(m.PlaneIndex, 4);
    EXPECT_EQ(m.TextureIndex, 6);
    EXPECT_EQ(m.TextureOffsetU, 10);
    EXPECT_EQ(m.TextureOffsetV, 20);
    EXPECT_EQ(m.TexelSizeU, 300);
    EXPECT_EQ(m.TexelSizeV, 400);
    EXPECT_EQ(m.FitMode, 7);
    EXPECT_EQ(m.MarkFlags, model::MarkAxisPending);
    // The high byte of the stored flags 0x0900 is 9 and is expected here.
    EXPECT_EQ(m.Reserved[0], 9);
}

// Both older wall blocks: the height serves both height fields, the sheet and its flag follow.
TEST(PlanFileOldBlocks, OldWallRecordsOfBothForms) {
    // Only the height is 2700 in the source, so a second height of 2700 after reading must come
    // from it.
    const auto walls =
        PoolOf<model::KabeRecord>({{model::ElementIndex{4}, 2, 2700, 0, 0, 0, 0, 6, -1}, {}}, 1);
    for (int16_t tag : {14, 23}) {
        SCOPED_TRACE(tag);
        BlockReading r;
        Plan p = r.Read(OldFileWriter(28).OldKabe(tag, walls).Bytes());
        const model::KabeRecord& k = p.records.KabeRecords[model::RecordIndex{0}];
        EXPECT_EQ(p.records.KabeRecords.Header.Count, 1);
        EXPECT_EQ(k.Owner, model::ElementIndex{4});
        EXPECT_EQ(k.Type, 2);
        EXPECT_EQ(k.Height, 2700);
        EXPECT_EQ(k.Height2, 2700);
        // Form 23 has twelve 0x33 bytes between height and sheet; an area other than 0 would show
        // that they were taken as values.
        EXPECT_EQ(k.Menseki1, 0.0f);
        EXPECT_EQ(k.Menseki2, 0.0f);
        EXPECT_EQ(k.Sheet, 6);
        EXPECT_EQ(k.HasSheet, -1);
    }
}

// A row store that reaches the engine database names the common items of the old design summary.
class NamingRows : public model::NoSheetRows, public model::ExteriorNameLookup {
  public:
    // Has three outcomes: an error when fail is set, the name of a listed id, and an empty
    // optional for an id that is not listed, which is no error.
    platform::Result<std::optional<std::string>> ExteriorItemName(int16_t id) override {
        if (fail) return platform::Error{"the engine database does not open"};
        if (auto it = items.find(id); it != items.end()) return std::optional<std::string>(it->second);
        return std::optional<std::string>();
    }
    platform::Result<std::optional<std::string>> ExteriorSheetName(int16_t id) override {
        if (auto it = sheets.find(id); it != sheets.end()) return std::optional<std::string>(it->second);
        return std::optional<std::string>();
    }
    std::map<int16_t, std::string> items = {{1, "共通"}, {3, "屋根"}};
    // Sheets 22 to 28 are left out, so their entries must come through with an empty sheet name.
    std::map<int16_t, std::string> sheets = {{21, "瓦 標準"}};
    bool fail = false;
};

TEST(PlanFileOldBlocks, TheOldDesignSummaryRecordBecomesTheConstructionSettings) {
    model::OldGaibuRecord old;
    old.ItemCount = 2;
    old.SheetCount = 1;
    old.Name = "標準.bsd";
    old.Method = 2;
    old.ItemIds = {11, 12, 0};
    old.ExteriorSheetIds = {21, 22, 23, 24, 25, 26, 27, 28};
    old.Items = {model::OldGaibuItem{5, "洋室", 0, 101, "洋室 標準", 0, {}, "x"}, {}};
    const std::string bytes = OldFileWriter(15).OldGaibu(old).Bytes();

    BlockReading r;
    NamingRows naming;
    Plan p = r.Read(bytes, &naming);
    const model::KouhouRecord& k = p.wide.Kouhou;
    EXPECT_EQ(k.KouhouSetName, "標準.bsd");
    EXPECT_EQ(k.KouhouMethod, 2);
    EXPECT_EQ(k.KouhouItemCount, 2);
    EXPECT_EQ(k.DefaultSheetCount, 1);
    EXPECT_EQ(k.KouhouItemIds, (std::vector<int16_t>{11, 12, 0}));
    for (size_t i = 0; i < old.ExteriorSheetIds.size(); ++i)
        EXPECT_EQ(k.KouhouSheetIds[i], old.ExteriorSheetIds[i]);
    // The old record has eight exterior sheets, so the ninth place has no source.
    EXPECT_EQ(k.KouhouSheetIds[8], 0);
    // Two common items, eight exterior sheets, one room item and a blank entry at the end make
    // twelve.
    ASSERT_EQ(k.DefaultSheetTable.size(), 2u + 1u + 8u + 1u);
    using E = model::DefaultSheetEntry;
    EXPECT_EQ(k.DefaultSheetTable[0], (E{1, 1, 11, "共通", ""}));
    EXPECT_EQ(k.DefaultSheetTable[1], (E{1, 1, 12, "共通", ""}));
    // The exterior sheet at place i belongs to common item i + 3: place 0 gives item 3 with sheet
    // 21, and place 7 gives item 10 with sheet 28.
    EXPECT_EQ(k.DefaultSheetTable[2], (E{1, 3, 21, "屋根", "瓦 標準"}));
    EXPECT_EQ(k.DefaultSheetTable[9], (E{1, 10, 28, "", ""}));
    // Both names come from the record itself, not from the lookup.
    EXPECT_EQ(k.DefaultSheetTable[10], (E{2, 5, 101, "洋室", "洋室 標準"}));
    EXPECT_EQ(k.DefaultSheetTable[11], E{});

    // Without the database the names of the common items stay empty; a lookup that fails fails the read.
    Plan plain = r.Read(bytes);
    EXPECT_EQ(plain.wide.Kouhou.DefaultSheetTable[2], (E{1, 3, 21, "", ""}));
    naming.fail = true;
    Plan failed;
    EXPECT_FALSE(model::ReadPlanBytes(r.run.app, failed, bytes, r.sheet, naming));

    // Arrays shorter than the counts in front of the record cannot be converted.
    old.ItemIds = {11};
    // One item id stands against an item count of 2.
    EXPECT_FALSE(
        model::ReadPlanBytes(r.run.app, failed, OldFileWriter(15).OldGaibu(old).Bytes(), r.sheet, r.rows));
}

}  // namespace
}  // namespace plan_file_test
