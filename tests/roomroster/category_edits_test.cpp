/*
 * Checks the functions that edit and read category and membership rows against a real SQLite file.
 * Edits go in through the connection db, and their effect is read back by path with Sqlite,
 * CategoryDump or MemberDump, so a change must have reached the file when the call returns. Tests
 * begin with FiveCategories or with rows of their own and compare exact ids and order numbers.
 */
#include "roomroster/category_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roomroster/roster_session.h"
#include "roster_fixture.h"

namespace roomroster_test {
namespace {

using roomroster::MoveDirection;

class CategoryEdits : public RosterFolder {
  protected:
    // The RosterFolder part is constructed before db, so the database path is ready to be opened
    // here.
    CategoryEdits() : db(std::move(platform::SqliteDb::Open(database).value())) {}

    // Five categories A to E with ids 11 to 15 in that order, each with the members the script gives.
    void FiveCategories() {
        // Member values are RecID, 分類ID, リストID and DispCode: (10,13,6,2) is record 10, which puts
        // room 6 second in category 13. Category 15 has no members, and 11 is the largest record.
        Sqlite(database,
               "DELETE FROM 分類リスト部屋; DELETE FROM 分類属性部屋;"
               "INSERT INTO 分類リスト部屋 VALUES (11,'A',1),(12,'B',2),(13,'C',3),(14,'D',4),(15,'E',5);"
               "INSERT INTO 分類属性部屋 VALUES (1,11,1,1),(2,12,2,1),(3,12,3,2),(4,14,4,1),(9,13,5,1),"
               "(10,13,6,2),(11,13,7,3);");
    }

