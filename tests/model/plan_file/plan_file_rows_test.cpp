#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "summary/engine_db.h"
#include "summary/engine_sheet_row_store.h"
#include "summary/engine_template.h"

namespace plan_file_test {
namespace {

using model::Plan;

// A fresh engine database in the run's data folder, made from the SQL sources.
struct EngineRun {
    TestRun run;
    summary::EngineDatabase db;
    summary::EngineSheetRowStore rows{db};

    EngineRun() {
        const std::filesystem::path dataFolder = run.app.dataFolder;
        auto made = summary::BuildEngineTemplate(
            summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"),
            dataFolder / "jx_Engine3.mfl");
        if (!made) throw std::runtime_error(made.error().message);
        auto opened = summary::InitEngineDatabase(db, dataFolder, run.prompt);
        if (!opened) throw std::runtime_error(opened.error().message);
    }
    std::string Names() {
        auto s = db.mainConnection->Prepare(
            "SELECT group_concat(シート名, ',') FROM (SELECT シート名 FROM 物件シート ORDER BY 種別)");
        EXPECT_TRUE(s);
        auto row = s.value().Step();
        EXPECT_TRUE(row && row.value());
        const platform::DbValue v = s.value().Column(0);
        return v.IsText() ? v.Text() : std::string();
    }
};

// The estimation rows travel with the plan and take effect only when the whole file was read.
TEST(PlanFileRows, RowsOfBlock15TakeEffectOnlyAfterASuccessfulRead) {
    EngineRun e;
    FakeSheetServices sheet;
    ASSERT_TRUE(e.db.mainConnection->Exec(
        "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID) VALUES "
        "(2, 0, 1, '洋室 標準', 1, 10), (3, 5, 2, '窓', 1, 20)"));
    Plan plan;
    BuildSamplePlan(e.run, plan, sheet, SheetContent::None);
    platform::Result<std::string> bytes = model::MakePlanFileBytes(plan, sheet, e.rows);
    ASSERT_TRUE(bytes) << bytes.error().message;
    const std::string file = bytes.value();

    ASSERT_TRUE(e.db.mainConnection->Exec("DELETE FROM 物件シート WHERE 種別 = 3"));
    Plan read;
    EXPECT_FALSE(model::ReadPlanBytes(e.run.app, read, file.substr(0, file.size() - 3), sheet, e.rows));
    EXPECT_EQ(e.Names(), "洋室 標準");
    ASSERT_TRUE(model::ReadPlanBytes(e.run.app, read, file, sheet, e.rows));
    EXPECT_EQ(e.Names(), "洋室 標準,窓");
}

}  // namespace
}  // namespace plan_file_test
