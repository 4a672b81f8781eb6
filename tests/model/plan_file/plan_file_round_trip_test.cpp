#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "../element_builders.h"
#include "model/new_plan.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "model/records/bihin_table.h"
#include "model/sheet_layer_slots.h"
#include "plan_file_fixture.h"
#include "platform/atomic_file.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_services_impl.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

using model::Plan;

std::string Save(Plan& plan, model::SheetServices& sheet) {
    model::NoSheetRows rows;
    platform::Result<std::string> bytes = model::MakePlanFileBytes(plan, sheet, rows);
    EXPECT_TRUE(bytes) << (bytes ? "" : bytes.error().message);
    return bytes ? bytes.value() : std::string();
}

// With a sheet block that reads back as it was written, every block of the writer is read back
// field for field: the second save repeats the first but for the unused layer entry 15, which a
// new plan leaves at 0, and the model roof layer, which the roof rebuild fills: every read empties both.
TEST(PlanFileRoundTrip, EveryBlockReadsBackAsWritten) {
    TestRun run;
    FakeSheetServices sheet;
    Plan plan;
    BuildSamplePlan(run, plan, sheet, SheetContent::None);
    plan.elements.LayerHeads[model::LayerIndex{15}] = model::ElementLayerHead{model::kNoElement, 0};
    plan.elements.LayerHeads[model::LayerYaneModel] = model::ElementLayerHead{model::kNoElement, 0};
    const std::string first = Save(plan, sheet);

    Plan read;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanBytes(run.app, read, first, sheet, rows));
    EXPECT_EQ(Save(read, sheet), first);

    // A few values in the memory of the plan read, texts in CP932 included.
    EXPECT_EQ(read.wide.FileVersion, 28);
    EXPECT_EQ(read.wide.UpgradeFlags, 16390);
    EXPECT_EQ(read.records.RoomRecords[model::RecordIndex{0}].LabelText,
              "ＬＤＫ\x01ＭＳ Ｐゴシック,10,False,False,False,False,0");
    EXPECT_EQ(read.records.RoomRecords[model::RecordIndex{0}].Name, "ＬＤＫ");
    EXPECT_EQ(read.BukkenData.Texts[15], "予備");
    EXPECT_EQ(read.wide.Kouhou.DefaultSheetTable[0].SheetName, "洋室 標準");
    EXPECT_EQ(read.exteriorTextures.SurfaceTextures[29], "外観\\面29.bmp");
    EXPECT_EQ(read.textures.TextureEntries[1].FileName, "瓦.bmp");
    EXPECT_EQ(read.bihin.BihinTable[0].Part, "備品\\kitchen.jx3");
    EXPECT_EQ(read.hojyo.HojyoLines[1].Label, "Y1");
    EXPECT_EQ(read.textureMarks.TextureMarks[0].AxisPoints[5], 6);
    EXPECT_NE(read.textureMarks.TextureMarkBuckets, model::TextureMarkTable::EmptyBuckets());
    EXPECT_FALSE(model::IsPlanModified(read));
}

// A new plan holds every table empty: pools without records, no marks, no steps. Saved, it reads
// back as the same plan, standing sheet layers included, but for the unused layer entry 15, which a
// new plan leaves at 0 and every read empties.
TEST(PlanFileRoundTrip, ANewPlanReadsBack) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    Plan plan;
    model::ResetPlanData(run.app, plan, sheet);
    std::string first = Save(plan, sheet);
    Plan read;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanBytes(run.app, read, first, sheet, rows));
    PutInt16(first, BlockOffset(first, model::TagLayerHeads) + 4 + 4 * 15, -1);
    EXPECT_EQ(Save(read, sheet), first);
    EXPECT_EQ(read.textureMarks.TextureMarkCapacity, 0);
    EXPECT_EQ(read.records.RoomRecords.Header.FreeHead, model::kNoRecord);
    EXPECT_NE(model::FindSheetLayer(read.sheet, "敷地図"), model::kNoSheetLayer);
}