    platform::SqliteDb db;
};

TEST_F(CategoryEdits, TheFirstCategoryOfAnEmptyTableGetsIdAndOrderOne) {
    Sqlite(database, "DELETE FROM 分類リスト部屋;");
    ASSERT_EQ(roomroster::AddCategoryRow(db, "居間").value(), 1);
    EXPECT_EQ(CategoryDump(database), "1|居間|1\n");
    ASSERT_EQ(roomroster::AddCategoryRow(db, "寝室").value(), 2);
    EXPECT_EQ(CategoryDump(database), "1|居間|1\n2|寝室|2\n");
}

TEST_F(CategoryEdits, MovesSwapANeighbourAndStopAtTheEnds) {
    FiveCategories();
    const std::string start = CategoryDump(database);
    // The arguments are the row's index, the list's length, the id and the direction. Index 0
    // going up and index 4 of 5 going down have no neighbour, which counts as success and changes
    // nothing.
    ASSERT_TRUE(roomroster::MoveCategoryRow(db, 0, 5, 11, MoveDirection::Up).ok());
    ASSERT_TRUE(roomroster::MoveCategoryRow(db, 4, 5, 15, MoveDirection::Down).ok());
    EXPECT_EQ(CategoryDump(database), start);
    ASSERT_TRUE(roomroster::MoveCategoryRow(db, 2, 5, 13, MoveDirection::Up).ok());
    EXPECT_EQ(CategoryDump(database), "11|A|1\n12|B|3\n13|C|2\n14|D|4\n15|E|5\n");
    ASSERT_TRUE(roomroster::MoveCategoryRow(db, 1, 5, 13, MoveDirection::Down).ok());
    EXPECT_EQ(CategoryDump(database), start);
}

TEST_F(CategoryEdits, AMoveOverGapsNumbersTheListFirst) {
    Sqlite(database,
           "DELETE FROM 分類リスト部屋; INSERT INTO 分類リスト部屋 VALUES (1,'A',1),(2,'B',3),(3,'C',7);");
    // Orders 1, 3, 7 first become 1, 2, 3, then C and B swap to give C 2 and B 3.
    ASSERT_TRUE(roomroster::MoveCategoryRow(db, 2, 3, 3, MoveDirection::Up).ok());
    EXPECT_EQ(CategoryDump(database), "1|A|1\n2|B|3\n3|C|2\n");
    // Members too, within their category alone.
    Sqlite(
        database,
        "DELETE FROM 分類属性部屋; INSERT INTO 分類属性部屋 VALUES (1,5,1,1),(2,5,2,3),(3,5,3,7),(4,6,4,9);");
    // Category 5 goes from 1, 3, 7 to 1, 2, 3 before records 1 and 2 swap. Record 4 keeps its 9
    // because it belongs to category 6.
    ASSERT_TRUE(roomroster::MoveMemberRow(db, 0, 3, 5, 1, MoveDirection::Down).ok());
    EXPECT_EQ(MemberDump(database), "1|5|1|2\n2|5|2|1\n3|5|3|3\n4|6|4|9\n");
}

TEST_F(CategoryEdits, DeletingCategoriesNumbersTheRestAndDropsTheirMemberships) {
    FiveCategories();
    // Orders 1, 3, 5 are left and close up to 1, 2, 3. Records 2 and 3 go with category 12, and
    // record 4 with category 14.
    ASSERT_TRUE(roomroster::DeleteCategoryRows(db, {12, 14}).ok());
    EXPECT_EQ(CategoryDump(database), "11|A|1\n13|C|2\n15|E|3\n");
    EXPECT_EQ(MemberDump(database), "1|11|1|1\n9|13|5|1\n10|13|6|2\n11|13|7|3\n");
}

TEST_F(CategoryEdits, ANameWithAnApostropheIsAValueLikeAnyOther) {
    FiveCategories();
    // Pasted into SQL text, this name would end the literal and drop the table. The checks below
    // need the table to be there still and the name to be stored whole.
    const std::string name = "O'Brien's 部屋'); DROP TABLE 分類リスト部屋; --";
    ASSERT_FALSE(roomroster::CategoryNameTaken(db, name).value());
    const int32_t id = roomroster::AddCategoryRow(db, name).value();
    EXPECT_EQ(id, 16);
    EXPECT_TRUE(roomroster::CategoryNameTaken(db, name).value());
    // Part of a stored name, in other letter case, does not count as taken.
    EXPECT_FALSE(roomroster::CategoryNameTaken(db, "o'brien's").value());
    ASSERT_TRUE(roomroster::RenameCategoryRow(db, id, "it's new").ok());
    EXPECT_EQ(Sqlite(database, "SELECT 分類名, DispCode FROM 分類リスト部屋 WHERE 分類ID = 16;"),
              "it's new|6\n");
}

TEST_F(CategoryEdits, RoomsJoinAtTheEndWithRecordsAboveTheTablesLargest) {
    FiveCategories();
    // The largest record is 11, so the new ones are 12 and 13; the category ends at order 3, so
    // the rooms get 4 and 5.
    const std::vector<int32_t> records = roomroster::AddMemberRows(db, 13, {20, 21}).value();
    EXPECT_EQ(records, (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(
        Sqlite(database,
               "SELECT RecID, リストID, DispCode FROM 分類属性部屋 WHERE 分類ID = 13 ORDER BY DispCode;"),
        "9|5|1\n10|6|2\n11|7|3\n12|20|4\n13|21|5\n");
}

TEST_F(CategoryEdits, RemovingMembersNumbersThatCategoryAlone) {
    FiveCategories();
    Sqlite(database,
           "UPDATE 分類属性部屋 SET DispCode = 7 WHERE RecID = 4;");  // another category's gap stays
    // Record 11 alone remains in category 13 and drops from order 3 to 1.
    ASSERT_TRUE(roomroster::DeleteMemberRows(db, 13, {9, 10}).ok());
    EXPECT_EQ(MemberDump(database), "1|11|1|1\n2|12|2|1\n3|12|3|2\n4|14|4|7\n11|13|7|1\n");
}

TEST_F(CategoryEdits, TheListsReadTheirRowsInDisplayOrder) {
    FiveCategories();
    // Order 0 puts E ahead of A although its id is the largest, so sorting by id would fail here.
    Sqlite(database, "UPDATE 分類リスト部屋 SET DispCode = 0 WHERE 分類ID = 15;");
    const std::vector<roomroster::ListEntry> categories = roomroster::CategoryEntries(db).value();
    ASSERT_EQ(categories.size(), 5u);
    EXPECT_EQ(categories[0], (roomroster::ListEntry{"E", 15}));
    // A member whose room left the room list is not shown.
    Sqlite(database, "INSERT INTO 分類属性部屋 VALUES (30, 12, 9999, 3);");
    const std::vector<roomroster::ListEntry> members = roomroster::MemberEntries(db, 12).value();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].id, 2);
    // The query output ends in a newline, so it is cut to the length of the entry's text before
    // comparing.
    EXPECT_EQ(members[0].text, Sqlite(database, "SELECT 部屋名 FROM 部屋リスト WHERE 部屋ID = 2;")
                                   .substr(0, members[0].text.size()));
}

}  // namespace
}  // namespace roomroster_test
