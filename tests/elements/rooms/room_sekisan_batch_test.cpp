/*
 * Checks that writing the sheet rows of several rooms in one transaction stores what writing them
 * room by room stores, and that no room stays marked without its rows. The batch takes the place
 * of the direct row writer in UpdateRoomSekisan and keeps the transaction open until Finish, which
 * must come last and be given the plan the rooms belong to. Results are read back from the
 * database file itself.
 */
#include "elements/rooms/room_sekisan_batch.h"

#include <gtest/gtest.h>

#include "elements/rooms/engine_room_sheet_rows.h"
#include "room_fixture.h"
#include "room_plan_fixture.h"
#include "summary/sheet_row_owners.h"

namespace {

using rooms_testing::Box;

// Four equal rooms side by side that differ in sheet ID. Two instances are identical, so their
// rows can be compared.
struct BatchTestPlan : rooms_testing::RoomPlan {
    BatchTestPlan() {
        const int16_t sheets[] = {1, 2, 3, 5};
        for (int i = 0; i < 4; ++i) {
            const model::ElementIndex e = AddRoom(Box(i * 3000, 0, 3000, 4000));
            room(e).SheetID = sheets[i];
            rooms.push_back(e);
        }
    }
    std::vector<model::ElementIndex> rooms;
};

// Ordering by rowid makes the comparison cover the order of writing as well as the contents.
const char* const kBatchRowsQuery =
    "SELECT 種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 計算式 FROM 物件シート ORDER BY "
    "rowid";

TEST(RoomSheetRowsBatch, WritesTheRowsRoomByRoomWouldWrite) {
    rooms_testing::RoomFixture single;
    rooms_testing::RoomFixture together;
    // Each writer gets its own plan, because the update also changes the rooms' marks.
    BatchTestPlan a;
    BatchTestPlan b;
    rooms::EngineRoomSheetRows singleRows(single.db);
    for (model::ElementIndex e : a.rooms)
        ASSERT_TRUE(rooms::UpdateRoomSekisan(a.plan, e, {60, 0.0, &singleRows}));
    rooms::EngineRoomSheetRows togetherRows(together.db);
    rooms::RoomSheetRowsBatch batch(together.sql(), togetherRows);
    for (model::ElementIndex e : b.rooms) ASSERT_TRUE(rooms::UpdateRoomSekisan(b.plan, e, {60, 0.0, &batch}));
    // The transaction outlives the last room; only Finish ends it.
    EXPECT_TRUE(together.sql().InTransaction());
    ASSERT_TRUE(batch.Finish(b.plan));
    EXPECT_FALSE(together.sql().InTransaction());
    const std::string written = rooms_testing::Sqlite3(together.db.EngineDbPath, kBatchRowsQuery);
    EXPECT_EQ(written, rooms_testing::Sqlite3(single.db.EngineDbPath, kBatchRowsQuery));
    // Two empty tables would also be equal, so some rows must have been written.
    EXPECT_NE(written, "");
    for (model::ElementIndex e : b.rooms) EXPECT_EQ(b.room(e).HasSheet, -1);
}

// A failure while the third room's rows are written or at the commit; every room marked as having
// its rows must have them in the file.
TEST(RoomSheetRowsBatch, NoRoomKeepsAMarkWithoutItsRows) {
    struct Case {
        const char* name;
        const char* setup;  // %d: the third room's number
        bool finishes;
        int marked;  // rooms left marked
    };
    // ABORT undoes only the failing statement, so the other three rooms are committed. ROLLBACK
    // ends the whole transaction and leaves no room marked. The deferred foreign key accepts the
    // orphan 7 at the insert and fails only at the commit.
    const Case cases[] = {
        {"the room's statement fails",
         "CREATE TRIGGER kest_fail BEFORE INSERT ON 物件シート WHEN NEW.シートNo = %d "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         true, 3},
        {"the transaction is rolled back",
         "CREATE TRIGGER kest_fail BEFORE INSERT ON 物件シート WHEN NEW.シートNo = %d "
         "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END;",
         false, 0},
        {"the commit fails",
         "PRAGMA foreign_keys = ON; CREATE TABLE kest_parent (id INTEGER PRIMARY KEY); "
         "CREATE TABLE kest_child (p INTEGER REFERENCES kest_parent(id) DEFERRABLE INITIALLY DEFERRED); "
         "CREATE TRIGGER kest_fail AFTER INSERT ON 物件シート WHEN NEW.シートNo = %d "
         "BEGIN INSERT INTO kest_child VALUES (7); END;",
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rooms_testing::RoomFixture f;
        BatchTestPlan p;
        char setup[512];
        std::snprintf(setup, sizeof setup, c.setup, int(p.rooms[2].value()));
        ASSERT_TRUE(f.sql().ExecScript(setup));
        rooms::EngineRoomSheetRows rows(f.db);
        rooms::RoomSheetRowsBatch batch(f.sql(), rows);
        // The results are dropped because the third room is meant to fail, and the fourth is still
        // tried after it.
        for (model::ElementIndex e : p.rooms)
            static_cast<void>(rooms::UpdateRoomSekisan(p.plan, e, {60, 0.0, &batch}));
        EXPECT_EQ(bool(batch.Finish(p.plan)), c.finishes);
        EXPECT_FALSE(f.sql().InTransaction());
        int marked = 0;
        for (model::ElementIndex e : p.rooms) {
            const std::string rowsOfRoom = rooms_testing::Sqlite3(
                f.db.EngineDbPath, "SELECT count(*) > 0 FROM 物件シート WHERE 種別 = 2 AND シートNo = " +
                                       std::to_string(e.value()));
            // Mark and rows are compared room by room, so a correct total cannot hide a mark on
            // the wrong room.
            const bool isMarked = p.room(e).HasSheet != 0;
            EXPECT_EQ(rowsOfRoom, isMarked ? "1\n" : "0\n") << "room " << e.value();
            marked += isMarked ? 1 : 0;
        }
        EXPECT_EQ(marked, c.marked);
    }
}

}  // namespace
