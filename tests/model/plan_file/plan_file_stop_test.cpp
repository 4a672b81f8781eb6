#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/new_plan.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "model/plan_file/plan_file_layout.h"
#include "plan_file_fixture.h"
#include "platform/capped_file.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

using model::Plan;

struct Reading {
    TestRun run;
    FakeSheetServices sheet;
    model::NoSheetRows rows;
    std::string sample = SamplePlanBytes(run, sheet, SheetContent::None);

    bool Read(Plan& plan, std::string_view bytes) {
        return static_cast<bool>(model::ReadPlanBytes(run.app, plan, bytes, sheet, rows));
    }
    std::string Upto(int16_t tag) const { return sample.substr(0, BlockOffset(sample, tag)); }
    // The plan is a new one: nothing of the plan that was open, nothing of the refused file.
    void ExpectEmpty(const Plan& plan) {
        Plan fresh;
        model::ResetPlanData(run.app, fresh, sheet);
        EXPECT_EQ(plan.BukkenData, model::BukkenRecord{});
        EXPECT_EQ(plan.elements.ElementCapacity, fresh.elements.ElementCapacity);
        EXPECT_EQ(plan.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
        EXPECT_EQ(plan.records.RoomRecords.Header.Capacity, fresh.records.RoomRecords.Header.Capacity);
        EXPECT_FALSE(model::IsPlanModified(plan));
    }
};

std::string Tag(int16_t tag) {
    std::string b(2, '\0');
    PutInt16(b, 0, tag);
    return b;
}

// A file of one block, the header, all zeros.
std::string HeaderOnly() {
    return Tag(model::TagHeader) + std::string(sizeof(model::PlanFileHeader), '\0');
}

// A tag without meaning, the end tag, or the end of the file after any whole block ends reading
// normally with every block before it kept.
TEST(PlanFileStops, AtATagWithoutMeaningTheEndTagOrTheEndOfTheFile) {
    Reading r;
    const std::vector<std::string> tails = {"", Tag(12) + "junk", Tag(-9), Tag(68), Tag(-10) + "x"};
    for (const std::string& tail : tails) {
        SCOPED_TRACE(testing::PrintToString(tail));
        Plan plan;
        ASSERT_TRUE(r.Read(plan, r.Upto(model::TagHoui) + tail));
        EXPECT_EQ(plan.wide.FileVersion, 28);
        EXPECT_EQ(plan.records.RoomRecords.Header.Capacity, 20);  // the sample's 14 rooms
        EXPECT_EQ(plan.records.KabeRecords.Header.Capacity, 0);   // behind the stop
        EXPECT_FALSE(model::IsPlanModified(plan));
    }
}

// A checkpoint above the file's version ends reading; the blocks in front of it are read.
TEST(PlanFileStops, AtACheckpointAboveTheFilesVersion) {
    struct Case {
        int16_t version;
        bool fixtures, lines, marks, steps;
    };
    const std::vector<Case> cases = {{21, false, false, false, false},
                                     {22, true, true, false, false},
                                     {26, true, true, true, false},
                                     {28, true, true, true, true}};
    Reading r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::string bytes = r.sample;
        PutInt16(bytes, BlockOffset(bytes, model::TagVersion) + 2, c.version);
        Plan plan;
        ASSERT_TRUE(r.Read(plan, bytes));
        EXPECT_EQ(plan.wide.FileVersion, c.version);
        EXPECT_EQ(plan.records.GaikouAreaRecords.Header.Count, 1);  // in front of every checkpoint
        // The sample's kitchen, from block 52 or, below version 22, kept under its code by the conversion
        // (the legacy table names no code); its text record no element uses stays out of the file.
        ASSERT_EQ(plan.bihin.BihinCount, 1);
        EXPECT_EQ(plan.bihin.BihinTable[0].Name == "不明", !c.fixtures);
        EXPECT_EQ(plan.records.LineRecords.Header.Count, c.lines ? 1 : 0);
        EXPECT_EQ(plan.textureMarks.TextureMarkCount, c.marks ? 1 : 0);
        // Without block 67 the step table is made anew, one one-entry record per stairs record.
        EXPECT_EQ(plan.stairsSteps.KaidanStepRecords[0].StepPairs.size(), c.steps ? 9u : 1u);
    }
}

