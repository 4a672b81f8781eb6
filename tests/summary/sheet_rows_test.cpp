/*
 * Checks the estimate rows kept in the SQL table 物件シート and their hand-over through the in-memory
 * table f.db.sheetRows. WriteBukkenSheetTable moves the memory rows into SQL and empties memory;
 * ReadBukkenSheetTable fills memory again, sorted. Other tests change the SQL rows directly, by
 * upgrade or by owner, and check them with plain queries. The EngineSheetRowStore tests carry rows
 * between two databases as a byte block, where loading and applying are separate steps. Where a
 * step is made to fail, the tests look at what must stay unchanged as well as at the returned
 * failure.
 */
#include "summary/sheet_rows.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "summary/engine_sheet_row_store.h"
#include "summary/sheet_row_owners.h"

namespace {

using platform::DbValue;
using summary::BukkenSheetRow;
using summary::BukkenSheetTable;
using testing_support::ColumnOf;
using testing_support::EngineFixture;

// Fills the fields by position, so the argument order must follow the declaration of
// BukkenSheetRow. What a caller leaves out gets a fixed value that is neither empty nor zero, so a
// field lost on the way shows up in a comparison.
BukkenSheetRow Row(int16_t kind, int16_t owner, int16_t bui, std::string name = "洋室 標準",
                   std::string formula = "k1002") {
    return BukkenSheetRow{kind, owner, 1, std::move(name), 1, bui, 1101, 2.5f, std::move(formula)};
}

// The count leaves out the blank row appended at the end: three rows give a count of 3 and a
// vector of 4. A table that was read has the same shape, and without the extra row the equality
// checks against it would fail.
BukkenSheetTable Table(std::vector<BukkenSheetRow> rows) {
    BukkenSheetTable t;
    t.BukkenSheetRowCount = static_cast<int16_t>(rows.size());
    t.BukkenSheetRows = std::move(rows);
    t.BukkenSheetRows.emplace_back();
    return t;
}

// DbValue holds integers as 64-bit here, so expected columns are built from int64_t to compare
// equal with what ColumnOf returns.
std::vector<DbValue> Ints(std::initializer_list<int64_t> values) {
    std::vector<DbValue> out;
    for (int64_t v : values) out.emplace_back(v);
    return out;
}

TEST(SheetRows, HandOverWritesReadsBackInOrderAndStoresEmptyTextsAsNull) {
    EngineFixture f;
    // The rows go in unsorted on purpose. Reading returns them by kind, then owner, then part: (2,
    // -3, 10), (2, 7, 5), (2, 7, 10), (3, 4, 20), so a negative owner comes first. One name and
    // two formulas are empty, which gives the Null counts 1 and 2 below.
    f.db.sheetRows = Table({Row(3, 4, 20), Row(2, 7, 10, "", ""), Row(2, 7, 5), Row(2, -3, 10, "和室", "")});
    ASSERT_TRUE(summary::WriteBukkenSheetTable(f.db));
    EXPECT_EQ(f.db.sheetRows, BukkenSheetTable{});  // emptied after the write
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT COUNT(*) FROM 物件シート WHERE シート名 IS NULL"), Ints({1}));
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT COUNT(*) FROM 物件シート WHERE 計算式 IS NULL"), Ints({2}));

    // The Nulls in the two text columns come back as empty strings, so the round trip loses
    // nothing.
    ASSERT_TRUE(summary::ReadBukkenSheetTable(f.db));
    EXPECT_EQ(f.db.sheetRows,
              Table({Row(2, -3, 10, "和室", ""), Row(2, 7, 5), Row(2, 7, 10, "", ""), Row(3, 4, 20)}));

    // 部材ID and 積算数量 read Null as 0; a Null in a field read without a test is an error.
    ASSERT_TRUE(f.sql().Exec("UPDATE 物件シート SET 部材ID = NULL, 積算数量 = NULL"));
    ASSERT_TRUE(summary::ReadBukkenSheetTable(f.db));
    EXPECT_EQ(f.db.sheetRows.BukkenSheetRows[0].部材ID, 0);
    EXPECT_EQ(f.db.sheetRows.BukkenSheetRows[0].積算数量, 0.0f);
    // A table made by CREATE TABLE AS SELECT has no NOT NULL constraints, so it can hold the Null
    // in シート属性 that the read must refuse. シート名 is Null as well, but that one is allowed, and the
    // error names シート属性.
    ASSERT_TRUE(f.sql().ExecScript(
        "DROP TABLE 物件シート; CREATE TABLE 物件シート AS SELECT 2 AS 種別, 1 AS シートNo, "
        "1 AS シートID, NULL AS シート名, NULL AS シート属性, 1 AS 部位ID, NULL AS 部材ID, "
        "NULL AS 積算数量, NULL AS 計算式, 1 AS 積算ID"));
    // A copy taken before the failing read: a read that stops at a bad field must not leave a
    // half-filled table in memory.
    BukkenSheetTable before = f.db.sheetRows;
    auto failed = summary::ReadBukkenSheetTable(f.db);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "物件シート: field シート属性: Null where a value is required");
    EXPECT_EQ(f.db.sheetRows, before);
}

