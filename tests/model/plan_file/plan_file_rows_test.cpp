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

// The estimation rows travel with the plan and take effect only from a block 15 read whole: not from
// a failed read, nor from a file cut short inside the block; a file cut later keeps them.
TEST(PlanFileRows, RowsOfBlock15TakeEffectOnlyFromABlockReadWhole) {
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
    const size_t rowBlock = BlockOffset(file, model::TagSheetData);
    std::string negative = file;
    PutInt16(negative, BlockOffset(negative, model::TagKabe) + 4, -3);
    std::string noSheets = file;
    noSheets[BlockOffset(noSheets, model::TagSheetBlock) + 2] = 'X';

    struct Case {
        const char* name;
        std::string bytes;
        bool opens;
        const char* names;
    };
    const Case cases[] = {
        {"refused", negative, false, "洋室 標準"},
        {"cut inside block 15", file.substr(0, rowBlock + 20), true, "洋室 標準"},
        {"cut behind block 15", file.substr(0, file.size() - 3), true, "洋室 標準,窓"},
        {"a damaged sheet block", noSheets, true, "洋室 標準,窓"},
        {"whole", file, true, "洋室 標準,窓"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(e.db.mainConnection->Exec("DELETE FROM 物件シート WHERE 種別 = 3"));
        Plan read;
        EXPECT_EQ(static_cast<bool>(model::ReadPlanBytes(e.run.app, read, c.bytes, sheet, e.rows)), c.opens);
        EXPECT_EQ(e.Names(), c.names);
    }
}

}  // namespace
}  // namespace plan_file_test
