#include <gtest/gtest.h>

#include <string>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

using model::Plan;

struct Saving {
    TestRun run;
    FakeSheetServices sheet;
    model::NoSheetRows rows;
    Plan plan;

    Saving() {
        BuildSamplePlan(run, plan, sheet, SheetContent::None);
        EXPECT_TRUE(model::IsPlanModified(plan));
    }
    // 0, or the code of the failure.
    int32_t Write(const std::filesystem::path& file, model::SaveMode mode = model::SaveMode::Normal) {
        platform::Status s = model::WritePlanFile(run.app, plan, file, sheet, rows, mode);
        return s ? 0 : s.error().code;
    }
};

TEST(PlanFileWrite, ANormalSaveMarksThePlanSavedAndACopyDoesNot) {
    Saving s;
    const std::filesystem::path file = s.run.dir / "a.jxz";
    ASSERT_EQ(s.Write(file, model::SaveMode::KeepModified), 0);
    EXPECT_TRUE(model::IsPlanModified(s.plan));
    ASSERT_EQ(s.Write(file), 0);
    EXPECT_FALSE(model::IsPlanModified(s.plan));
    EXPECT_EQ(testing_support::ReadFile(file).substr(0, 2), std::string("\0\0", 2));
    // No temporary file is left beside the target.
    for (const auto& entry : std::filesystem::directory_iterator(s.run.dir.path()))
        EXPECT_TRUE(entry.path().filename() == "a.jxz" || entry.path().filename() == "data") << entry.path();
}

// A save that cannot be made says so, leaves the plan modified and the file at the target whole.
TEST(PlanFileWrite, AFailedSaveKeepsTheOldFileAndTheModifiedState) {
    Saving s;
    const int32_t missingFolder = s.Write(s.run.dir / "無いフォルダ" / "a.jxz");
    EXPECT_EQ(missingFolder, model::kPlanFileAccessError);
    EXPECT_TRUE(model::IsPlanModified(s.plan));
    ASSERT_EQ(s.run.prompt.shown.size(), 1u);
    EXPECT_EQ(s.run.prompt.shown[0].text.rfind("書き込みに失敗しました。\r\n", 0), 0u)
        << s.run.prompt.shown[0].text;
    EXPECT_EQ(s.run.prompt.shown[0].icon, platform::PromptIcon::Error);

    const std::filesystem::path file = s.run.dir / "b.jxz";
    testing_support::WriteFile(file, "the plan saved before");
    s.plan.BukkenData.Texts[12] = std::string(40000, 'x');  // longer than a text field can hold
    EXPECT_EQ(s.Write(file), model::kPlanDataError);
    EXPECT_EQ(testing_support::ReadFile(file), "the plan saved before");
    EXPECT_TRUE(model::IsPlanModified(s.plan));
    EXPECT_EQ(s.run.prompt.shown.size(), 2u);
}

}  // namespace
}  // namespace plan_file_test
