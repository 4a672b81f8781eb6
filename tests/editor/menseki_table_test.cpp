/*
 * Checks that the plan's summary and area texts are written as numbers into the area table, and
 * that full-width characters are converted to ASCII. The table lives in a temporary database whose
 * rows start with values the writer must replace.
 */
#include "editor/commands/menseki_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/temp_dir.h"

namespace editor_test {
namespace {

// The area table as the engine database holds it; row 10 is left out to show a missing row passed over.
struct AreaTable {
    // Declared before db so that it is destroyed after it: the database closes before its
    // directory is removed.
    testing_support::TempDir dir;
    platform::SqliteDb db =
        std::move(platform::SqliteDb::Open(dir / "engine.db", {platform::SqliteCreate::Yes}).value());

    // Each row starts as 9 with its flag set, so an expected 0.0/0 can only come from a write.
    AreaTable() {
        EXPECT_TRUE(
            db.ExecScript("CREATE TABLE 面積表 (ID INT16 NOT NULL PRIMARY KEY, 面積 DOUBLE NOT NULL "
                          "DEFAULT 0, DispFlag BOOLEAN NOT NULL DEFAULT 0);"
                          "INSERT INTO 面積表 (ID, 面積, DispFlag) VALUES (1, 9, 1), (2, 9, 1), "
                          "(3, 9, 1), (4, 9, 1), (5, 9, 1), (6, 9, 1), (7, 9, 1), (8, 9, 1), (9, 9, 1);")
                .ok());
    }
    // Joins area and flag into one text, such as 165.29/1. The row must exist, or the step check
    // fails.
    std::string Row(int id) {
        platform::SqliteStatement s =
            std::move(db.Prepare("SELECT 面積 || '/' || DispFlag FROM 面積表 WHERE ID = ?1").value());
        s.Bind(1, platform::DbValue(int64_t{id}));
        EXPECT_TRUE(s.Step().value());
        return s.Column(0).Text();
    }
};

TEST(MensekiTable, RowsTakeTheSummaryAndAreaTexts) {
    AreaTable t;
    model::Plan plan;
    model::BukkenRecord& b = plan.BukkenData;
    b.Texts[5] = "１６５．２９";  // typed with full-width digits
    b.Texts[8] = "52.99";
    b.Texts[9] = "";
    b.Texts[10] = "0.00";
    b.Texts[7] = "52.99";
    b.Texts[6] = "60.03";
    b.Texts[14] = "広い";  // no number: stored as 0
    b.Texts[13] = "3.31";
    plan.wide.AreaValueStrings[1] = "2.30";
    plan.wide.AreaValueStrings[0] = "'; DROP TABLE 面積表; --";

    ASSERT_TRUE(editor::WriteMensekiTable(plan, t.db).ok());
    // In ID order. The flag follows the number: an empty text, 0.00 and a text without a number
    // all give 0.0/0.
    const char* expected[] = {"165.29/1", "52.99/1", "0.0/0",  "0.0/0", "52.99/1",
                              "60.03/1",  "0.0/0",   "3.31/1", "2.3/1"};
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(t.Row(id), expected[id - 1]) << "ID " << id;
    platform::SqliteStatement count = std::move(t.db.Prepare("SELECT COUNT(*) FROM 面積表").value());
    ASSERT_TRUE(count.Step().value());
    // Still nine: writing updates rows and does not add the absent tenth.
    EXPECT_EQ(count.Column(0).Integer(), 9);
}

// Each full-width character takes three bytes in UTF-8, so the first text shrinks from 15 bytes to
// 5.
TEST(MensekiTable, FullWidthCharactersBecomeAscii) {
    EXPECT_EQ(editor::ToHalfWidth("１２．５０"), "12.50");
    EXPECT_EQ(editor::ToHalfWidth("－０．０１ｍ"), "-0.01m");
    EXPECT_EQ(editor::ToHalfWidth("面積12"), "面積12");
    EXPECT_EQ(editor::ToHalfWidth("\xEF\xBC"), "\xEF\xBC");  // a cut sequence stays as it is
}

}  // namespace
}  // namespace editor_test