TEST(SheetRows, AFailedWriteLeavesThePreviousRows) {
    EngineFixture f;
    f.db.sheetRows = Table({Row(2, 1, 10), Row(2, 1, 20)});
    ASSERT_TRUE(summary::WriteBukkenSheetTable(f.db));
    // ABORT undoes just the statement that raised it and leaves the transaction open, so the write
    // itself has to roll back. The refused row is the second of three, so the failure falls in the
    // middle of the batch.
    ASSERT_TRUE(
        f.sql().ExecScript("CREATE TRIGGER refuse BEFORE INSERT ON 物件シート WHEN NEW.計算式 = 'boom' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    BukkenSheetTable incoming = Table({Row(4, 9, 1), Row(4, 9, 2, "x", "boom"), Row(4, 9, 3)});
    f.db.sheetRows = incoming;
    EXPECT_FALSE(summary::WriteBukkenSheetTable(f.db));
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT 部位ID FROM 物件シート ORDER BY 積算ID"), Ints({10, 20}));
    // Memory is emptied only by a write that succeeded; after a failure the incoming rows are
    // still there to be written again.
    EXPECT_EQ(f.db.sheetRows, incoming);
    EXPECT_FALSE(f.sql().InTransaction());

    // An empty row table empties 物件シート.
    f.db.sheetRows = BukkenSheetTable{};
    // The trigger is still in place, but it fires on inserts and an empty table inserts nothing.
    ASSERT_TRUE(summary::WriteBukkenSheetTable(f.db));
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT COUNT(*) FROM 物件シート"), Ints({0}));
}

TEST(SheetRows, MoreThan32767RowsCannotBeHandedOver) {
    EngineFixture f;
    // The recursion stops at i = 32768, one row more than the int16_t row count can hold.
    ASSERT_TRUE(
        f.sql().ExecScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768) "
                           "INSERT INTO 物件シート (種別, シートNo, シートID, シート属性, 部位ID) SELECT 2, "
                           "i % 1000, 1, 1, 10 FROM n"));
    auto s = summary::ReadBukkenSheetTable(f.db);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().message, "物件シート holds more than 32767 rows");
    // Numbering in the fresh table starts at 1, so this removes exactly one row and leaves 32767,
    // the largest count that fits. The vector then has 32768 elements because of the blank last
    // row.
    ASSERT_TRUE(f.sql().Exec("DELETE FROM 物件シート WHERE 積算ID = 1"));
    ASSERT_TRUE(summary::ReadBukkenSheetTable(f.db));
    EXPECT_EQ(f.db.sheetRows.BukkenSheetRowCount, 32767);
    EXPECT_EQ(f.db.sheetRows.BukkenSheetRows.size(), 32768u);
}

