// Every field of every record of the sheet block holds a value its neighbours of the same width do not,
// and the independent checker reads them back by its own layouts: two fields of one description
// written in each other's place, or a field of another width, fail it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "model/plan_file/plan_file.h"
#include "model/sheet_layer_slots.h"
#include "plan_file_fixture.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_services_impl.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

// An entry does not hold its record but the index of that record in the table of its kind, so the
// caller has to look it up in the table that matches the entry's kind.
size_t EntityOf(const model::SheetStore& s, model::SheetEntryIndex entry) {
    return static_cast<size_t>(sheet::SheetEntryAt(s, entry).EntityIndex);
}

// One record of each kind on a layer of its own, the sample's plan book and its page.
void PutEveryRecordKind(model::SheetStore& s) {
    const model::SheetLayerIndex layer = model::NewSheetLayer(s, "検査");
    model::SheetLayer& l = sheet::SheetLayerAt(s, layer);
    // The two flags together make the 9 expected for this layer.
    l.Flags = model::kSheetLayerVisible | model::kSheetLayerNeverDimmed;
    l.LoadMark = 17;
    // The Add and Append calls below put their entries on the current layer, so the new layer must
    // be made current first. Their order gives the entries the keys 0 to 5 in the expected values.
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(s, layer);

    // After the two points come the width, the colour and Sensyu: 105, 107 and 106 are expected
    // back under Width, Color and Sensyu.
    const model::SheetEntryIndex line = sheet::AddSheetLine(s, {101, 102}, {103, 104}, 105, 107, 106);
    model::SheetOp& op = sheet::SheetEntryAt(s, line);
    op.OpFlags = model::kSheetOpLocked;
    op.AttrCode = 1234;

    // The font's name goes into the block's font list and the text record refers to it by
    // FontIndex 0; the size 12.5 stays in the record.
    const model::SheetEntryIndex text =
        sheet::AddSheetText(s, {201, 202}, {203, 204}, "t", {"ＭＳ ゴシック", 12.5}, 205, 0);
    model::SheetText& t = s.SheetTexts.Records.at(EntityOf(s, text));
    // The fractions used here (7.25, 5.5, 0.25, 0.75, 1.5, 12.5) are sums of powers of two, so a
    // float holds them exactly and they equal the decimals in the JSON.
    t.Reserved = 7.25f;
    t.Bold = 211;
    t.Italic = 212;
    t.Strikethrough = 213;
    t.Underline = 214;
    t.Align = 215;

    const std::array<model::Point, 3> tri{{{405, 406}, {407, 408}, {405, 500}}};
    // 401 is expected back as LineColor, 402 as FillColor and 403 as Width.
    const model::SheetEntryIndex poly =
        sheet::AddSheetPolygon(s, tri, 3, 401, 402, 403, model::kSheetPolyClosed);
    // The extras run parallel to the polygon records: the same entity index finds both.
    model::SheetPolygonExtra& x = s.SheetPolygonExtras.at(EntityOf(s, poly));
    x.Tag = 501;
    x.Spare1 = 521;
    // One flag more than the polygon has points; the fourth stays 0.
    x.VertexFlags = {531, 532, 533, 0};
    x.StartArrow = 503;
    x.StartArrowRatio = 504;
    x.StartArrowExtra = {505, 506, 507};
    x.EndArrow = 508;
    x.EndArrowRatio = 509;
    x.EndArrowExtra = {510, 511, 512};
    x.Spare2 = 522;
    x.DashStyle = 523;
    x.Spare3 = 524;
    x.Spare4 = 513;
    x.Spare5 = 514;
    x.Spare6 = 515;
    x.Spare7 = 525;
    // The count is a field of its own and does not follow from the list, so it is set to the size
    // of the list given next.
    x.StringCount = 2;
    x.Strings = {"壁", "b"};

    sheet::AddSheetArea(s, {301, 302}, {303, 304});

    const int32_t image = sheet::AllocSheetImage(s);
    // A picture 2 pixels wide and 1 high has the two pixels given last; 0x102030 and 0x405060 are
    // 1056816 and 4214880 in the expected values.
    s.SheetImages.Records.at(static_cast<size_t>(image)) = {{601, 602}, 603, 604, 5.5f, "",
                                                            605,        2,   1,   9,    {0x102030, 0x405060}};
    // Allocating only makes the record; this call puts it on the current layer as entry 4.
    sheet::AppendSheetOp(s, model::SheetOpImage, image);

    const int32_t dim = sheet::AllocSheetSunpou(s);
    // The item's 710 is 2 * 256 + 198 and its 711 is 2 * 256 + 199, which gives the raw bytes 198,
    // 2, 199, 2, low byte first.
    s.SheetSunpous.Records.at(static_cast<size_t>(dim)) = {
        {701, 702}, 1, {{1.5f, "x", 710, 711}}, 703, 704, 0.25f, 705, 706, 0.75f, {707, 708}, 709};
    sheet::AppendSheetOp(s, model::SheetOpSunpou, dim);
    model::SetCurSheetLayer(s, previous);

    // The book comes from the sample plan, which must therefore be built with its pages before
    // this function runs.
    model::SheetBook& book = sheet::SheetBookAt(s, sheet::FindSheetBook(s, "平面図"));
    book.Slot = 41;
    book.Mode = sheet::kSheetModeLayout;
    model::SheetPage& page = book.PageAt(model::SheetPageIndex{0});
    page.Mode = 7;
    page.Spare1 = {21, 22};
    page.Spare2 = 23;
}

