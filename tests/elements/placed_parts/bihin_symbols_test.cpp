/*
 * Checks how the drawing sheets behind catalogue fixtures and exterior parts are made, shared and
 * measured, and how the bounds of 3D part files are read. A fixture's lines come from its symbol
 * file; without one named they come from the top outline of its 3D part, and with neither usable
 * they form a small square. The sheet goes into the plan and its extent into the catalogue record.
 * An exterior part finds its sheet through its model's file name. Tests write the files they need
 * into the data folder before the first lookup, since some results are remembered.
 */
#include "elements/placed_parts/bihin_symbols.h"

#include <gtest/gtest.h>

#include "elements/placed_parts/bihin_catalog.h"
#include "fixtures_test_env.h"
#include "model/element_store.h"
#include "model/recording_sheet_rows.h"
#include "model/records/kind_records.h"
#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_text_file.h"

namespace {

using fixtures_testing::FixtureRun;

// A symbol file of one line at the drawing scale.
void WriteLineSymbol(const FixtureRun& r, const std::string& name, float scale, model::Point from,
                     model::Point to, int16_t basePoint, int16_t kabeFlag) {
    model::SheetStore store;
    const model::SheetLayerIndex layer = model::NewSheetLayer(store, "t");
    sheet::SheetLayerAt(store, layer).Scale = scale;
    model::SetCurSheetLayer(store, layer);
    sheet::AddSheetLine(store, from, to, 1, 0, 0);
    const std::filesystem::path file = r.app.dataFolder / name;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(sheet::SaveBuhinFile(store, file, layer, basePoint, kabeFlag).ok());
}

// Goes through the layer's entries in order and follows those that are lines into the store's
// shared line table. The lines are copied, so they can be compared after the store has changed.
std::vector<model::SheetLine> LinesOf(const model::SheetStore& store, model::SheetLayerIndex layer) {
    std::vector<model::SheetLine> out;
    for (const model::SheetOp& op : sheet::SheetLayerEntries(sheet::SheetLayerAt(store, layer)))
        if (op.OpCode == model::SheetOpLine)
            out.push_back(*sheet::SheetRecordAt(store.SheetLines, op.EntityIndex));
    return out;
}

// The reference points into the plan's table. Use it only until the next AllocBihin, which may
// grow the table and move the records.
model::BihinRecord& AddRecord(model::Plan& plan, std::string symbol, std::string part, int16_t code) {
    model::BihinRecord& rec = plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(plan))];
    rec.Name = "r" + std::to_string(code);
    rec.Symbol = std::move(symbol);
    rec.Part = std::move(part);
    rec.Code = code;
    return rec;
}

// 1134 twips are 1134 / 56.7 = 20 mm on paper, and at a scale of 0.02 that stands for 20 / 0.02 =
// 1000 mm. The line is drawn at 300, 400 but comes out at 0, 0, so the symbol is moved to its own
// corner as well as scaled.
TEST(MakeBihinSymbol, AFiftiethScaleLineOf1134TwipsBecomesAMetreAndTheFileGivesTheAnchor) {
    FixtureRun r;
    WriteLineSymbol(r, "シンボル/line.jxp", 0.02f, {300, 400}, {300 + 1134, 400}, 1, 1);
    model::BihinRecord& rec = AddRecord(r.plan, "line.jxp", "", 200);
    const model::SheetLayerIndex layer = fixtures::MakeBihinSymbol(r.plan, r.app, rec);
    ASSERT_GE(layer.value(), 0);
    EXPECT_EQ(r.plan.sheet.LayerTable.At(layer).Name, ":b200");
    const std::vector<model::SheetLine> lines = LinesOf(r.plan.sheet, layer);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].P1, (model::Point{0, 0}));
    EXPECT_EQ(lines[0].P2, (model::Point{1000, 0}));
    EXPECT_EQ((std::array<int32_t, 4>{rec.Left, rec.Top, rec.Right, rec.Bottom}),
              (std::array<int32_t, 4>{0, 0, 1000, 0}));
    // The record started without flags; both the anchor and the wall shift come from the two
    // numbers saved in the file.
    EXPECT_EQ(rec.Flags, static_cast<int16_t>(fixtures::AnchorMidLeft | fixtures::kBihinWallShift));
}