// Files older than the checkpoints end at a block they already read; later files read it again.
TEST(PlanFileStops, OldFilesAtARepeatedBlock) {
    Reading r;
    model::RecordPool<model::RoomRecord> empty;
    empty.Header = model::PoolHeader{0, 0, model::kNoRecord};
    model::RecordPool<model::RoomRecord> ten;
    ten.Header = model::PoolHeader{1, 10, model::kNoRecord};
    ten.Records.resize(11);
    ten.Records[0].LabelText = "居間";
    for (int16_t version : {12, 18}) {
        SCOPED_TRACE(version);
        platform::ByteWriter out;
        out.WriteInt16(model::TagVersion);
        out.WriteInt16(version);
        out.WriteInt16(model::TagRooms);
        model::WritePoolBlock(out, empty);
        out.WriteInt16(model::TagRooms);
        model::WritePoolBlock(out, ten);
        Plan plan;
        ASSERT_TRUE(r.Read(plan, out.Bytes()));
        EXPECT_EQ(plan.records.RoomRecords.Header.Capacity, version < 18 ? 0 : 10);
    }
}

// Nothing of the plan that was open carries over into a file that lacks its blocks.
TEST(PlanFileStops, AFileOfOneBlockReadsAsAnEmptyPlanFromTheDefaults) {
    Reading r;
    Plan plan;
    ASSERT_TRUE(r.Read(plan, r.sample));
    ASSERT_TRUE(r.Read(plan, HeaderOnly()));
    EXPECT_EQ(plan.wide.FileVersion, 1);
    EXPECT_EQ(plan.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
    EXPECT_EQ(plan.BukkenData, model::BukkenRecord{});
    EXPECT_EQ(plan.wide.Kouhou, model::KouhouRecord{});
    EXPECT_EQ(plan.wide.SpareText, std::string(80, '\0'));
    EXPECT_EQ(plan.exteriorTextures.SurfaceTextures[0], (r.run.app.dataFolder / "dummy.bmp").string());
    EXPECT_EQ(plan.textures.TextureCount, 0);
    EXPECT_EQ(plan.grid.GridTypeCount[0], 2);  // the grid table is the run's, not the plan's
}

// A file damaged beyond reading fails and leaves the plan empty, as a new one: the file was to take the
// open plan's place.
TEST(PlanFileStops, ADamagedFileFailsAndLeavesAnEmptyPlan) {
    Reading r;
    std::vector<std::pair<std::string, std::string>> cases;
    std::string negative = r.sample;
    PutInt16(negative, BlockOffset(negative, model::TagKabe) + 4, -3);
    cases.emplace_back("a negative capacity", negative);
    std::string backwards = r.sample;
    PutInt16(backwards, BlockOffset(backwards, model::TagHoui), 41);
    const size_t entry23 = BlockOffset(backwards, model::TagDirectory) + 4 + 4 * 23;
    for (size_t i = 0; i < 4; ++i) backwards[entry23 + i] = i == 0 ? '\x01' : '\0';
    cases.emplace_back("a jump back to the start", backwards);

    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Plan plan;
        plan.BukkenData.Texts[0] = "開いていた図面";
        plan.elements.ElementCapacity = 1100;
        EXPECT_FALSE(r.Read(plan, bytes));
        r.ExpectEmpty(plan);
    }

    const std::filesystem::path file = r.run.dir / "negative.jxz";
    testing_support::WriteFile(file, cases[0].second);
    Plan plan;
    EXPECT_FALSE(model::ReadPlanFile(r.run.app, plan, file, r.sheet, r.rows));
    ASSERT_EQ(r.run.prompt.shown.size(), 1u);
    EXPECT_EQ(r.run.prompt.shown[0].text, "読み込みに失敗しました");
    EXPECT_EQ(r.run.prompt.shown[0].icon, platform::PromptIcon::Error);
}

