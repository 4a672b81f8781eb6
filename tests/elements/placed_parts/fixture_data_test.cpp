/*
 * Writes the shipped fixture data into a run's own folders and reads it back through the code that
 * uses it. The write must come first, because the catalogue, the symbols and the exterior models
 * are all read from those files afterwards. One test follows the catalogue from its sections
 * through the records to the symbol files, with the toilet, the compass mark and the bench as
 * samples. The other loads the exterior models into an empty scene and compares bounds and faces.
 */
#include "elements/placed_parts/fixture_data.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/bihin_symbols.h"
#include "fixtures_test_env.h"
#include "model/records/bihin_names.h"
#include "support/temp_dir.h"
#include "threed/model/jx3_model.h"
#include "threed/model/model_import.h"
#include "threed/model/scene_store.h"

namespace {

using fixtures_testing::FixtureRun;

TEST(WriteFixtureData, TheShippedCatalogueLoadsWithEverySymbolFromItsFile) {
    FixtureRun r;
    ASSERT_TRUE(fixtures::WriteFixtureData(r.app.programFolder, r.app.dataFolder).ok());
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    EXPECT_TRUE(r.prompt.shown.empty());
    EXPECT_EQ(r.outlines.BihinOutlineCount(), 3);
    ASSERT_EQ(r.plan.bihinKinds.BihinKindCount, 12);
    for (int16_t k = 0; k < 12; ++k) {
        const model::BihinKind& kind = r.plan.bihinKinds.BihinKinds[static_cast<size_t>(k)];
        // The sections must come in the order of the default table, since the two are compared
        // index by index.
        EXPECT_EQ(kind.Section, fixtures::kDefaultBihinSections[static_cast<size_t>(k)]);
        EXPECT_GT(kind.MemberCount, 0) << kind.Section;
    }
    for (int16_t i = 0; i < r.plan.bihin.BihinCount; ++i) {
        // The record is taken by reference because asking for its symbol also fills in its
        // footprint.
        model::BihinRecord& rec = r.plan.bihin.BihinTable[static_cast<size_t>(i)];
        EXPECT_GE(rec.Code, 200);
        fixtures::SymbolExtent e;
        ASSERT_GE(fixtures::GetBihinSymbol(r.plan, r.app, rec, e).value(), 0) << rec.Name;
        // A square of 18 would mean the file was not found.
        EXPECT_GT(e.max.x, 18) << rec.Name;
    }
    model::BihinRecord& toilet =
        r.plan.bihin.BihinTable[static_cast<size_t>(model::FindBihinByName(r.plan, "洋便器"))];
    // The footprint is known only once the symbol has been built, so these two checks rely on the
    // loop above having run.
    EXPECT_EQ(toilet.Right, 450);
    EXPECT_EQ(toilet.Bottom, 750);
    // The whole flag word is compared, so a further bit set by mistake would fail here. The
    // compass below is compared through the mask, for its anchor alone.
    EXPECT_EQ(toilet.Flags, static_cast<int16_t>(fixtures::AnchorMidLeft | fixtures::kBihinWallShift));
    const int16_t compass = fixtures::GetHouiMarkCode(r.plan, r.app);
    model::BihinRecord& mark =
        r.plan.bihin.BihinTable[static_cast<size_t>(model::FindBihinByCode(r.plan, compass))];
    fixtures::SymbolExtent e;
    ASSERT_GE(fixtures::GetBihinSymbol(r.plan, r.app, mark, e).value(), 0);
    EXPECT_EQ(e.max, (model::Point{600, 600}));
    EXPECT_EQ(mark.Flags & fixtures::kBihinAnchorMask, fixtures::AnchorCentre);
    const auto bench = fixtures::GetBuhinBounds3D(r.app, "外構部品\\ベンチ.jx3");
    ASSERT_TRUE(bench.has_value());
    // The lowest corner comes first and then the highest, each as x, height and depth: 1500 wide,
    // 420 high, 450 deep.
    EXPECT_EQ(*bench, (std::array<int32_t, 6>{0, 0, 0, 1500, 420, 450}));
}

// The shipped exterior parts are models a 3-D build shows: the bench a seat on two legs, the gate post
// a pillar, each a closed box of six faces per part, read back by the part reader.
TEST(WriteFixtureData, TheShippedExteriorPartsHaveTheirFaces) {
    FixtureRun r;
    ASSERT_TRUE(fixtures::WriteFixtureData(r.app.programFolder, r.app.dataFolder).ok());
    struct Part {
        const char* file;
        // Three boxes of six faces make the bench's 18; the gate post is one box.
        int32_t faces;
        std::array<int32_t, 6> bound;
    };
    for (const Part& part : {Part{"ベンチ.jx3", 18, {0, 0, 0, 1500, 420, 450}},
                             Part{"門柱.jx3", 6, {0, 0, 0, 300, 1200, 300}}}) {
        SCOPED_TRACE(part.file);
        const auto bound = fixtures::GetBuhinBounds3D(r.app, std::string("外構部品\\") + part.file);
        ASSERT_TRUE(bound.has_value());
        EXPECT_EQ(*bound, part.bound);
        const std::string text = testing_support::ReadFile(r.app.dataFolder / "外構部品" / part.file);
        model::Plan plan;
        threed::Scene scene(plan);
        // The models are read without textures, as only their shape is compared.
        threed::NoTextures textures;
        threed::ModelImport import;
        threed::PartReading reading{scene, textures, import, r.app.dataFolder, r.app.programFolder};
        float scale = 1;
        const int32_t before = scene.PlaneCount;
        ASSERT_TRUE(threed::ReadJx3Model(reading, text, scale, {0, 0, 0}, 0, -1).ok());
        // The file holds the scene's reserved records before its faces.
        ASSERT_EQ(scene.PlaneCount - before - threed::Scene::PlaneBase, part.faces);
        // Starts behind the reserved records that came with the file, so only the model's own
        // faces must have four corners.
        for (int32_t p = before + threed::Scene::PlaneBase; p < scene.PlaneCount; ++p)
            EXPECT_EQ(scene.PlaneAt(p).CornerCount, 4) << p;
    }
}

}  // namespace