// Four ways to end up without a drawing: nothing named, a symbol file that is not there, a path
// that climbs out of the data folder, and a part that is not there. All give a layer with a drawn
// square and never an invalid index.
TEST(MakeBihinSymbol, WithoutFileOrPartASquareOf18MillimetresKeepingTheAnchorFlags) {
    struct Case {
        std::string symbol;
        std::string part;
    } cases[] = {{"", ""}, {"missing.jxp", ""}, {"..\\..\\outside.jxp", ""}, {"", "備品\\no_loader.jx3"}};
    for (const Case& c : cases) {
        FixtureRun r;
        model::BihinRecord& rec = AddRecord(r.plan, c.symbol, c.part, 205);
        // No file supplies an anchor here, so flags already in the record must come through
        // unchanged.
        rec.Flags = static_cast<int16_t>(fixtures::AnchorCentre | fixtures::kBihinWallShift);
        fixtures::SymbolExtent e;
        const model::SheetLayerIndex layer = fixtures::GetBihinSymbol(r.plan, r.app, rec, e);
        ASSERT_GE(layer.value(), 0) << c.symbol;
        EXPECT_EQ(LinesOf(r.plan.sheet, layer).size(), 4u);
        // The extent reaches the caller and the record alike, so the two have to agree.
        EXPECT_EQ(e.max, (model::Point{18, 18})) << c.symbol;
        EXPECT_EQ(rec.Right, 18);
        EXPECT_EQ(rec.Bottom, 18);
        EXPECT_EQ(rec.Flags, static_cast<int16_t>(fixtures::AnchorCentre | fixtures::kBihinWallShift));
    }
}

// Puts exterior parts straight into the plan, without any presses, for tests that need several of
// them.
struct PlacedParts {
    FixtureRun r;
    model::ElementIndex Place(const std::string& file) {
        const model::ElementIndex e = model::NewElement(r.plan, model::LayerGaikou);
        r.plan.elements.At(e).Flags = model::KindCode(model::KindGaikouPart);
        const model::RecordIndex i = model::NewGaikouPartRecord(r.plan, e);
        r.plan.elements.At(e).KindIndex = i;
        r.plan.records.GaikouPartRecords[i].ModelFile = file;
        return e;
    }
    // Looks the record up anew on each call, so no reference has to survive a later Place that
    // adds another record.
    model::GaikouPartRecord& Record(model::ElementIndex e) {
        return r.plan.records.GaikouPartRecords[r.plan.elements.At(e).KindIndex];
    }
};

// The symbol is sought beside the model under the same name with the extension jxp, and the sheet
// is called ":x" plus that path. Both parts therefore arrive at one sheet. Deleting the first part
// must leave it for the second; deleting the second removes it.
TEST(GetGaikouPartSymbol, TwoPartsOfOneFileShareTheSheetUntilTheSecondGoes) {
    PlacedParts p;
    WriteLineSymbol(p.r, "外構部品/bench.jxp", 1.0f, {0, 0}, {567, 0}, 0, 0);
    const model::ElementIndex a = p.Place("外構部品\\bench.jx3");
    const model::ElementIndex b = p.Place("外構部品\\bench.jx3");
    const model::SheetLayerIndex layer = fixtures::GetGaikouPartSymbol(p.r.plan, p.r.app, p.Record(a));
    ASSERT_GE(layer.value(), 0);
    EXPECT_EQ(fixtures::GetGaikouPartSymbol(p.r.plan, p.r.app, p.Record(b)), layer);
    // At scale 1 the length is only converted from twips: 567 / 56.7 = 10 mm.
    EXPECT_EQ(LinesOf(p.r.plan.sheet, layer)[0].P2, (model::Point{10, 0}));
    model_test::RecordingSheetRows rows;
    ASSERT_TRUE(model::DeleteElement(p.r.plan, rows, a).ok());
    EXPECT_EQ(model::FindSheetLayer(p.r.plan.sheet, ":x外構部品\\bench.jxp"), layer);
    ASSERT_TRUE(model::DeleteElement(p.r.plan, rows, b).ok());
    EXPECT_EQ(model::FindSheetLayer(p.r.plan.sheet, ":x外構部品\\bench.jxp"), model::kNoSheetLayer);
}

