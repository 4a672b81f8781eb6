// The fitting catalogue's work copy made from a catalogue whose declared types came from elsewhere.
#include "elements/fittings/tategu_work_list.h"

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Sqlite3(const fs::path& db, const std::string& sql) {
    return testing_support::RunProgram({"sqlite3", "-batch", db.string(), sql});
}

// Quoted, a declared type reads back as any text: here one that would add a column and one that would
// make 画像 a generated column, so that the rows would land one field off. The work copy has exactly
// the catalogue's fields, a plain type such as TEXT(50) kept, and the same rows.
TEST(TateguWorkList, ADeclaredTypeThatIsNoTypeNameStaysOutOfTheCopy) {
    testing_support::TempDir dir;
    const fs::path engine = dir / "engine.db";
    Sqlite3(engine, R"sql(CREATE TABLE 建具リスト (建具種別ID INT16 NOT NULL PRIMARY KEY,
        建具種別 "TEXT(50), 余分 TEXT", 画像 "TEXT AS (1)", 幅 TEXT(10), DispCode INT32);
        INSERT INTO 建具リスト VALUES (1, '引違い窓', 'door.bmp', '1690', 1), (2, '片開き', NULL, '780', 2);)sql");
    platform::Result<std::unique_ptr<fittings::TateguWorkList>> list = fittings::TateguWorkList::Open(engine);
    ASSERT_TRUE(list) << list.error().message;
    platform::Result<std::vector<fittings::TateguListRow>> rows = list.value()->Rows();
    ASSERT_TRUE(rows) << rows.error().message;
    ASSERT_EQ(rows.value().size(), 2u);
    EXPECT_EQ(rows.value()[0].name, "引違い窓");
    EXPECT_EQ(rows.value()[0].image, "door.bmp");
    EXPECT_EQ(rows.value()[1].image, "");
    list.value().reset();
    EXPECT_EQ(Sqlite3(engine, "SELECT name, type, hidden FROM pragma_table_xinfo('Temp建具リスト')"),
              "建具種別ID|INT16|0\n建具種別||0\n画像||0\n幅|TEXT(10)|0\nDispCode|INT32|0\n");
}

}  // namespace
