#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "platform/atomic_file.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

// The sample property of the program folder is the sample house as the writer writes it today; a
// change of the writer or of the house rewrites it here.
TEST(SamplePlan, ThePropertyInTheProgramFolderIsWhatTheWriterWrites) {
    TestRun run;
    sheet::SheetEngineServices sheet;
    const std::string bytes = SamplePlanBytes(run, sheet, SheetContent::Pages);
    const std::filesystem::path file =
        std::filesystem::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    if (!std::filesystem::exists(file) || testing_support::ReadFile(file) != bytes) {
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(platform::AtomicSaveBytes(file, bytes));
        std::printf("rewrote %s\n", file.string().c_str());
    }
    EXPECT_EQ(testing_support::ReadFile(file), bytes);

    model::Plan plan;
    model::NoSheetRows rows;
    ASSERT_TRUE(model::ReadPlanFile(run.app, plan, file, sheet, rows));
    EXPECT_NE(plan.elements.LayerHeads[model::LayerRoom1].Head, model::kNoElement);
    EXPECT_NE(plan.elements.LayerHeads[model::LayerRoom2].Head, model::kNoElement);
    EXPECT_EQ(plan.BukkenData.Texts[0], "サンプル邸新築工事");
}

}  // namespace
}  // namespace plan_file_test