TEST(GetGaikouPartSymbol, AMissingSymbolIsRememberedAndNeverOpenedAgain) {
    PlacedParts p;
    const model::ElementIndex a = p.Place("外構部品\\gate.jx3");
    EXPECT_EQ(fixtures::GetGaikouPartSymbol(p.r.plan, p.r.app, p.Record(a)), model::kNoSheetLayer);
    // The failure is stored in the part's own record, which is what the next call goes by. No
    // empty sheet is left in the plan.
    EXPECT_EQ(p.Record(a).SymbolSheet, fixtures::kPartSymbolMissing);
    EXPECT_EQ(model::FindSheetLayer(p.r.plan.sheet, ":x外構部品\\gate.jxp"), model::kNoSheetLayer);
    // The file exists from here on, yet the next call returns the stored mark, which shows that
    // the disk is not asked again.
    WriteLineSymbol(p.r, "外構部品/gate.jxp", 1.0f, {0, 0}, {567, 0}, 0, 0);
    EXPECT_EQ(fixtures::GetGaikouPartSymbol(p.r.plan, p.r.app, p.Record(a)),
              model::SheetLayerIndex{fixtures::kPartSymbolMissing});
    // A new part has no mark yet, so this one is really looked up; its path climbs out of the data
    // folder and gives no sheet.
    const model::ElementIndex escape = p.Place("..\\外構部品\\gate.jx3");
    EXPECT_EQ(fixtures::GetGaikouPartSymbol(p.r.plan, p.r.app, p.Record(escape)), model::kNoSheetLayer);
}

TEST(GetBuhinBounds3D, ReadsTheBoundRecordOfJx3FilesWhateverTheCaseOfTheExtension) {
    FixtureRun r;
    const std::string jx3 = "\"bound\",1\r\n-100.4,0,-50.6,500.5,800,249.5\r\n\"vertex\",0\r\n";
    r.WriteData("外構部品/a.jx3", jx3);
    r.WriteData("外構部品/b.JX3", jx3);
    for (const char* name : {"外構部品\\a.jx3", "外構部品\\b.JX3"}) {
        const auto b = fixtures::GetBuhinBounds3D(r.app, name);
        ASSERT_TRUE(b.has_value()) << name;
        // Values are rounded to the nearest whole number, and halves go to the even one: 500.5
        // becomes 500 and 249.5 becomes 250, while -50.6 becomes -51.
        EXPECT_EQ(*b, (std::array<int32_t, 6>{-100, 0, -51, 500, 800, 250})) << name;
    }
    EXPECT_FALSE(fixtures::GetBuhinBounds3D(r.app, "外構部品\\c.jx3").has_value());
    // Only a.jx3 was written: the extension's case is ignored, but another extension is another
    // file.
    EXPECT_FALSE(fixtures::GetBuhinBounds3D(r.app, "外構部品\\a.tdd").has_value());
}

// A part file that yields no model (an empty scene's bound, 2^31 - 1 down to -2^31) or a bound beyond
// 32 bits has no bounds, the second time from its cache too; a catalogue item naming it counts its part
// as missing.
TEST(GetBuhinBounds3D, APartFileThatYieldsNoModelHasNoBounds) {
    FixtureRun r;
    r.WriteData("備品/empty.wrl", "#VRML V1.0 ascii\r\n");
    r.WriteData("備品/far.jx3", "\"bound\",1\r\n-1e10,0,0,1e10,10,10\r\n");
    // Each end fits into 32 bits, but the height between them, 4e9, does not. Checking the six
    // numbers one by one would let this part through.
    r.WriteData("備品/tall.jx3", "\"bound\",1\r\n0,-2e9,0,10,2e9,10\r\n");
    for (int pass = 0; pass < 2; ++pass)
        for (const char* name : {"備品\\empty.wrl", "備品\\far.jx3", "備品\\tall.jx3"})
            EXPECT_FALSE(fixtures::GetBuhinBounds3D(r.app, name).has_value()) << name << " " << pass;
    // The item names a part file that exists but holds no model, so a mere check for the file
    // would not catch it.
    r.WriteData("bihin.ini", "[Types]\nItem1=K\n[K]\nItem1=棚,tana.jxp,備品\\empty.wrl,1,2,3,4,5\n");
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    ASSERT_EQ(r.plan.bihin.BihinCount, 1);
    const model::BihinRecord& rec = r.plan.bihin.BihinTable[0];
    EXPECT_EQ(rec.Right, 0);
    EXPECT_EQ(rec.Height, 0);
    EXPECT_EQ(rec.Param1, 0) << "the fields are cut as for a missing part";
    // The user is told once for the item, in a message that names the part file.
    ASSERT_EQ(r.prompt.shown.size(), 1u);
    EXPECT_NE(r.prompt.shown[0].text.find("empty.wrlが見つかりません。"), std::string::npos)
        << r.prompt.shown[0].text;
}