TEST(SheetRows, UpgradeRenumbersTheOldParts) {
    EngineFixture f;
    // Kind 3 gets each old part from 1 to 8 and a second part 6 whose 部材ID is Null. The other
    // kinds follow, to show which of them are renumbered.
    ASSERT_TRUE(f.sql().ExecScript(
        "INSERT INTO 物件シート (種別, シートNo, シートID, シート属性, 部位ID, 部材ID) VALUES "
        "(3, 1, 1, 1, 1, 5), (3, 1, 1, 1, 2, 5), (3, 1, 1, 1, 3, 5), (3, 1, 1, 1, 4, 5), (3, 1, 1, 1, 5, 5), "
        "(3, 1, 1, 1, 6, 5), (3, 1, 1, 1, 7, 5), (3, 1, 1, 1, 8, 5), (3, 1, 1, 1, 6, NULL), "
        "(2, 1, 1, 1, 3, 5), (4, 1, 1, 1, 2, 5), (1, 1, 1, 1, 0, 5), (5, 1, 1, 1, 7, 5)"));
    // Kind 3 goes through a mapping of its own: 3 becomes 50, 6 becomes 20 and 8 becomes 90. Nine
    // rows go in and eight come out, as the part 6 without a 部材ID is dropped. Kinds 2 and 4 are
    // multiplied by ten, while the 7 of kind 5 stays.
    ASSERT_TRUE(summary::UpgradeBukkenSheetBuiID(f.db));
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT 部位ID FROM 物件シート WHERE 種別 = 3 ORDER BY 積算ID"),
              Ints({10, 20, 50, 60, 70, 20, 80, 90}));
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT 部位ID FROM 物件シート WHERE 種別 <> 3 ORDER BY 積算ID"),
              Ints({30, 20, 0, 7}));

    // A part that would overflow its 16-bit field stops the upgrade as a whole.
    ASSERT_TRUE(f.sql().Exec("UPDATE 物件シート SET 部位ID = 4000 WHERE 種別 = 4"));
    // 4000 times ten is 40000, above 32767. The row of kind 2 must still be 30, not 300: a second
    // successful run would multiply again, so a partly applied upgrade could not simply be
    // repeated.
    EXPECT_FALSE(summary::UpgradeBukkenSheetBuiID(f.db));
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT 部位ID FROM 物件シート WHERE 種別 = 2"), Ints({30}));
}

TEST(SheetRows, RowsOfOneOwnerAreInsertedCopiedAndDeleted) {
    EngineFixture f;
    // Room sheet 2 of the catalogue (和室 標準), in 部位ID and 積算ID order.
    ASSERT_TRUE(summary::InsertHeyaSheetRows(f.db, 5, 2));
    auto parts =
        ColumnOf(f.sql(), "SELECT 部位ID FROM 物件シート WHERE 種別 = 2 AND シートNo = 5 ORDER BY 積算ID");
    EXPECT_EQ(
        parts,
        ColumnOf(f.sql(), "SELECT 部位ID FROM 積算部屋マスタ WHERE シートID = 2 ORDER BY 部位ID, 積算ID"));
    // DISTINCT folds all inserted rows into one value, which proves that they share the sheet's
    // name and attribute. The final 1 says that 積算数量 is Null.
    EXPECT_EQ(
        ColumnOf(
            f.sql(),
            "SELECT DISTINCT シート名 || '/' || シート属性 || '/' || (積算数量 IS NULL) FROM 物件シート"),
        std::vector<DbValue>{DbValue("和室 標準/2/1")});

    // A master row whose sheet is gone still gives rows that can be handed over.
    ASSERT_TRUE(f.sql().Exec(
        "INSERT INTO 積算部屋マスタ (シートID, 部位ID, 部材ID, 計算式) VALUES (999, 10, 1, 'k1002')"));
    ASSERT_TRUE(summary::InsertHeyaSheetRows(f.db, 6, 999));
    // The attribute is stored as 0 rather than Null, because reading refuses a Null there.
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT シート属性 FROM 物件シート WHERE シートNo = 6"), Ints({0}));
    ASSERT_TRUE(summary::ReadBukkenSheetTable(f.db));

    // This row has the same owner number 5 but kind 3. Copying and deleting for kind 2 must leave
    // it alone, as an owner is identified by kind and number together.
    ASSERT_TRUE(f.sql().Exec(
        "INSERT INTO 物件シート (種別, シートNo, シートID, シート属性, 部位ID) VALUES (3, 5, 1, 1, 10)"));
    ASSERT_TRUE(summary::CopySheetRows(f.db, 2, 5, -8));
    EXPECT_EQ(
        ColumnOf(f.sql(), "SELECT 部位ID FROM 物件シート WHERE 種別 = 2 AND シートNo = -8 ORDER BY 積算ID"),
        parts);
    EXPECT_EQ(ColumnOf(f.sql(), "SELECT COUNT(*) FROM 物件シート WHERE 種別 = 3"), Ints({1}));
    // Each owner is listed once however many rows it has, in ascending order with negative numbers
    // first.
    auto owners = summary::GetSheetNumbersOfKind(f.db, 2);
    EXPECT_EQ(owners.value(), (std::vector<int16_t>{-8, 5, 6}));

    ASSERT_TRUE(summary::DeleteSheetRows(f.db, 2, 5));
    EXPECT_EQ(summary::GetSheetNumbersOfKind(f.db, 2).value(), (std::vector<int16_t>{-8, 6}));
    EXPECT_EQ(summary::GetSheetNumbersOfKind(f.db, 3).value(), (std::vector<int16_t>{5}));
    // A kind without rows is an empty list, not a failure.
    EXPECT_TRUE(summary::GetSheetNumbersOfKind(f.db, 4).value().empty());
}

