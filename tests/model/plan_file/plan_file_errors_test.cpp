#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "platform/check.h"
#include "platform/log.h"
#include "sheet/engine/sheet_services_impl.h"
#include "support/temp_dir.h"

namespace plan_file_test {
namespace {

using model::Plan;

// A damaged file is refused with the block and the offset where reading stopped, in the error, in
// the detail of the message the user sees and in the log.
TEST(PlanFileErrors, ADamagedFileNamesItsBlockAndOffset) {
    TestRun run;
    FakeSheetServices sheet;
    model::NoSheetRows rows;
    const std::string sample = SamplePlanBytes(run, sheet, SheetContent::None);
    struct Case {
        const char* name;
        int16_t tag;
        std::string bytes;
    };
    std::vector<Case> cases;
    std::string negative = sample;
    PutInt16(negative, BlockOffset(negative, model::TagKabe) + 4, -3);
    cases.push_back({"a negative capacity", model::TagKabe, negative});
    std::string planes = sample;
    PutInt16(planes, BlockOffset(planes, model::TagElements) + 4, 2);  // the first element's points
    cases.push_back({"an array of two dimensions", model::TagElements, planes});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t blockStart = BlockOffset(sample, c.tag);
        const std::filesystem::path file = run.dir / "damaged.jxz";
        testing_support::WriteFile(file, c.bytes);
        run.prompt.shown.clear();
        platform::LogCapture log;
        Plan plan;
        platform::Result<model::PlanFileRead> s = model::ReadPlanFile(run.app, plan, file, sheet, rows);
        ASSERT_FALSE(s);
        const platform::Error& e = s.error();
        EXPECT_EQ(e.kind, platform::ErrorKind::Damaged);
        EXPECT_EQ(e.block, c.tag);
        ASSERT_TRUE(e.offset);
        EXPECT_GE(*e.offset, blockStart);
        EXPECT_LE(*e.offset, c.bytes.size());
        EXPECT_FALSE(e.field.empty());
        const std::string where = "offset " + std::to_string(*e.offset);
        ASSERT_EQ(run.prompt.shown.size(), 1u);
        EXPECT_EQ(run.prompt.shown[0].text, "読み込みに失敗しました");
        for (const std::string& text : {run.prompt.shown[0].detail, log.Text()}) {
            EXPECT_NE(text.find("block " + std::to_string(c.tag)), std::string::npos) << text;
            EXPECT_NE(text.find(where), std::string::npos) << text;
        }
        EXPECT_NE(log.Text().find("kest.model warning"), std::string::npos) << log.Text();
    }
}

// The sheet engine with an invariant that breaks while it reads the block.
class BreakingSheetServices : public model::SheetServices {
  public:
    void ResetSheetWorkspace(Plan& plan) override { engine_.ResetSheetWorkspace(plan); }
    void SaveSheetBlock(const Plan& plan, platform::ByteWriter& out) override {
        engine_.SaveSheetBlock(plan, out);
    }
    platform::Status LoadSheetBlock(Plan& plan, platform::ByteReader& in) override {
        platform::Status s = engine_.LoadSheetBlock(plan, in);
        KEST_CHECK_MSG(plan.sheet.LayerTable.Count < 0, "forced break in the sheet block");
        return s;
    }

  private:
    sheet::SheetEngineServices engine_;
};

// Rows of block 15 are held until the read ends; a read that ends early must forget them.
class HeldRows : public model::NoSheetRows {
  public:
    platform::Status LoadSheetRowBlock(platform::ByteReader& in) override {
        ++loads;
        return model::SheetRowStore::LoadSheetRowBlock(in);
    }
    void DiscardLoadedSheetRows() override { ++discards; }
    int loads = 0;
    int discards = 0;
};

// A fault of the program inside the sheet block is not a damaged sheet block: the read does not
// resume without sheets, it ends as an internal error that reaches the program's top level, with
// the open plan and the row store as they were. Outside the programs it aborts the run.
TEST(PlanFileErrors, AnInvariantBrokenInsideTheSheetBlockIsAnInternalError) {
    TestRun run;
    sheet::SheetEngineServices engine;
    const std::string sample = SamplePlanBytes(run, engine, SheetContent::Pages);
    BreakingSheetServices breaking;
    HeldRows rows;
    Plan plan;
    plan.BukkenData.Texts[0] = "開いていた図面";
    {
        platform::ScopedCheckFailure raise(platform::CheckFailure::Raise);
        platform::LogCapture log;
        EXPECT_THROW(model::ReadPlanBytes(run.app, plan, sample, breaking, rows), platform::InternalFault);
        EXPECT_NE(log.Text().find("forced break in the sheet block"), std::string::npos) << log.Text();
    }
    EXPECT_EQ(plan.BukkenData.Texts[0], "開いていた図面");
    EXPECT_EQ(rows.loads, 1);
    EXPECT_EQ(rows.discards, 1);
    EXPECT_DEATH(model::ReadPlanBytes(run.app, plan, sample, breaking, rows), "check failed.*forced break");
    // The same file reads whole through the engine itself.
    EXPECT_TRUE(model::ReadPlanBytes(run.app, plan, sample, engine, rows));
    EXPECT_GT(plan.sheet.LayerTable.Count, 0);
}

}  // namespace
}  // namespace plan_file_test