// A table top 1000 x 600 at 700 mm, and its front, as a tdd part.
constexpr std::string_view kTableTdd =
    "Head{\r\nMinVertex= 0 , 0 , 0 \r\nMaxVertex= 1000 , 700 , 600 \r\n}\r\n"
    "Face{\r\nVertexMax=4\r\nVertex=0,700,0\r\nVertex=0,700,600\r\nVertex=1000,700,600\r\n"
    "Vertex=1000,700,0\r\n}\r\n"
    "Face{\r\nVertexMax=4\r\nVertex=0,0,0\r\nVertex=1000,0,0\r\nVertex=1000,700,0\r\nVertex=0,700,0\r\n}\r\n";

// Seen from above, the table top gives the four edges of a 1000 by 600 rectangle. The upright
// front adds no line of its own, as it falls onto one of those edges. The middle number of a
// vertex is the height, so 700 does not appear in the extent.
TEST(MakeBihinSymbol, WithoutASymbolFileThePartsTopOutlineInMillimetres) {
    FixtureRun r;
    r.WriteData("備品/table.tdd", kTableTdd);
    model::BihinRecord& rec = AddRecord(r.plan, "", "備品\\table.tdd", 206);
    // Taken before the part is loaded, to show that its faces do not end up among the plan's own
    // planes.
    const int32_t planes = r.plan.wide.PlaneCount;
    const model::SheetLayerIndex layer = fixtures::MakeBihinSymbol(r.plan, r.app, rec);
    ASSERT_GE(layer.value(), 0);
    const std::vector<model::SheetLine> lines = LinesOf(r.plan.sheet, layer);
    ASSERT_EQ(lines.size(), 4u);
    for (const model::SheetLine& l : lines) EXPECT_EQ(l.Color, 0xC8C8C8);
    EXPECT_EQ(rec.Right, 1000);
    EXPECT_EQ(rec.Bottom, 600);
    EXPECT_EQ(r.plan.wide.PlaneCount, planes) << "the plan's scene is not touched";
    EXPECT_TRUE(r.prompt.shown.empty());
}

TEST(MakeBihinSymbol, APartThatFailsToLoadKeepsTheSquare) {
    FixtureRun r;
    // The vertex has two numbers where three are needed, so the file is found but loading it
    // fails.
    r.WriteData("備品/bad.jx3", "\"vertex\",1\r\n1,2\r\n");
    model::BihinRecord& rec = AddRecord(r.plan, "", "備品\\bad.jx3", 207);
    const model::SheetLayerIndex layer = fixtures::MakeBihinSymbol(r.plan, r.app, rec);
    ASSERT_GE(layer.value(), 0);
    EXPECT_EQ(LinesOf(r.plan.sheet, layer).size(), 4u);
    EXPECT_EQ(rec.Right, 18);
    ASSERT_EQ(r.prompt.shown.size(), 1u);
    // rfind with position 0 tests only the beginning, so the text after the first line of the
    // message may vary.
    EXPECT_EQ(r.prompt.shown[0].text.rfind("エラーが発生しました\r\n", 0), 0u);
}

TEST(GetBuhinBounds3D, ATddPartGivesItsHeaderAndOtherKindsTheirCache) {
    FixtureRun r;
    r.WriteData("備品/table.tdd", kTableTdd);
    // The six numbers are the header's lowest corner followed by its highest, each as x, height
    // and depth.
    EXPECT_EQ(fixtures::GetBuhinBounds3D(r.app, "備品\\table.tdd"),
              (std::array<int32_t, 6>{0, 0, 0, 1000, 700, 600}));
    // The file has a vertex at 5, 6, 7, but the bounds are not worked out from it.
    r.WriteData("備品/nobound.jx3", "\"vertex\",1\r\n5,6,7\r\n\"p\",1\r\n0,0,0\r\n");
    // The jx3 bound record is read directly: a part without one has no bounds.
    EXPECT_FALSE(fixtures::GetBuhinBounds3D(r.app, "備品\\nobound.jx3").has_value());
}

}  // namespace
