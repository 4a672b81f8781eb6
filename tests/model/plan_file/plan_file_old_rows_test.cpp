/*
 * Checks what reading an old plan file does to the estimation rows in the engine database. Rows go
 * into 物件シート, OldHouseFile takes them through the row store into the file bytes, and the table is
 * then emptied and given one different row. Reading the bytes back shows whether the table ends
 * with the file's rows, cleaned up by the upgrade, or keeps what it had.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "model/plan_file/plan_file.h"
#include "plan_file_fixture.h"
#include "plan_file_old_fixture.h"
#include "summary/engine_db.h"
#include "summary/engine_sheet_row_store.h"
#include "summary/engine_template.h"

namespace plan_file_test {
namespace {

using model::Plan;
using Row = std::tuple<int, int, int>;  // 種別, シートNo, 部位ID

struct OldEngineRun {
    TestRun run;
    // Has to stand before the row store, which is built on it: members are initialised in
    // declaration order and destroyed in reverse.
    summary::EngineDatabase db;
    summary::EngineSheetRowStore rows{db};
    FakeSheetServices sheet;

    OldEngineRun() {
        auto made = summary::BuildEngineTemplate(
            summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"),
            run.app.dataFolder / "jx_Engine3.mfl");
        // The ASSERT macros return from their function and cannot be used in a constructor, so a
        // failed setup throws and ends the test.
        if (!made) throw std::runtime_error(made.error().message);
        auto opened = summary::InitEngineDatabase(db, run.app.dataFolder, run.prompt);
        if (!opened) throw std::runtime_error(opened.error().message);
    }
    void Exec(const std::string& sql) { ASSERT_TRUE(db.mainConnection->Exec(sql)); }
    void Insert(const std::vector<Row>& rows) {
        for (const auto& [kind, no, part] : rows)
            Exec("INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID) VALUES (" +
                 std::to_string(kind) + ", " + std::to_string(no) + ", 1, '行', 1, " + std::to_string(part) +
                 ")");
    }
    std::vector<Row> Rows() {
        auto s = db.mainConnection->Prepare(
            "SELECT 種別, シートNo, 部位ID FROM 物件シート ORDER BY 種別, シートNo");
        EXPECT_TRUE(s);
        std::vector<Row> out;
        for (auto row = s.value().Step(); row && row.value(); row = s.value().Step())
            out.emplace_back(static_cast<int>(s.value().Column(0).Integer()),
                             static_cast<int>(s.value().Column(1).Integer()),
                             static_cast<int>(s.value().Column(2).Integer()));
        return out;
    }
};

// The rows of an old file replace those of the database first; then the wall rows of no wall with
// rows go, and so do the rows of the walls the upgrade deletes. A read that fails changes no row.
TEST(PlanFileOldRows, WallRowsFollowTheUpgradedWallsOnceTheFileRowsAreIn) {
    // 3 is the last version whose wall rows are cleaned up, 4 the first that keeps them.
    for (int16_t version : {3, 4}) {
        SCOPED_TRACE(version);
        OldEngineRun e;
        OldHouse h = BuildOldHouse();
        // The room's part 3 shows the renumbering to 30. No wall of the house has number 40, so in
        // version 3 its row goes, as does that of the zero-length wall.
        e.Insert({{2, h.room.value(), 3}, {5, h.wall.value(), 1}, {5, h.zeroWall.value(), 1}, {5, 40, 1}});
        const std::string file = OldHouseFile(h, version, std::nullopt, &e.rows);
        // Row 41 is not in the file, so a successful read must remove it.
        e.Exec("DELETE FROM 物件シート");
        e.Insert({{5, 41, 1}});

        Plan plan;
        ASSERT_TRUE(model::ReadPlanBytes(e.run.app, plan, file, e.sheet, e.rows));
        // Files up to version 13 get the new part numbering as well.
        const std::vector<Row> expected =
            version < 4 ? std::vector<Row>{{2, h.room.value(), 30}, {5, h.wall.value(), 1}}
                        : std::vector<Row>{{2, h.room.value(), 30},
                                           {5, h.wall.value(), 1},
                                           {5, h.zeroWall.value(), 1},
                                           {5, 40, 1}};
        EXPECT_EQ(e.Rows(), expected);
    }

    OldEngineRun e;
    OldHouse h = BuildOldHouse();
    e.Insert({{5, h.zeroWall.value(), 1}, {5, 40, 1}});
    // No fitting record has index 500, so the upgrade fails; row 41 must then survive and no row
    // of the file appear.
    h.plan.elements.At(h.window).KindIndex = model::RecordIndex{500};
    const std::string damaged = OldHouseFile(h, 3, std::nullopt, &e.rows);
    e.Exec("DELETE FROM 物件シート");
    e.Insert({{5, 41, 1}});
    Plan plan;
    EXPECT_FALSE(model::ReadPlanBytes(e.run.app, plan, damaged, e.sheet, e.rows));
    EXPECT_EQ(e.Rows(), (std::vector<Row>{{5, 41, 1}}));
}

}  // namespace
}  // namespace plan_file_test