// Bytes that hold no block of a plan file are no plan: an empty file, a stray byte, any text, a lone
// end tag or a tag without meaning first. They are refused, the plan is left empty, and the user hears
// that the file is damaged; a save can then not go over the file unasked.
TEST(PlanFileStops, BytesWithNoBlockAreRefusedAndThePlanIsEmptied) {
    Reading r;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"one byte", "x"},
        {"text", "間取りのメモ\n居間 12帖\n"},
        {"ascii text", "hello, plan\r\n"},
        {"end tag alone", Tag(model::TagEnd)},
        {"a tag without meaning", Tag(12) + HeaderOnly()},
        {"a checkpoint first", Tag(model::TagCheck18) + HeaderOnly()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Plan plan;
        ASSERT_TRUE(r.Read(plan, r.sample));
        const platform::Result<model::PlanFileRead> read =
            model::ReadPlanBytes(r.run.app, plan, bytes, r.sheet, r.rows);
        ASSERT_FALSE(read);
        EXPECT_TRUE(model::HoldsNoPlan(read.error()));
        EXPECT_EQ(read.error().kind, platform::ErrorKind::Damaged);
        r.ExpectEmpty(plan);
    }
    // A file cut inside its first block is a damaged plan, not bytes without one.
    Plan plan;
    const platform::Result<model::PlanFileRead> cut =
        model::ReadPlanBytes(r.run.app, plan, HeaderOnly().substr(0, 6), r.sheet, r.rows);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut.value().damage);

    for (const std::string text : {"", "メモ\n"}) {
        const std::filesystem::path file = r.run.dir / "メモ.jxz";
        testing_support::WriteFile(file, text);
        r.run.prompt.shown.clear();
        ASSERT_TRUE(r.Read(plan, r.sample));
        const platform::Result<model::PlanFileRead> read =
            model::ReadPlanFile(r.run.app, plan, file, r.sheet, r.rows);
        ASSERT_FALSE(read);
        r.ExpectEmpty(plan);
        ASSERT_EQ(r.run.prompt.shown.size(), 1u);
        EXPECT_EQ(r.run.prompt.shown[0].text,
                  "図面ファイルが壊れています。\r\n「ファイルの見出し」以降を読み込めませんでした。\r\n"
                  "誤って上書きしてしまわないために、新規ファイルとして扱います。");
        EXPECT_NE(r.run.prompt.shown[0].detail.find(file.string()), std::string::npos);
    }
}

// A file that cannot be opened leaves the plan as it was.
TEST(PlanFileStops, AFileThatCannotBeOpenedIsNamedUnlessSilent) {
    Reading r;
    const std::filesystem::path missing = r.run.dir / "無い.jxz";
    Plan plan;
    ASSERT_TRUE(r.Read(plan, r.sample));
    EXPECT_FALSE(model::ReadPlanFile(r.run.app, plan, missing, r.sheet, r.rows, model::ErrorDisplay::Silent));
    EXPECT_TRUE(r.run.prompt.shown.empty());
    EXPECT_FALSE(model::ReadPlanFile(r.run.app, plan, r.run.dir.path(), r.sheet, r.rows));
    EXPECT_FALSE(model::ReadPlanFile(r.run.app, plan, missing, r.sheet, r.rows));
    ASSERT_EQ(r.run.prompt.shown.size(), 2u);
    EXPECT_EQ(r.run.prompt.shown[1].text, "「" + missing.string() + "」を開くことができません");
    EXPECT_EQ(plan.records.RoomRecords.Header.Capacity, 20);  // the sample's 14 rooms
}

