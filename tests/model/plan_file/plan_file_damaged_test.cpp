// A damaged plan file opens with what lay before the damage, whole blocks only, says what was left
// out and counts as modified only as the whole file would. Records whose elements lay behind the
// damage are not kept. The blocks of each such plan are compared, as the writer writes them, with
// those of the whole file and of an empty plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/plan_file/block_names.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/plan_file/plan_file_layout.h"
#include "model/records/kind_table.h"
#include "model/textures/texture_marks.h"
#include "plan_file_fixture.h"
#include "platform/atomic_file.h"
#include "sheet/engine/sheet_services_impl.h"

namespace plan_file_test {
namespace {

using model::Plan;

// The blocks the writer records, in file order, with the checkpoint tags it puts in front of some.
struct WrittenBlock {
    int16_t tag;
    int checkpointsBefore;
};
constexpr WrittenBlock kWrittenBlocks[] = {
    {model::TagHeader, 0},       {model::TagBukkenBase, 0},   {model::TagRooms, 0},
    {model::TagYaneFaces, 0},    {model::TagKeraba, 0},       {model::TagDouma, 0},
    {model::TagEntotu, 0},       {model::TagRoofWindows, 0},  {model::TagGrids, 0},
    {model::TagElements, 0},     {model::TagSheetData, 0},    {model::TagVersion, 0},
    {model::TagDirectory, 0},    {model::TagHoui, 0},         {model::TagKabe, 0},
    {model::TagKaidan, 0},       {model::TagBukken, 0},       {model::TagExteriorTextures, 0},
    {model::TagTategu, 0},       {model::TagUpgradeFlags, 0}, {model::TagBihin, 0},
    {model::TagNokiBase, 0},     {model::TagGaikouParts, 0},  {model::TagLayerHeads, 0},
    {model::TagTextures, 0},     {model::TagMensekiTexts, 0}, {model::TagBihinKinds, 0},
    {model::TagTateguKey, 0},    {model::TagKouhou, 0},       {model::TagHojyoLines, 0},
    {model::TagSpareText, 0},    {model::TagGaikouAreas, 0},  {model::TagSheetBlock, 2},
    {model::TagBihinBlock, 1},   {model::TagLines, 0},        {model::TagSunpou, 0},
    {model::TagTextureMarks, 1}, {model::TagKaidanSteps, 3},
};
constexpr size_t kEndTagBytes = 2;

// Where each block of written bytes lies: from its tag to the end of its payload.
struct Extent {
    size_t start;
    size_t end;
};

std::map<int16_t, Extent> BlockExtents(std::string_view bytes) {
    std::map<int16_t, Extent> extents;
    const size_t n = std::size(kWrittenBlocks);
    for (size_t i = 0; i < n; ++i) {
        const size_t end = i + 1 < n ? BlockOffset(bytes, kWrittenBlocks[i + 1].tag) -
                                           2 * static_cast<size_t>(kWrittenBlocks[i + 1].checkpointsBefore)
                                     : bytes.size() - kEndTagBytes;
        extents[kWrittenBlocks[i].tag] = {BlockOffset(bytes, kWrittenBlocks[i].tag), end};
    }
    return extents;
}

std::map<int16_t, std::string> BlockBytes(std::string_view bytes) {
    std::map<int16_t, std::string> blocks;
    for (const auto& [tag, e] : BlockExtents(bytes))
        blocks[tag] = std::string(bytes.substr(e.start, e.end - e.start));
    return blocks;
}

// Blocks that differ between any two saves (positions, the version and upgrade word the writer sets,
// the rows no store keeps here), and the step table made anew from the stairs when its block is missing.
bool Compared(int16_t tag) {
    return tag != model::TagHeader && tag != model::TagDirectory && tag != model::TagVersion &&
           tag != model::TagUpgradeFlags && tag != model::TagSheetData && tag != model::TagKaidanSteps;
}

// Pairs of blocks that both carry one table (the property record; the fixture kinds): when one of them
// was read and the other not, what the writer puts in either mixes the two.
constexpr std::pair<int16_t, int16_t> kSharedTables[] = {{model::TagBukkenBase, model::TagBukken},
                                                         {model::TagBihinKinds, model::TagBihinBlock}};

std::string Name(int16_t tag) {
    return "「" + std::string(model::BlockDisplayName(tag)) + "」以降";
}

struct DamagedReading {
    TestRun run;
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    std::filesystem::path samplePath =
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    std::string sample = platform::ReadWholeFile(samplePath).value();
    std::map<int16_t, Extent> extents = BlockExtents(sample);
    std::map<int16_t, std::string> whole = SavedBlocks(sample);
    // A file of the header alone: the plan reading makes of no blocks.
    std::map<int16_t, std::string> empty = SavedBlocks(std::string(2 + sizeof(model::PlanFileHeader), '\0'));

