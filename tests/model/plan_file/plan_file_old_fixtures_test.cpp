#include <gtest/gtest.h>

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

}  // namespace
}  // namespace plan_file_test
