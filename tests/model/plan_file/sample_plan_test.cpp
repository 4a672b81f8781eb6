#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

// The sample property of the program folder is checked in: the writer must still write the sample
// house to exactly its bytes, and the sample read and saved again must give the checked-in resaved
// file (the read empties the unused layer entry, so the two differ there).
TEST(SamplePlan, ThePropertyInTheProgramFolderIsWhatTheWriterWrites) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    const std::filesystem::path file =
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    ExpectFixtureBytes(file, SamplePlanBytes(run, sheet, SheetContent::Pages));

    model::Plan plan;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanFile(run.app, plan, file, sheet, rows));
    EXPECT_NE(plan.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
    EXPECT_NE(plan.elements.LayerHeads[model::LayerRoom2].Head, model::kNoElement);
    EXPECT_EQ(plan.BukkenData.Texts[0], "サンプル邸新築工事");
    const platform::Result<std::string> saved = model::MakePlanFileBytes(plan, sheet, rows);
    ASSERT_TRUE(saved) << saved.error().message;
    ExpectFixtureBytes(FixtureFolder() / "sample.resaved.jxz", saved.value());
}

}  // namespace
}  // namespace plan_file_test
