/*
 * Writes one small house as files of different old versions, reads them and compares the plan with
 * what the upgrade steps of each version should leave. The house holds wrong or stale values on
 * purpose, so a step that ran shows as a repaired value and one that did not as the stored value.
 * Further tests vary the upgrade word and the wall thickness, or damage the house before it is
 * written so that reading fails. The house's element indices are used unchanged on the plan read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/change_stamps.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "plan_file_old_fixture.h"

namespace plan_file_test {
namespace {

using model::Plan;

struct OldReading {
    TestRun run;
    FakeSheetServices sheet;
    model::NoSheetRows rows;
    OldHouse house = BuildOldHouse();

    // Below version 8 a texture path is cut down to start at the folder named here:
    // C:\データ\外観\屋根.bmp becomes 外観\屋根.bmp.
    OldReading() { WriteHeimenIni(run, "[TextureFolder]\r\nFolder1=外観\\\r\n"); }
    bool Read(Plan& plan, const std::string& bytes) {
        return static_cast<bool>(model::ReadPlanBytes(run.app, plan, bytes, sheet, rows));
    }
};

template <typename Record>
const Record& RecordOf(const Plan& plan, const model::RecordPool<Record>& pool, model::ElementIndex element) {
    // The index comes from the plan that was read, so the pool must belong to that same plan and
    // the element must have a valid record in it.
    return pool[plan.elements.At(element).KindIndex];
}

// Every version reads, and exactly the upgrade steps of its version run.
TEST(PlanFileOldVersions, EachVersionRunsTheUpgradeStepsOfItsVersion) {
    OldReading r;
    const OldHouse& h = r.house;
    // 1, 3, 7, 8, 15 and 21 are each the last version that some step applies to, and 26 lies past
    // those limits. The limits at 11, 12 and 24 fall between two of the listed versions.
    for (int16_t v : {1, 3, 7, 8, 15, 21, 26}) {
        SCOPED_TRACE(v);
        Plan p;
        ASSERT_TRUE(r.Read(p, OldHouseFile(h, v)));
        const model::KindRecordTables& t = p.records;
        EXPECT_EQ(p.wide.FileVersion, v);
        EXPECT_TRUE(model::IsPlanModified(p));

        // The house stores kWrongOwner, so finding it again shows that the owner was left alone.
        EXPECT_EQ(RecordOf(p, t.BihinPlaceRecords, h.bihinBuiltIn).Owner,
                  v == 1 ? h.bihinBuiltIn : kWrongOwner);
        EXPECT_EQ(RecordOf(p, t.BihinPlaceRecords, h.bihinBuiltIn).SheetId, 12);

        EXPECT_EQ(InLayer(p, model::LayerGaisyu1, h.zeroWall), v >= 4);
        ASSERT_TRUE(InLayer(p, model::LayerGaisyu1, h.wall));
        EXPECT_EQ(RecordOf(p, t.KabeRecords, h.wall).Owner, v < 4 ? h.wall : kWrongOwner);
        EXPECT_EQ(RecordOf(p, t.KabeRecords, h.wall).Height2, 2400);

        // Both stairs share one record in the house; in each listed version they must end with one
        // of their own.
        for (model::ElementIndex s : {h.stairs1, h.stairs2})
            EXPECT_EQ(RecordOf(p, t.KaidanRecords, s).Owner, s);
        EXPECT_NE(p.elements.At(h.stairs1).KindIndex, p.elements.At(h.stairs2).KindIndex);

        EXPECT_EQ(p.exteriorTextures.SurfaceTextures[0],
                  v < 8 ? "外観\\屋根.bmp" : "C:\\データ\\外観\\屋根.bmp");
        EXPECT_EQ(p.exteriorTextures.SurfaceTextures[1], "壁.bmp");
        // Below version 8 the stored 2 and 4 become 1 and 2, while 3 stays.
        EXPECT_EQ(RecordOf(p, t.TateguRecords, h.door2).Maisu, v < 8 ? 1 : 2);
        EXPECT_EQ(RecordOf(p, t.TateguRecords, h.door3).Maisu, 3);
        EXPECT_EQ(RecordOf(p, t.TateguRecords, h.door4).Maisu, v < 8 ? 2 : 4);
        EXPECT_EQ(RecordOf(p, t.TateguRecords, h.window).Kosyou, v < 8 ? "" : "AW-1");
        EXPECT_EQ(RecordOf(p, t.TateguRecords, h.window).Texture, "アルミ");

        EXPECT_EQ(InLayer(p, model::LayerKiso, h.kisoOnEdge), v >= 9);
        EXPECT_TRUE(InLayer(p, model::LayerKiso, h.kisoAlone));
        EXPECT_EQ(p.elements.At(h.kisoAlone).Extra, v < 9 ? 0 : 5);
        EXPECT_DOUBLE_EQ(RecordOf(p, t.RoomRecords, h.room).SyuiL, v < 9 ? 14560.0 : 0.0);
        // The stale 555 gives way to 1810 less a wall thickness of 120, which is 1690.
        EXPECT_EQ(RecordOf(p, t.TateguRecords, h.window).Width, v < 9 ? 1810 - 120 : 555);

        EXPECT_EQ(RecordOf(p, t.YaneFaceRecords, h.roofFace).Owner, v <= 11 ? h.roofFace : kWrongOwner);
        EXPECT_EQ(RecordOf(p, t.RoomRecords, h.room).YukaHeight, v <= 12 ? 200 : 0);

        const model::GaikouPartRecord& part = RecordOf(p, t.GaikouPartRecords, h.part);
        EXPECT_EQ(part.ModelFile, v < 16 ? "外構部品\\門柱.jx3" : "C:\\旧データ\\外構部品\\門柱.jx3");
        EXPECT_EQ(part.SymbolSheet, v < 16 ? -1 : 3);
        EXPECT_EQ(part.High, v < 25 ? 0 : 77);
        EXPECT_EQ(RecordOf(p, t.GaikouPartRecords, h.plainPart).ModelFile, "門柱.jx3");

        EXPECT_TRUE(InLayer(p, model::LayerRoom1, h.bihinKnown));
        EXPECT_TRUE(InLayer(p, model::LayerRoom1, h.bihinBuiltIn));
        // A fixture whose code no legacy item has stays, its code with a record without symbol.
        EXPECT_TRUE(InLayer(p, model::LayerRoom1, h.bihinUnknown));
        // The fixtures with codes 205 and 250 give one record each, the built-in one none. This is
        // an ASSERT because the entries are indexed next.
        ASSERT_EQ(p.bihin.BihinCount, v < 22 ? 2 : 0);
        if (v < 22) {
            const model::BihinRecord& kitchen = p.bihin.BihinTable[0];
            EXPECT_EQ(kitchen.Code, 205);
            EXPECT_EQ(kitchen.Name, "キッチン");
            EXPECT_EQ(kitchen.Uses, 1);
            EXPECT_EQ(kitchen.Right, 2550);
            const model::BihinRecord& unlisted = p.bihin.BihinTable[1];
            EXPECT_EQ(unlisted.Code, 250);
            EXPECT_EQ(unlisted.Name, "不明");
            EXPECT_EQ(unlisted.Symbol, "");
            EXPECT_EQ(unlisted.Part, "");
            EXPECT_EQ(unlisted.Uses, 1);
            EXPECT_EQ(unlisted.Kind, 12);
            EXPECT_EQ(unlisted.Right - unlisted.Left, 0);
        }
    }
}

// Fitting widths are recomputed for files before version 9 unless the word of block 28 has its low
// 15 bits equal to 1; the wall thickness comes from heimen.ini.
TEST(PlanFileOldVersions, FittingWidthsFollowTheUpgradeWordAndTheWallThickness) {
    struct Case {
        int16_t version;
        std::optional<int16_t> word;
        std::string ini;
        int16_t width;
    };
    // 1810 less 120 is 1690, and Kabeatu=100 makes it 1710. -32767 is 0x8001, whose low 15 bits
    // equal 1, so 555 stays; 16390 is 0x4006, whose low bits do not, so the width is recomputed.
    // At version 9 even a word of 2 changes nothing.
    const std::vector<Case> cases = {
        {8, std::nullopt, "", 1690},
        {8, 1, "", 555},
        {8, -32767, "", 555},
        {8, 16390, "", 1690},
        {9, std::nullopt, "", 555},
        {9, 2, "", 555},
        {8, std::nullopt, "[Default]\r\nKabeatu=100\r\n", 1710},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.word.value_or(-1) << " " << c.ini);
        OldReading r;
        // Replaces the text the constructor wrote, and must come before the read, which takes the
        // thickness from it.
        WriteHeimenIni(r.run, c.ini);
        Plan p;
        ASSERT_TRUE(r.Read(p, OldHouseFile(r.house, c.version, c.word)));
        EXPECT_EQ(RecordOf(p, p.records.TateguRecords, r.house.window).Width, c.width);
    }
}

// A file whose links or record indices lead outside the plan fails in the step that meets them, and
// leaves an empty plan.
TEST(PlanFileOldVersions, ADamagedOldFileFailsInItsUpgradeSteps) {
    struct Case {
        std::string name;
        int16_t version;
        std::function<void(OldHouse&)> damage;
    };
    // The reference return type is needed: a deduced one would return a copy, and the damage would
    // miss the house.
    auto element = [](OldHouse& h, model::ElementIndex e) -> model::PlanElement& {
        return h.plan.elements.At(e);
    };
    // Each version is one whose upgrade still meets the damage: walls up to 3, fittings and
    // foundation lines up to 8, parts up to 15, fixtures up to 21. Stairs are also repaired in
    // later versions, so 4 does for them, without the wall clean-up.
    const std::vector<Case> cases = {
        {"a fitting without its record", 8,
         [&](OldHouse& h) { element(h, h.window).KindIndex = model::RecordIndex{500}; }},
        {"a fitting without points", 8, [&](OldHouse& h) { h.plan.elements.WritePoints(h.window).clear(); }},
        {"a wall linked out of the pool", 3,
         [&](OldHouse& h) { element(h, h.wall).LayerNext = model::ElementIndex{3000}; }},
        {"a short wall on another layer", 3,
         [&](OldHouse& h) { element(h, h.zeroWall).Layer = model::LayerGaisyu3; }},
        {"stairs with more vertices than points", 4, [&](OldHouse& h) { element(h, h.stairs2).Count = 9; }},
        {"a foundation line without an edge", 8,
         [&](OldHouse& h) { h.plan.elements.WritePoints(h.kisoAlone).resize(1); }},
        {"a part without its record", 15,
         [&](OldHouse& h) { element(h, h.part).KindIndex = model::kNoRecord; }},
        {"a fixture linked out of the pool", 21,
         [&](OldHouse& h) { element(h, h.bihinUnknown).LayerNext = model::ElementIndex{3000}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OldReading r;
        // Done before the house is written, so the bytes carry the bad value; a fresh OldReading
        // keeps it out of the next case.
        c.damage(r.house);
        Plan p;
        p.BukkenData.Texts[0] = "開いていた図面";
        EXPECT_FALSE(r.Read(p, OldHouseFile(r.house, c.version)));
        EXPECT_EQ(p.BukkenData.Texts[0], "");  // an empty plan: neither the one open nor half the file
        EXPECT_EQ(p.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
    }
}

}  // namespace
}  // namespace plan_file_test