    std::map<int16_t, std::string> SavedBlocks(std::string_view bytes) {
        Plan plan;
        EXPECT_TRUE(model::ReadPlanBytes(run.app, plan, bytes, sheet, rows));
        return Saved(plan);
    }
    std::map<int16_t, std::string> Saved(Plan& plan) {
        platform::Result<std::string> saved = model::MakePlanFileBytes(plan, sheet, rows);
        EXPECT_TRUE(saved);
        return saved ? BlockBytes(saved.value()) : std::map<int16_t, std::string>{};
    }
};

// The sample property cut inside every block (just after the tag, half-way, one byte short) and
// just before its end tag with a stray byte, and whole with a stray byte behind the end: each opens,
// names what it left out, holds every block that lay whole before the damage as the whole file has
// it and every other as an empty plan has it, and is not modified. Kind records count as whole only
// with the element table and the layer heads that place their elements: without them no element
// names a record, and none is kept.
TEST(PlanFileDamaged, ACutSampleHoldsExactlyTheWholeBlocksBeforeTheCut) {
    DamagedReading r;
    struct Case {
        size_t cut;
        std::string tail;
        std::string leftOut;
        size_t wholeUpTo;  // blocks that end here or before are whole
    };
    std::vector<Case> cases;
    for (const auto& [tag, e] : r.extents) {
        for (size_t cut : {e.start + 2, (e.start + e.end) / 2, e.end - 1})
            if (cut > e.start + 1 && cut < e.end) cases.push_back({cut, "", Name(tag), e.start});
    }
    const size_t endTag = r.sample.size() - kEndTagBytes;
    cases.push_back({endTag, "\x01", "ファイル末尾の余分なデータ", endTag});
    cases.push_back({r.sample.size(), "\x01", "ファイル末尾の余分なデータ", r.sample.size()});
    ASSERT_GT(cases.size(), 100u);

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cut at " << c.cut << ", " << c.leftOut);
        Plan plan;
        const platform::Result<model::PlanFileRead> read =
            model::ReadPlanBytes(r.run.app, plan, r.sample.substr(0, c.cut) + c.tail, r.sheet, r.rows);
        ASSERT_TRUE(read) << read.error().message;
        ASSERT_TRUE(read.value().damage);
        // Elements whose records lay behind the cut leave the plan, and the notice names that too.
        const std::vector<model::DamageNote>& notes = read.value().damage->notes;
        size_t named = 0;
        for (const model::DamageNote& note : notes) {
            if (note.leftOut == c.leftOut)
                ++named;
            else
                EXPECT_EQ(note.leftOut, "「図形」の一部");
        }
        EXPECT_EQ(named, 1u);
        const bool repaired = notes.size() > 1;
        // The cut alone leaves the plan as read; a repair of its links changes it.
        EXPECT_EQ(model::IsPlanModified(plan), repaired);
        const std::map<int16_t, std::string> saved = r.Saved(plan);
        const bool placed = r.extents.at(model::TagLayerHeads).end <= c.wholeUpTo;
        auto whole = [&](int16_t tag) {
            if (model::KindRowOfTag(tag) && !placed) return false;
            return r.extents.at(tag).end <= c.wholeUpTo;
        };
        for (const auto& [tag, e] : r.extents) {
            if (!Compared(tag)) continue;
            if (repaired && (tag == model::TagElements || tag == model::TagLayerHeads)) continue;
            if (std::any_of(std::begin(kSharedTables), std::end(kSharedTables), [&](const auto& pair) {
                    return (pair.first == tag || pair.second == tag) &&
                           whole(pair.first) != whole(pair.second);
                }))
                continue;
            const bool kept = whole(tag);
            EXPECT_EQ(saved.at(tag), kept ? r.whole.at(tag) : r.empty.at(tag))
                << "block " << tag << (kept ? " as the whole file has it" : " as an empty plan has it");
        }
    }
}

// A sheet block that cannot be read in the middle of the file: the plan has every other block, its
// elements among them, and no sheets, and the message says the sheets were left out.
TEST(PlanFileDamaged, ADamagedSheetBlockInTheMiddleLeavesOutTheSheetsOnly) {
    DamagedReading r;
    std::string bytes = r.sample;
    bytes[r.extents.at(model::TagSheetBlock).start + 2] = 'X';
    const std::filesystem::path file = r.run.dir / "壊れた用紙.jxz";
    testing_support::WriteFile(file, bytes);
    Plan plan;
    const platform::Result<model::PlanFileRead> read =
        model::ReadPlanFile(r.run.app, plan, file, r.sheet, r.rows);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read.value().damage);
    ASSERT_EQ(r.run.prompt.shown.size(), 1u);
    EXPECT_EQ(r.run.prompt.shown[0].text,
              "図面ファイルが壊れています。\r\n「用紙」を読み込めませんでした。\r\n"
              "誤って上書きしてしまわないために、新規ファイルとして扱います。");
    EXPECT_EQ(r.run.prompt.shown[0].icon, platform::PromptIcon::Warning);
    EXPECT_NE(r.run.prompt.shown[0].detail.find("sheet block"), std::string::npos);
    EXPECT_FALSE(model::IsPlanModified(plan));
    EXPECT_NE(plan.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);