// A file larger than a plan file may be is refused before it is read, and the user is told why.
TEST(PlanFileStops, AFileLargerThanThePlanCapIsRefusedUnread) {
    Reading r;
    const std::filesystem::path file = r.run.dir / "大きい.jxz";
    testing_support::WriteFile(file, r.sample);
    std::filesystem::resize_file(file, platform::kPlanFileCap.bytes + 1);  // sparse: no disk is used
    Plan plan;
    ASSERT_TRUE(r.Read(plan, r.sample));
    const platform::Result<model::PlanFileRead> read =
        model::ReadPlanFile(r.run.app, plan, file, r.sheet, r.rows);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, platform::ErrorKind::Limit);
    EXPECT_EQ(plan.records.RoomRecords.Header.Capacity, 20);
    ASSERT_EQ(r.run.prompt.shown.size(), 1u);
    EXPECT_EQ(r.run.prompt.shown[0].text,
              "「" + file.string() + "」は図面ファイルとしては大きすぎるため、開くことができません。");
    EXPECT_NE(
        r.run.prompt.shown[0].detail.find("268435457 bytes, more than the plan file cap of 268435456 bytes"),
        std::string::npos);
}

// A damaged sheet block leaves the plan without sheets and reading goes on at the next block the
// directory records; without one reading ends there.
TEST(PlanFileStops, ADamagedSheetBlockIsPassedByTheDirectory) {
    Reading r;
    std::string bytes = r.sample;
    bytes[BlockOffset(bytes, model::TagSheetBlock) + 2] = 'X';
    Plan plan;
    const int resetsBefore = r.sheet.resets;
    ASSERT_TRUE(r.Read(plan, bytes));
    EXPECT_EQ(r.sheet.resets, resetsBefore + 2);  // the new plan, then the damage
    EXPECT_EQ(plan.bihin.BihinCount, 1);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Count, 1);

    const size_t directory = BlockOffset(bytes, model::TagDirectory) + 4;
    for (int16_t tag : {model::TagBihinBlock, model::TagLines, model::TagSunpou, model::TagTextureMarks})
        for (size_t i = 0; i < 4; ++i) bytes[directory + 4 * static_cast<size_t>(tag - 20) + i] = '\0';
    Plan other;
    platform::Result<model::PlanFileRead> read =
        model::ReadPlanBytes(r.run.app, other, bytes, r.sheet, r.rows);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read.value().damage);
    // The lines and dimensions whose records were not read leave the plan, named after the sheets.
    ASSERT_EQ(read.value().damage->notes.size(), 2u);
    EXPECT_EQ(read.value().damage->notes[0].leftOut, "「用紙」以降");
    EXPECT_EQ(read.value().damage->notes[1].leftOut, "「図形」の一部");
    EXPECT_EQ(other.bihin.BihinCount, 0);
    EXPECT_EQ(other.records.GaikouAreaRecords.Header.Count, 1);
    EXPECT_TRUE(model::IsPlanModified(other));  // elements were left out: the plan is not its file
}

// Tags that older writers used to pass over other blocks.
TEST(PlanFileStops, JumpsAndSkipsOfOlderFilesGoForward) {
    Reading r;
    std::string bytes = r.sample;
    PutInt16(bytes, BlockOffset(bytes, model::TagHoui), 41);  // jump to block 43
    Plan plan;
    ASSERT_TRUE(r.Read(plan, bytes));
    EXPECT_EQ(plan.records.KabeRecords.Header.Capacity, 0);
    EXPECT_EQ(plan.records.GaikouAreaRecords.Header.Count, 1);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Count, 1);

    bytes = r.Upto(model::TagHoui) + Tag(55) + Tag(44) + std::string(6, '\0') + Tag(-9);
    ASSERT_TRUE(r.Read(plan, bytes));
}

}  // namespace
}  // namespace plan_file_test