// The construction record's two counts are written in front of it as bounds, which a reader refuses
// when negative: a negative count read from the record counts as none, so the plan saves readable.
TEST(PlanFileRoundTrip, ANegativeConstructionCountReadsAsNone) {
    TestRun run;
    FakeSheetServices sheet;
    model::NoSheetRows rows;
    // From the tag: the two bounds, the name "K", the method, then the item count at 11; the empty item
    // array, eight sheet ids and a spare put the default sheet count at 33.
    for (size_t field : {size_t{11}, size_t{33}}) {
        SCOPED_TRACE(field);
        Plan plan;
        BuildSamplePlan(run, plan, sheet, SheetContent::None);
        plan.wide.Kouhou.KouhouSetName = "K";
        plan.wide.Kouhou.KouhouItemIds.clear();
        plan.wide.Kouhou.KouhouItemCount = 0;
        std::string bytes = Save(plan, sheet);
        const size_t at = BlockOffset(bytes, model::TagKouhou) + field;
        ASSERT_EQ(GetInt16(bytes, at), field == 11 ? 0 : plan.wide.Kouhou.DefaultSheetCount);
        ASSERT_EQ(GetInt16(bytes, at - (field == 11 ? 9 : 29)), GetInt16(bytes, at));  // its bound in front
        PutInt16(bytes, at, -1);
        Plan read;
        ASSERT_TRUE(model::ReadPlanBytes(run.app, read, bytes, sheet, rows));
        EXPECT_EQ(field == 11 ? read.wide.Kouhou.KouhouItemCount : read.wide.Kouhou.DefaultSheetCount, 0);
        const std::string saved = Save(read, sheet);
        Plan again;
        ASSERT_TRUE(model::ReadPlanBytes(run.app, again, saved, sheet, rows));
        EXPECT_EQ(Save(again, sheet), saved);
    }
}

// The real sheet engine repacks its layers on the first save; from the second save on the bytes
// repeat.
TEST(PlanFileRoundTrip, SecondSaveGivesTheSameBytesWithTheSheetEngine) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    const std::string first = SamplePlanBytes(run, sheet, SheetContent::Pages);
    Plan once;
    Plan twice;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanBytes(run.app, once, first, sheet, rows));
    const std::string second = Save(once, sheet);
    ASSERT_TRUE(model::ReadPlanBytes(run.app, twice, second, sheet, rows));
    EXPECT_EQ(Save(twice, sheet), second);
    EXPECT_NE(model::FindSheetLayer(twice.sheet, "平面図:ページ1"), model::kNoSheetLayer);
    EXPECT_NE(model::FindSheetLayer(twice.sheet, ":b205"), model::kNoSheetLayer);
}

// An independent reader, written from the layout of the file alone, checks the header and the
// directory, the version and the order of the blocks, decodes every record and finds in them the
// values the sample's builder sets (sample_values.json), so a field written to the wrong place or
// with the wrong width shows even when the reader makes the same mistake.
TEST(PlanFileRoundTrip, IndependentReaderAcceptsASavedFile) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    Plan plan;
    BuildSamplePlan(run, plan, sheet, SheetContent::Pages);
    const std::filesystem::path file = run.dir / "物件" / "検査.jxz";
    std::filesystem::create_directories(file.parent_path());
    model::NoSheetRows rows;
    ASSERT_TRUE(model::WritePlanFile(run.app, plan, file, sheet, rows));
    const std::string folder = std::string(KEST_SOURCE_DIR) + "/tests/model/plan_file/";
    const std::string command = "python3 '" + folder + "check_plan_file.py' '" + file.string() + "' '" +
                                folder + "sample_values.json'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string good = testing_support::ReadFile(file);

    // It refuses a file whose directory names the wrong place for a block,
    std::string bytes = good;
    const size_t directory = BlockOffset(bytes, model::TagDirectory);
    const size_t entry = directory + 4 + 4 * (model::TagKabe - 20);
    bytes[entry] = static_cast<char>(bytes[entry] + 2);
    testing_support::WriteFile(file, bytes);
    EXPECT_NE(std::system((command + " > /dev/null").c_str()), 0);

    // and one whose eaves record holds its height and its overhang the other way round.
    bytes = good;
    const size_t eaves = BlockOffset(bytes, model::TagNokiBase) + 2 + 6 + 2;
    std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(eaves),
                     bytes.begin() + static_cast<std::ptrdiff_t>(eaves + 4),
                     bytes.begin() + static_cast<std::ptrdiff_t>(eaves + 8));
    testing_support::WriteFile(file, bytes);
    EXPECT_NE(std::system((command + " > /dev/null").c_str()), 0);

    // So is one whose first sheet line holds its width and its style the other way round.
    bytes = good;
    const size_t line = BlockOffset(bytes, model::TagSheetBlock) + 2 + 10 + 12 + 16;
    std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(line),
                     bytes.begin() + static_cast<std::ptrdiff_t>(line + 2),
                     bytes.begin() + static_cast<std::ptrdiff_t>(line + 2));
    testing_support::WriteFile(file, bytes);
    EXPECT_NE(std::system((command + " > /dev/null").c_str()), 0);
}