TEST(EngineSheetRowStore, Block15CarriesTheRowsFromOneDatabaseToAnother) {
    EngineFixture from;
    std::vector<BukkenSheetRow> rows = {Row(2, 1, 10, "洋室 標準", "k1002"), Row(2, 1, 20, "", ""),
                                        Row(5, -2, 0, "手摺 アルミ", "")};
    from.db.sheetRows = Table(rows);
    ASSERT_TRUE(summary::WriteBukkenSheetTable(from.db));
    summary::EngineSheetRowStore source(from.db);
    platform::ByteWriter out;
    ASSERT_TRUE(source.SaveSheetRowBlock(out));
    EXPECT_EQ(from.db.sheetRows, BukkenSheetTable{});

    EngineFixture to;
    ASSERT_TRUE(to.sql().Exec(
        "INSERT INTO 物件シート (種別, シートNo, シートID, シート属性, 部位ID) VALUES (4, 9, 1, 1, 1)"));
    summary::EngineSheetRowStore target(to.db);
    platform::ByteReader in(out.Bytes(), "block 15");
    // Loading only keeps the decoded rows in the store; the database still has its one old row
    // until they are applied.
    ASSERT_TRUE(target.LoadSheetRowBlock(in));
    EXPECT_EQ(ColumnOf(to.sql(), "SELECT COUNT(*) FROM 物件シート"),
              Ints({1}));  // not before the read succeeds
    // Applying replaces the whole table, so the old row of kind 4 is gone afterwards. With 28 the
    // parts keep their numbers.
    ASSERT_TRUE(target.ApplyLoadedSheetRows(28));
    ASSERT_TRUE(summary::ReadBukkenSheetTable(to.db));
    EXPECT_EQ(to.db.sheetRows, Table(rows));
    EXPECT_EQ(ColumnOf(to.sql(), "SELECT COUNT(*) FROM 物件シート WHERE シート名 IS NULL OR 計算式 IS NULL"),
              Ints({2}));

    // An old file gets its parts renumbered in the same step.
    platform::ByteReader again(out.Bytes());
    ASSERT_TRUE(target.LoadSheetRowBlock(again));
    // The same bytes applied with 13 are renumbered: 10 and 20 become 100 and 200, and the 0 of
    // kind 5 stays 0.
    ASSERT_TRUE(target.ApplyLoadedSheetRows(13));
    EXPECT_EQ(ColumnOf(to.sql(), "SELECT 部位ID FROM 物件シート ORDER BY 積算ID"), Ints({100, 200, 0}));
}

TEST(EngineSheetRowStore, ElementOperationsReturnTheirFailure) {
    EngineFixture f;
    ASSERT_TRUE(summary::InsertHeyaSheetRows(f.db, 3, 1));
    summary::EngineSheetRowStore store(f.db);
    EXPECT_TRUE(model::CopyHeyaSheetRows(store, 3, 4));
    EXPECT_TRUE(model::DeleteHeyaSheetRows(store, 3));
    EXPECT_EQ(store.GetSheetNumbersOfKind(2).value(), std::vector<int16_t>{4});

    // Without a connection each operation has to return a failure its caller can see.
    f.db.mainConnection.reset();
    EXPECT_FALSE(model::DeleteTateguSheetRows(store, 4));
    EXPECT_FALSE(model::CopyHeyaSheetRows(store, 4, 5));
    EXPECT_FALSE(store.GetSheetNumbersOfKind(2));
    EXPECT_FALSE(store.ApplyLoadedSheetRows(28));
}

}  // namespace
