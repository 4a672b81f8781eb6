/*
 * Runs the design summary plugin against a real engine database in a temporary folder and checks
 * what plan events do while the sheet menus are hidden. HiddenRun builds the database, lends it to
 * the plugin list and registers the plugin. Each test then seeds rows or plan fields, sends a
 * NotRead, Renewed or Read event through RunPlanEvent, and looks at both the plan and the tables.
 */
#include "design_summary/hidden_summary.h"

#include <gtest/gtest.h>

#include "design_summary/design_summary_plugin.h"
#include "editor/plugins.h"
#include "model/app.h"
#include "platform/settings_store.h"
#include "summary/design_summary_defaults.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"
#include "support/run_program.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunProgram;

// Setup failures throw because gtest's ASSERT macros return from the function and cannot be used
// in a constructor.
struct HiddenRun {
    HiddenRun() {
        const auto built = summary::BuildEngineTemplate(
            summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"),
            dir / "jx_Engine3.ebf");
        if (!built || !summary::InitEngineDatabase(db, dir.path(), prompt))
            throw std::runtime_error("engine");
        app.dataFolder = dir.path();
        app.sheetMenusHidden = true;
        plugins.Lend(&db);
        design_summary::Register(plugins);
    }
    // Queries go through the sqlite3 program on the database file, not through db, so they see
    // what has really been stored. The program ends its output with a newline, hence the "\n" in
    // the expected strings.
    std::string Sql(const std::string& query) {
        return RunProgram({"sqlite3", db.EngineDbPath.string(), query});
    }

    // Declaration order matters: settings and app are built from the members above them, and the
    // folder outlives the database that lies in it.
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings{dir / "settings.ini"};
    model::App app{prompt, settings};
    summary::EngineDatabase db;
    editor::Plugins plugins;
    model::Plan plan;
};

TEST(HiddenSummary, TheStartWithoutAPlanRunsOkUnshownAndWritesTheAreaTable) {
    HiddenRun run;
    // Seeding 5 and 1 makes the zeros expected below a result of the event, and the count pins the
    // table at ten rows.
    ASSERT_EQ(run.Sql("UPDATE 面積表 SET 面積 = 5, DispFlag = 1; SELECT count(*) FROM 面積表 WHERE 面積 = 5"),
              "10\n");
    run.plan.BukkenData.Texts[0] = "前の図面";
    editor::RunPlanEvent(run.plugins, editor::PlanEvent::NotRead, run.app, run.plan);
    EXPECT_EQ(run.Sql("SELECT group_concat(printf('%.2f', 面積) || '/' || DispFlag, ',') FROM 面積表"),
              "0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0,0.00/0\n");
    EXPECT_EQ(run.plan.BukkenData.Texts[0], "");
    EXPECT_EQ(run.plan.BukkenData.Texts[5], "0.00");
    EXPECT_EQ(run.plan.BukkenData.Texts[4], "在来工法");
    EXPECT_EQ(run.plan.BukkenData.Noki1, 3400.0f);
    EXPECT_NE(run.plan.wide.BukkenSheetDirty, 0) << "the OK path built the exterior rows";
    EXPECT_TRUE(std::filesystem::exists(summary::PreferencePath(run.dir.path())));
    EXPECT_TRUE(run.prompt.shown.empty());
    EXPECT_EQ(run.Sql("SELECT count(*) FROM sqlite_master WHERE name = 'Temp物件シート'"), "0\n");
}

TEST(HiddenSummary, ANewPlanTakesTheDefaultsWithoutTheOkPath) {
    HiddenRun run;
    ASSERT_EQ(
        run.Sql(
            "INSERT INTO 物件シート (種別, シートNo, シートID, シート属性, 部位ID) VALUES (2, 1, 1, 0, 0); "
            "SELECT count(*) FROM 物件シート"),
        "1\n");
    // A nonzero flag is planted so that the 0 expected below must have been written by the event.
    run.plan.wide.BukkenSheetDirty = -1;
    run.plan.BukkenData.Texts[0] = "前の図面";
    editor::RunPlanEvent(run.plugins, editor::PlanEvent::Renewed, run.app, run.plan);
    EXPECT_EQ(run.Sql("SELECT count(*) FROM 物件シート"), "0\n");
    EXPECT_EQ(run.plan.wide.BukkenSheetDirty, 0);
    EXPECT_EQ(run.plan.BukkenData.Texts[0], "");
    EXPECT_EQ(run.plan.BukkenData.Koubai, 4.0f);
    EXPECT_EQ(run.plan.wide.Kouhou.KouhouMethod, 1);
    // The start without a plan leaves this file behind, so its absence tells the two paths apart.
    EXPECT_FALSE(std::filesystem::exists(summary::PreferencePath(run.dir.path())));
}

// A plan read in brings its construction method's default sheets into the fixture and item lists, by
// id; a plan without them leaves the lists as the database holds them.
TEST(HiddenSummary, AReadPlanSetsTheDefaultSheetsOfItsFixturesAndItems) {
    const char* const lists =
        "SELECT (SELECT group_concat(備品ID || '=' || デフォルト) FROM 備品リスト WHERE 備品ID IN (100, "
        "101)) "
        "|| ' ' || (SELECT group_concat(項目ID || '=' || デフォルト) FROM その他リスト WHERE 項目ID IN (1, "
        "2))";
    HiddenRun run;
    editor::RunPlanEvent(run.plugins, editor::PlanEvent::Read, run.app, run.plan);
    EXPECT_EQ(run.Sql(lists), "100=1,101=2 1=1,2=2\n");
    // The first number picks the list: 4 sets fixture 101 to sheet 7, 5 sets item 1 to sheet 9.
    // The row with 3 reaches neither list, so fixture 100 keeps 1 instead of taking 8.
    run.plan.wide.Kouhou.DefaultSheetTable = {{4, 101, 7, "", ""}, {5, 1, 9, "", ""}, {3, 100, 8, "", ""}};
    editor::RunPlanEvent(run.plugins, editor::PlanEvent::Read, run.app, run.plan);
    EXPECT_EQ(run.Sql(lists), "100=1,101=7 1=9,2=2\n");
}

}  // namespace