// The sheet records the sample has none of (images, dimensions, polygon extras) decoded by the
// independent reader and found with the values set here.
TEST(PlanFileRoundTrip, IndependentReaderDecodesImagesDimensionsAndPolygonExtras) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    Plan plan;
    BuildSamplePlan(run, plan, sheet, SheetContent::Pages);
    model::SheetStore& s = plan.sheet;
    const model::SheetLayerIndex page = model::FindSheetLayer(s, "平面図:ページ1");
    model::SetCurSheetLayer(s, page);
    for (std::string_view path : {"画像\\a.bmp", ""}) {
        const int32_t image = sheet::AllocSheetImage(s);
        s.SheetImages.Records.at(static_cast<size_t>(image)) = {
            {100, 200}, 300, 200, 0, std::string(path), 0, 2, 1, 9, {0x102030, 0x405060}};
        sheet::AppendSheetOp(s, model::SheetOpImage, image);
    }
    const int32_t dim = sheet::AllocSheetSunpou(s);
    s.SheetSunpous.Records.at(static_cast<size_t>(dim)) = {
        {10, 10}, 2, {{0.0f, "1820", 1, 0}, {1820.0f, "1820", 1, 0}}, 3640, 300, 0.5f, 0, 1, 0, {5, 6}, 0};
    sheet::AppendSheetOp(s, model::SheetOpSunpou, dim);
    const int32_t polygon = sheet::SheetLayerAt(s, page).Ops.at(2).EntityIndex;
    model::SheetPolygonExtra& extra = s.SheetPolygonExtras.at(static_cast<size_t>(polygon));
    extra.Tag = 77;
    extra.EndArrow = -2;
    extra.EndArrowRatio = 400;
    extra.EndArrowExtra = {1, 2, 3};
    extra.DashStyle = 3;
    extra.StringCount = 2;
    extra.Strings = {"壁", "b"};
    model::SetCurSheetLayer(s, model::kNoSheetLayer);

    const std::filesystem::path file = run.dir / "検査.jxz";
    const std::filesystem::path values = run.dir / "values.json";
    model::NoSheetRows rows;
    ASSERT_TRUE(model::WritePlanFile(run.app, plan, file, sheet, rows));
    testing_support::WriteFile(values, R"({"37": {"layers": {"平面図:ページ1": {"Count": 9, "entries": {
        "2": {"OpCode": 5, "extra": {"Tag": 77, "EndArrow": -2, "EndArrowRatio": 400, "EndArrowExtra": [1, 2, 3],
                                     "DashStyle": 3, "StringCount": 2, "Strings": ["壁", "b"]}},
        "6": {"OpCode": 8, "entity": {"Pos": [100, 200], "Width": 300, "Height": 200, "Path": "画像\\a.bmp",
                                      "PixelWidth": 2, "PixelHeight": 1, "Reserved3": 0, "Pixels": []}},
        "7": {"OpCode": 8, "entity": {"Path": "", "Reserved3": 9, "Pixels": [1056816, 4214880]}},
        "8": {"OpCode": 9, "entity": {"Origin": [10, 10], "ItemCount": 2, "BoxWidth": 3640, "BoxHeight": 300,
                                      "Angle": 0.5, "TopTier": 1, "Anchor": [5, 6],
                                      "Items": {"1": {"Position": 1820.0, "Text": "1820"}}}}}}}}})");
    const std::string command = "python3 '" + std::string(KEST_SOURCE_DIR) +
                                "/tests/model/plan_file/check_plan_file.py' '" + file.string() + "' '" +
                                values.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// A deleted text keeps its record and sheet for undo; the file holds only texts an element uses, and
// the live tables are left as they were.
TEST(PlanFileRoundTrip, TextsNoElementUsesAreLeftOutOfTheFile) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    Plan plan;
    model::ResetPlanData(run.app, plan, sheet);
    for (int16_t code : {205, 206}) {
        const int16_t r = model::AllocBihin(plan);
        plan.bihin.BihinTable[size_t(r)].Code = code;
        plan.bihin.BihinTable[size_t(r)].Kind = model::BihinKindText;
        const model::SheetLayerIndex layer =
            model::FindOrAddSheetLayer(plan.sheet, model::BihinSheetName(code), 1.0f);
        model::SetCurSheetLayer(plan.sheet, layer);
        sheet::AddSheetText(plan.sheet, {0, 0}, {600, 300}, "text", sheet::SheetFont{}, 0, 8);
    }
    model_testing::AddElement(plan, model::LayerRoom1, model::KindBihin, {{0, 0}, {600, 0}}, 206);
    const model::BihinCatalog live = plan.bihin;
    const model::SheetLayerTable liveLayers = plan.sheet.LayerTable;

    const std::string bytes = Save(plan, sheet);
    EXPECT_EQ(plan.bihin.BihinCount, live.BihinCount);
    EXPECT_EQ(plan.bihin.BihinTable.size(), live.BihinTable.size());
    EXPECT_EQ(plan.sheet.LayerTable, liveLayers);

    Plan read;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanBytes(run.app, read, bytes, sheet, rows));
    EXPECT_EQ(model::FindBihinByCode(read, 205), -1);
    EXPECT_EQ(model::FindSheetLayer(read.sheet, ":b205"), model::kNoSheetLayer);
    EXPECT_GE(model::FindBihinByCode(read, 206), 0);
    EXPECT_GE(model::FindSheetLayer(read.sheet, ":b206").value(), 0);
}

}  // namespace
}  // namespace plan_file_test