    const std::map<int16_t, std::string> saved = r.Saved(plan);
    for (const auto& [tag, e] : r.extents) {
        if (!Compared(tag)) continue;
        EXPECT_EQ(saved.at(tag), tag == model::TagSheetBlock ? r.empty.at(tag) : r.whole.at(tag)) << tag;
    }
}

// A room that lost its record leaves the plan at reading, and its textures with it: a new element that
// takes the freed slot starts without them. The textures of the others stay.
TEST(PlanFileDamaged, AnElementLeftOutTakesItsTexturesAlong) {
    DamagedReading r;
    Plan plan;
    ASSERT_TRUE(model::ReadPlanBytes(r.run.app, plan, r.sample, r.sheet, r.rows));
    std::vector<model::ElementIndex> rooms;
    for (model::ElementIndex e : model::LayerElements(plan, model::LayerRoom1))
        if (plan.elements.At(e).Kind() == model::KindRoom) rooms.push_back(e);
    ASSERT_GE(rooms.size(), 2u);
    const model::ElementIndex room = rooms[0];
    const model::ElementIndex kept = rooms[1];
    const auto addMark = [&](model::ElementIndex source, int16_t serial) {
        const int16_t i = model::AllocTextureMark(plan);
        model::TextureMark& m = plan.textureMarks.TextureMarks[static_cast<size_t>(i)];
        m.InUse = -1;
        m.PartSource = source.value();
        m.PartKind = 1;
        m.PartSerial = serial;
        model::LinkTextureMark(plan, i);
    };
    addMark(room, 0);
    addMark(kept, 0);
    addMark(room, 1);
    plan.elements.At(room).KindIndex = model::kNoRecord;
    const platform::Result<std::string> damaged = model::MakePlanFileBytes(plan, r.sheet, r.rows);
    ASSERT_TRUE(damaged);

    Plan read;
    const platform::Result<model::PlanFileRead> result =
        model::ReadPlanBytes(r.run.app, read, damaged.value(), r.sheet, r.rows);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result.value().damage);
    EXPECT_EQ(model::FindTextureMark(read, room.value(), 1, 0), -1);
    EXPECT_EQ(model::FindTextureMark(read, room.value(), 1, 1), -1);
    EXPECT_NE(model::FindTextureMark(read, kept.value(), 1, 0), -1);
}

}  // namespace
}  // namespace plan_file_test
