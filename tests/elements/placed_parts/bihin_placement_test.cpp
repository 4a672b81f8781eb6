/*
 * Checks the four corners computed for a part laid along a base line, for catalogue symbols,
 * built-in outlines, texts and exterior parts. A catalogue case first writes a symbol file, then
 * adds a record naming it, then asks for the outline by the record's code. The corners start at
 * the anchored corner, go along the base line, then across it and back. Most expected numbers are
 * the start point 1000, plus a wall shift of 60 where one applies, plus the footprint's size.
 */
#include "elements/placed_parts/bihin_placement.h"

#include <gtest/gtest.h>

#include "fixtures_test_env.h"
#include "model/records/gaikou_part_outline.h"
#include "model/records/kind_records.h"
#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_text_file.h"

namespace {

using fixtures_testing::FixtureRun;
using Corners = std::array<model::Point, 4>;

// Twips in a millimetre: 1440 to the inch over 25.4 gives 56.69, rounded.
constexpr double kTwips = 56.7;

// A symbol file of a width x depth millimetre rectangle at scale 1.
void WriteBoxSymbol(const FixtureRun& r, const std::string& name, int32_t width, int32_t depth,
                    int16_t basePoint, int16_t kabeFlag) {
    model::SheetStore store;
    const model::SheetLayerIndex layer = model::NewSheetLayer(store, "t");
    model::SetCurSheetLayer(store, layer);
    const model::Point a{0, 0};
    // The sheet is in twips, so 600 mm becomes about 34020; the cast drops any fraction.
    const model::Point b{static_cast<int32_t>(width * kTwips), 0};
    const model::Point c{b.x, static_cast<int32_t>(depth * kTwips)};
    const model::Point d{0, c.y};
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}, std::pair{d, a}})
        sheet::AddSheetLine(store, p, q, 1, 0, 0);
    const std::filesystem::path file = r.app.dataFolder / "備品" / name;
    std::filesystem::create_directories(file.parent_path());
    // A failed ASSERT leaves only this helper, which must return void for it; the calling test
    // carries on.
    ASSERT_TRUE(sheet::SaveBuhinFile(store, file, layer, basePoint, kabeFlag).ok());
}

// Hands back the code it was given, so that a test can register a fixture and keep its code in one
// step.
int16_t AddCatalogueFixture(FixtureRun& r, const std::string& symbol, int16_t code) {
    model::BihinRecord& rec = r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))];
    rec.Name = symbol;
    rec.Symbol = symbol;
    rec.Code = code;
    return code;
}

constexpr model::Point kP0{1000, 1000};
constexpr model::Point kP1{3000, 1000};

// The box is 600 along and 900 across. Mid-left at a wall starts at 1000 + 60 = 1060 along and
// spans 1000 - 450 to 1000 + 450 across. A negative depth mirrors the shift too: 1000 - 60 = 940,
// then 940 - 900 = 40. A size of 0 keeps the symbol's own measure. In the centre case the offset
// is half of the unscaled 600, so the box starts at 1000 - 300 = 700 and runs the placed 1200 to
// 1900.
TEST(MakeBihinOutline, AnchorsSizesAndMirrors) {
    struct Case {
        const char* what;
        int16_t basePoint;
        int16_t kabeFlag;
        model::BihinPlacedSize size;
        Corners expected;
    } cases[] = {
        {"mid-left at a wall: 60 inside along, centred across",
         1,
         1,
         {0, 0},
         {{{1060, 550}, {1660, 550}, {1660, 1450}, {1060, 1450}}}},
        {"corner at a wall mirrored by depth -900: other side, still 60 off",
         0,
         1,
         {0, -900},
         {{{1060, 940}, {1660, 940}, {1660, 40}, {1060, 40}}}},
        {"width 0 and depth 450: only across is scaled",
         0,
         0,
         {0, 450},
         {{{1000, 1000}, {1600, 1000}, {1600, 1450}, {1000, 1450}}}},
        {"centre: the footprint's middle on the start",
         3,
         0,
         {1200, 0},
         {{{700, 550}, {1900, 550}, {1900, 1450}, {700, 1450}}}},
        {"bottom-left at a wall: its back edge 60 past the line",
         2,
         1,
         {0, 0},
         {{{1060, 40}, {1660, 40}, {1660, 940}, {1060, 940}}}},
    };
    for (const Case& c : cases) {
        // A new run for each case gives a new plan, so code 210 and the same file name can serve
        // again with another anchor and wall flag.
        FixtureRun r;
        WriteBoxSymbol(r, "box.jxp", 600, 900, c.basePoint, c.kabeFlag);
        const int16_t code = AddCatalogueFixture(r, "box.jxp", 210);
        fixtures::FixtureEnv env = r.Env();
        EXPECT_EQ(fixtures::MakeBihinOutline(env, code, kP0, kP1, c.size), c.expected) << c.what;
    }
}

TEST(MakeBihinOutline, TurnsWithTheBaseLine) {
    FixtureRun r;
    WriteBoxSymbol(r, "box.jxp", 600, 900, 0, 0);
    const int16_t code = AddCatalogueFixture(r, "box.jxp", 210);
    fixtures::FixtureEnv env = r.Env();
    // The base line runs towards greater y, so the width ends at y 1600 and the depth goes to
    // smaller x, 1000 - 900 = 100. The line is 2000 long, which gives only the direction and does
    // not stretch the box.
    EXPECT_EQ(fixtures::MakeBihinOutline(env, code, kP0, {1000, 3000}, {}),
              (Corners{{{1000, 1000}, {1000, 1600}, {100, 1600}, {100, 1000}}}));
}

