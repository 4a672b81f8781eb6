#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "plan_file_old_fixture.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

// The old house of every version is checked in as the writer of older block forms writes it, with the
// file that reading it and saving again gives; both must hold byte for byte, so a change of the
// reader, the upgrade steps or the writer that moves a single byte shows here.
TEST(PlanFileOldFixtures, EveryVersionReadsAndSavesToItsCheckedInBytes) {
    TestRun run;
    WriteHeimenIni(run, "[TextureFolder]\r\nFolder1=外観\\\r\n");
    FakeSheetServices sheet;
    const OldHouse house = BuildOldHouse();
    for (int16_t v = 1; v <= 28; ++v) {
        SCOPED_TRACE(v);
        const std::filesystem::path file = FixtureFolder() / ("old_v" + std::to_string(v) + ".jxz");
        ExpectFixtureBytes(file, OldHouseFile(house, v));

        model::Plan plan;
        model::NoSheetRows rows;
        ASSERT_TRUE(model::ReadPlanBytes(run.app, plan, testing_support::ReadFile(file), sheet, rows));
        platform::Result<std::string> saved = model::MakePlanFileBytes(plan, sheet, rows);
        ASSERT_TRUE(saved) << saved.error().message;
        ExpectFixtureBytes(FixtureFolder() / ("old_v" + std::to_string(v) + ".resaved.jxz"), saved.value());
    }
}

// What the upgrade of every version saves is a sound file of the current version to the independent
// reader, the fixture tables converted from the old blocks among it.
TEST(PlanFileOldFixtures, TheIndependentReaderAcceptsEverySavedUpgrade) {
    const std::filesystem::path checker = FixtureFolder().parent_path() / "check_plan_file.py";
    for (int16_t v = 1; v <= 28; ++v) {
        const std::filesystem::path file = FixtureFolder() / ("old_v" + std::to_string(v) + ".resaved.jxz");
        // Their sheet block is the model tests' stand-in, not the sheet engine's.
        const std::string command =
            "python3 '" + checker.string() + "' --skip-sheet-block '" + file.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
}

}  // namespace
}  // namespace plan_file_test
