// Open and save as the plan window does them, twice over: the second save writes the bytes of the
// first for every plan file checked in under tests/ and data/ with a sheet block of the sheet engine
// (the others hold the model tests' stand-in, tests/elements/placed_parts/plan_round_trip_test.cpp takes
// them) and for a new plan holding one placed fixture of every catalogue item, on the catalogue the build
// ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "elements/placed_parts/fixture_data.h"
#include "model/element_store.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "plan_window_fixture.h"
#include "platform/text_codec.h"
#include "shell/file_commands.h"
#include "shell/plan_steps.h"
#include "support/checked_in_plans.h"

namespace {

namespace fs = std::filesystem;
using shell_test::PlanWindowFixture;

// A plan window on the shipped fixture catalogue, as the start-up leaves it.
struct RoundTrip : PlanWindowFixture {
    RoundTrip() {
        const platform::Status data = fixtures::WriteFixtureData(run.app.programFolder, run.app.dataFolder);
        EXPECT_TRUE(data.ok()) << data.error().message;
        shell::RunPlanStep(run, "InitBihinCatalog");
    }
    // The bytes of the save after the open of `file`.
    std::string OpenAndSave(const fs::path& file) {
        shell::CmdOpenFile(window, file.string());
        EXPECT_EQ(window.planPath, file.string());
        EXPECT_TRUE(shell::CmdFileSave(window));
        return testing_support::ReadFile(file);
    }
    void ExpectSecondSaveLikeTheFirst(const fs::path& file) {
        const std::string first = OpenAndSave(file);
        const std::string second = OpenAndSave(file);
        EXPECT_EQ(first.size(), second.size());
        EXPECT_TRUE(first == second)
            << "the bytes differ from offset "
            << std::distance(first.begin(),
                             std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first);
    }
};

TEST(PlanWindowRoundTrip, EveryCheckedInPlanOfTheSheetEngineSavesTheSameBytesTheSecondTime) {
    int tried = 0;
    for (const fs::path& plan : testing_support::CheckedInPlans()) {
        if (testing_support::HasStandInSheetBlock(plan)) continue;
        ++tried;
        SCOPED_TRACE(fs::relative(plan, KEST_SOURCE_DIR).string());
        RoundTrip f;
        const fs::path copy = f.run.app.env.BukkenRoot / "plan.jxz";
        fs::copy_file(plan, copy);
        f.ExpectSecondSaveLikeTheFirst(copy);
        EXPECT_TRUE(f.prompt.shown.empty()) << f.prompt.shown.front().text;
    }
    EXPECT_GE(tried, 2) << "the sample property and its re-save among them";
}

// One placed fixture of every record of the catalogue, with two names listed in a second kind, one
// with the symbol of its first kind and one with another.
TEST(PlanWindowRoundTrip, ANewPlanWithEveryCatalogueFixturePlacedSavesTheSameBytesTheSecondTime) {
    RoundTrip f;
    const fs::path ini = f.run.app.dataFolder / "bihin.ini";
    ASSERT_TRUE(
        testing_support::ReadFile(ini).ends_with(platform::ToCp932("[Extensive]\r\nIcon=kExtensive\r\n"
                                                                   "Folder=汎用\r\nName=汎用\r\n"
                                                                   "Item1=汎用,汎用\\汎用.jxp\r\n")));
    testing_support::WriteFile(
        ini, testing_support::ReadFile(ini) + platform::ToCp932("Item2=洋便器,トイレ\\洋便器.jxp\r\n"
                                                                "Item3=冷蔵庫,汎用\\汎用.jxp\r\n"));
    shell::RunPlanStep(f.run, "InitBihinCatalog");
    model::Plan& plan = f.run.plan;
    ASSERT_GT(plan.bihin.BihinCount, 10);
    for (int16_t i = 0; i < plan.bihin.BihinCount; ++i) {
        const int16_t code = plan.bihin.BihinTable[static_cast<size_t>(i)].Code;
        const model::ElementIndex made = model::NewElement(plan, model::LayerRoom1);
        ASSERT_NE(made, model::kNoElement);
        const model::RecordIndex record = model::NewBihinPlaceRecord(plan);
        model::PlanElement& el = plan.elements.At(made);
        el.Flags = model::KindCode(model::KindBihin);
        el.SubType = code;
        el.KindIndex = record;
        el.Count = 2;
        plan.elements.WritePoints(made) = model::PointList{{3000 * i, 0}, {3000 * i + 1000, 0}};
        plan.records.BihinPlaceRecords[record].Owner = made;
        model::ChangeBihinUseCount(plan, code, model::BihinUse::Add);
    }
    const fs::path file = f.run.app.env.BukkenRoot / "catalogue.jxz";
    f.prompt.chosenPaths.push_back(file.string());
    ASSERT_TRUE(shell::CmdFileSave(f.window));
    f.ExpectSecondSaveLikeTheFirst(file);
    EXPECT_TRUE(f.prompt.shown.empty()) << f.prompt.shown.front().text;
}

}  // namespace