TEST(MakeBihinOutline, BuiltInOutlinesSitHalfAWallInAndMirrorTheirCornersOnly) {
    FixtureRun r;
    // The table has one outline, number 0, and the plan has no catalogue record: the code passed
    // below is the outline's number itself.
    r.outlines = fixtures::ParseBihinOutlines("sink\n1\n0 0 1800 600\n0 0 1800 600\n").value();
    fixtures::FixtureEnv env = r.Env();
    EXPECT_EQ(fixtures::MakeBihinOutline(env, 0, kP0, kP1, {}),
              (Corners{{{1060, 1060}, {2860, 1060}, {2860, 1660}, {1060, 1660}}}));
    // Only the side across the base line flips: 1000 - 60 = 940 and 940 - 600 = 340, while x stays
    // at 1060 to 2860.
    EXPECT_EQ(fixtures::MakeBihinOutline(env, 0, kP0, kP1, {0, -600}),
              (Corners{{{1060, 940}, {2860, 940}, {2860, 340}, {1060, 340}}}));
    // Numbers the table lacks have no outline, and a code without a record no footprint.
    EXPECT_EQ(fixtures::MakeBihinOutline(env, 1, kP0, kP1, {}), Corners{});
    // No outline is reported as four corners at 0,0, not as an error or an empty result, whereas
    // GetBihinRect returns an empty optional.
    EXPECT_EQ(fixtures::MakeBihinOutline(env, 250, kP0, kP1, {}), Corners{});
    EXPECT_FALSE(fixtures::GetBihinRect(env, -5).has_value());
}

TEST(MakeBihinOutline, AFootprintAxisOfZeroScalesByOne) {
    FixtureRun r;
    model::BihinRecord& rec = r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))];
    rec.Name = "text";
    rec.Code = 220;
    rec.Kind = model::BihinKindText;
    // The sheet belongs to the record through its name, ":b" followed by the code, so this number
    // must match the one in rec.Code.
    const model::SheetLayerIndex layer = model::NewSheetLayer(r.plan.sheet, ":b220");
    model::SetCurSheetLayer(r.plan.sheet, layer);
    sheet::AddSheetLine(r.plan.sheet, {0, 0}, {500, 0}, 1, 0, 0);
    fixtures::FixtureEnv env = r.Env();
    // The sheet holds one horizontal line, so its depth is 0 and no factor could bring it to 300.
    // With a factor of 1 the depth stays 0 and the corners fall together in pairs, while the width
    // is still scaled to 1000.
    EXPECT_EQ(fixtures::MakeBihinOutline(env, 220, kP0, kP1, {1000, 300}),
              (Corners{{{1000, 1000}, {2000, 1000}, {2000, 1000}, {1000, 1000}}}));
}

TEST(GetBihinRect, ATextWithoutSheetMeasuresAMetreSquare) {
    FixtureRun r;
    model::BihinRecord& rec = r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))];
    rec.Code = 221;
    rec.Kind = model::BihinKindText;
    // Set to something other than 0, so that the check at the end shows that measuring the text
    // clears the flags in the record itself.
    rec.Flags = 3;
    rec.Height = 40;
    fixtures::FixtureEnv env = r.Env();
    int32_t height = 0;
    const auto rect = fixtures::GetBihinRect(env, 221, &height);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ((std::array<int32_t, 4>{rect->left, rect->top, rect->right, rect->bottom}),
              (std::array<int32_t, 4>{0, 0, 1000, 1000}));
    EXPECT_EQ(height, 40);
    EXPECT_EQ(rec.Flags, 0);
}

TEST(MakeGaikouPartOutline, ScalesTheModelFootprintToThePlacedSize) {
    FixtureRun r;
    const model::ElementIndex e = model::NewElement(r.plan, model::LayerGaikou);
    model::PlanElement& el = r.plan.elements.At(e);
    el.Flags = model::KindCode(model::KindGaikouPart);
    el.Count = 2;
    r.plan.elements.WritePoints(e) = {kP0, {1000, 2000}};
    const model::RecordIndex i = model::NewGaikouPartRecord(r.plan, e);
    // The outline is asked for by element, so the element has to name its record before the call.
    r.plan.elements.At(e).KindIndex = i;
    model::GaikouPartRecord& part = r.plan.records.GaikouPartRecords[i];
    // The model is 600 by 300 and does not start at 0,0. Only its size counts, as the first corner
    // still falls on the start point: 1000 + 600 = 1600 along y and 1000 - 300 = 700 along x.
    part.ModelBounds = {model::Point{-200, -100}, model::Point{400, 200}};
    EXPECT_EQ(model::MakeGaikouPartOutline(r.plan, e),
              (Corners{{{1000, 1000}, {1000, 1600}, {700, 1600}, {700, 1000}}}));
    part.Width = 1200;
    // A depth below 0 counts as not given and leaves the model's 300. It does not mirror the part,
    // as a negative depth does in MakeBihinOutline.
    part.Depth = -5;
    EXPECT_EQ(model::MakeGaikouPartOutline(r.plan, e),
              (Corners{{{1000, 1000}, {1000, 2200}, {700, 2200}, {700, 1000}}}));
}

}  // namespace