// The values as the checker decodes them; a dimension item's tier and spare are its four raw bytes.
constexpr std::string_view kEveryRecordValues = R"({"37": {
  "fonts": ["ＭＳ ゴシック"],
  "books": {"平面図": {"PageCount": 1, "PaperSetup": "0091", "Slot": 41, "Mode": 3,
                       "Pages": {"0": {"LayerName": "平面図:ページ1", "Mode": 7, "Spare1": [21, 22], "Spare2": 23}}}},
  "layers": {"検査": {"Flags": 9, "Scale": 1.0, "Count": 6, "LoadMark": 17, "UseCount": 1, "entries": {
    "0": {"OpCode": 1, "OpFlags": 32, "AttrCode": 1234,
          "entity": {"P1": [101, 102], "P2": [103, 104], "Width": 105, "Sensyu": 106, "Color": 107}},
    "1": {"OpCode": 2, "OpFlags": 0, "AttrCode": 0,
          "entity": {"P1": [201, 202], "P2": [203, 204], "Text": "t", "FontIndex": 0, "FontSize": 12.5,
                     "Color": 205, "Reserved": 7.25, "Bold": 211, "Italic": 212, "Strikethrough": 213,
                     "Underline": 214, "Align": 215}},
    "2": {"OpCode": 5,
          "entity": {"PointCount": 3, "Points": {"0": [405, 406], "1": [407, 408], "2": [405, 500]}, "Width": 403,
                     "LineColor": 401, "FillColor": 402, "PolyFlags": 1},
          "extra": {"Tag": 501, "Spare1": 521, "VertexFlags": [531, 532, 533, 0], "StartArrow": 503,
                    "StartArrowRatio": 504, "StartArrowExtra": [505, 506, 507], "EndArrow": 508,
                    "EndArrowRatio": 509, "EndArrowExtra": [510, 511, 512], "Spare2": 522, "DashStyle": 523,
                    "Spare3": 524, "Spare4": 513, "Spare5": 514, "Spare6": 515, "Spare7": 525,
                    "StringCount": 2, "Strings": ["壁", "b"]}},
    "3": {"OpCode": 7, "entity": {"X1": 301, "Y1": 302, "X2": 303, "Y2": 304}},
    "4": {"OpCode": 8, "entity": {"Pos": [601, 602], "Width": 603, "Height": 604, "Reserved": 5.5, "Path": "",
                                  "Reserved2": 605, "PixelWidth": 2, "PixelHeight": 1, "Reserved3": 9,
                                  "Pixels": [1056816, 4214880]}},
    "5": {"OpCode": 9, "entity": {"Origin": [701, 702], "ItemCount": 1, "BoxWidth": 703, "BoxHeight": 704,
                                  "Angle": 0.25, "Spare1": 705, "TopTier": 706, "Scale": 0.75,
                                  "Anchor": [707, 708], "Spare2": 709,
                                  "Items": {"0": {"Position": 1.5, "Text": "x", "Bytes": [198, 2, 199, 2]}}}}
  }}}}})";

// The path is: build the sample, add the records, save the plan, write the expected values beside
// it and let the Python checker compare the two files.
TEST(SheetBlockFields, EveryFieldOfEveryRecordIsWhereTheCheckerReadsIt) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    model::Plan plan;
    BuildSamplePlan(run, plan, sheet, SheetContent::Pages);
    PutEveryRecordKind(plan.sheet);

    const std::filesystem::path file = run.dir / "検査.jxz";
    const std::filesystem::path values = run.dir / "values.json";
    model::NoSheetRows rows;
    // A failed save ends the test here, as the checker would have no plan file to read.
    ASSERT_TRUE(model::WritePlanFile(run.app, plan, file, sheet, rows));
    testing_support::WriteFile(values, std::string(kEveryRecordValues));
    // The paths stand in single quotes so that the shell takes each as one argument even if it
    // holds spaces.
    const std::string command = "python3 '" + std::string(KEST_SOURCE_DIR) +
                                "/tests/model/plan_file/check_plan_file.py' '" + file.string() + "' '" +
                                values.string() + "'";
    // The status is 0 only if the shell found python3 and the script ended without an error, so a
    // missing interpreter fails the test as well; the command is printed so that it can be run by
    // hand.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace plan_file_test
