// Read, merge the installed catalogue, save; and again: the second save writes the bytes of the first
// for every plan file checked in, on the catalogue the build ships. A file whose sheet block is the
// model tests' stand-in keeps it through a stand-in here; the others go through the sheet engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "elements/placed_parts/bihin_catalog.h"
#include "elements/placed_parts/fixture_data.h"
#include "fixtures_test_env.h"
#include "model/plan_file/plan_file.h"
#include "model/records/bihin_table.h"
#include "model/sheet_row_store.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/checked_in_plans.h"

namespace {

namespace fs = std::filesystem;

class StandInSheetBlock : public model::SheetServices {
  public:
    static constexpr std::string_view kBlock = "SHEETBLK";
    void ResetSheetWorkspace(model::Plan& plan) override { plan.sheet = model::SheetStore{}; }
    void SaveSheetBlock(const model::Plan&, platform::ByteWriter& out) override { out.WriteBytes(kBlock); }
    platform::Status LoadSheetBlock(model::Plan&, platform::ByteReader& in) override {
        const std::string_view block = in.ReadBytes(kBlock.size(), "sheet block");
        if (in.ok() && block != kBlock) in.Fail("sheet block", "not the stand-in block");
        return in.status();
    }
};

std::string ReadMergeAndSave(fixtures_testing::FixtureRun& r, model::SheetServices& sheet,
                             const std::string& bytes) {
    model::NoSheetRows rows;
    const platform::Result<model::PlanFileRead> read =
        model::ReadPlanBytes(r.app, r.plan, bytes, sheet, rows);
    EXPECT_TRUE(read && !read.value().damage) << (read ? "damaged" : read.error().message);
    fixtures::LoadBihinIni(r.plan, r.app, r.outlines);
    const platform::Result<std::string> saved = model::MakePlanFileBytes(r.plan, sheet, rows);
    EXPECT_TRUE(saved) << saved.error().message;
    return saved ? saved.value() : std::string();
}

TEST(PlanRoundTrip, EveryCheckedInPlanReadMergedAndSavedTwiceWritesTheSameBytesTheSecondTime) {
    const std::vector<fs::path> plans = testing_support::CheckedInPlans();
    ASSERT_GT(plans.size(), 50u);
    for (const fs::path& plan : plans) {
        SCOPED_TRACE(fs::relative(plan, KEST_SOURCE_DIR).string());
        fixtures_testing::FixtureRun r;
        ASSERT_TRUE(fixtures::WriteFixtureData(r.app.programFolder, r.app.dataFolder).ok());
        fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
        StandInSheetBlock standIn;
        sheet::SheetEngineServices engine;
        model::SheetServices& sheet = testing_support::HasStandInSheetBlock(plan)
                                          ? static_cast<model::SheetServices&>(standIn)
                                          : engine;
        const std::string first = ReadMergeAndSave(r, sheet, testing_support::ReadFile(plan));
        const std::string second = ReadMergeAndSave(r, sheet, first);
        EXPECT_EQ(first.size(), second.size());
        EXPECT_TRUE(first == second)
            << "the bytes differ from offset "
            << (std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first -
                first.begin());
        EXPECT_TRUE(r.prompt.shown.empty());
    }
}

// A text deleted before the save (its record, ahead of the catalogue's, kept for undo) is left out of
// the file, and the kinds name their members by the places of the table the file holds: opened, the
// plan saves to the same bytes, and every kind's members are the records of its items.
TEST(PlanRoundTrip, AnUnusedTextLeftOutKeepsTheKindsMembersOnTheirRecords) {
    fixtures_testing::FixtureRun r;
    ASSERT_TRUE(fixtures::WriteFixtureData(r.app.programFolder, r.app.dataFolder).ok());
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    sheet.ResetSheetWorkspace(r.plan);
    // The layer head of no layer as a plan read from a file holds it (a new plan's differs).
    r.plan.elements.LayerHeads[model::LayerIndex{model::kLayerHeadCount - 1}] = {model::kNoElement, 0};
    r.plan.bihin = model::BihinCatalog{};
    model::BihinRecord& text = r.plan.bihin.BihinTable[static_cast<size_t>(model::AllocBihin(r.plan))];
    text.Name = "文字";
    text.Code = 230;
    text.Kind = model::BihinKindText;
    fixtures::LoadBihinIni(r.plan, r.app, r.outlines);
    const auto membersByName = [](const model::Plan& plan) {
        std::vector<std::vector<std::string>> names;
        for (int16_t k = 0; k < plan.bihinKinds.BihinKindCount; ++k) {
            const model::BihinKind& kind = plan.bihinKinds.BihinKinds[static_cast<size_t>(k)];
            std::vector<std::string>& n = names.emplace_back();
            for (int16_t m = 0; m < kind.MemberCount; ++m)
                n.push_back(
                    plan.bihin.BihinTable[static_cast<size_t>(kind.Members[static_cast<size_t>(m)])].Name);
        }
        return names;
    };
    const auto members = membersByName(r.plan);
    ASSERT_EQ(r.plan.bihinKinds.BihinKinds[0].Members[0], 1);
    const platform::Result<std::string> first = model::MakePlanFileBytes(r.plan, sheet, rows);
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_EQ(r.plan.bihinKinds.BihinKinds[0].Members[0], 1) << "the live plan is as it was";
    const std::string second = ReadMergeAndSave(r, sheet, first.value());
    EXPECT_EQ(membersByName(r.plan), members);
    EXPECT_EQ(first.value().size(), second.size());
    EXPECT_TRUE(first.value() == second)
        << "the bytes differ from offset "
        << (std::mismatch(first.value().begin(), first.value().end(), second.begin(), second.end()).first -
            first.value().begin());
    EXPECT_TRUE(r.prompt.shown.empty());
}

// A name listed in two kinds: after a save and an open each kind's members are records of its own kind,
// and the plan saves to the same bytes.
TEST(PlanRoundTrip, ANameInTwoKindsKeepsEachKindOnItsOwnRecordsAcrossASave) {
    fixtures_testing::FixtureRun r;
    ASSERT_TRUE(fixtures::WriteFixtureData(r.app.programFolder, r.app.dataFolder).ok());
    r.WriteData("bihin.ini",
                "[Types]\nItem1=K\nItem2=L\n[K]\nItem1=棚,tana.jxp\nItem2=椅子,isu.jxp\n"
                "[L]\nItem1=机,tsukue.jxp\nItem2=棚,tana.jxp\nItem3=椅子,isu2.jxp\n");
    fixtures::InitBihinCatalog(r.plan, r.app, r.outlines);
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    sheet.ResetSheetWorkspace(r.plan);
    r.plan.elements.LayerHeads[model::LayerIndex{model::kLayerHeadCount - 1}] = {model::kNoElement, 0};
    const platform::Result<std::string> first = model::MakePlanFileBytes(r.plan, sheet, rows);
    ASSERT_TRUE(first) << first.error().message;
    const std::string second = ReadMergeAndSave(r, sheet, first.value());
    for (int16_t k = 0; k < r.plan.bihinKinds.BihinKindCount; ++k) {
        const model::BihinKind& kind = r.plan.bihinKinds.BihinKinds[static_cast<size_t>(k)];
        for (int16_t m = 0; m < kind.MemberCount; ++m)
            EXPECT_EQ(r.plan.bihin.BihinTable[static_cast<size_t>(kind.Members[static_cast<size_t>(m)])].Kind,
                      k)
                << "kind " << k << " member " << m;
    }
    EXPECT_TRUE(first.value() == second);
}

}  // namespace
