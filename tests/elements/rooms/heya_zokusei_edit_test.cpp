/*
 * Tests the editing of the room list and room types on work tables: Open copies the catalogue into
 * Temp tables, edits go there, and CommitEdits writes them back. Sheets behave differently, since
 * a new entry's sheet goes straight into the sheet tables and a deleted entry's sheets stay until
 * the commit. That is why the edit keeps lists of new and removed sheet ids, which cancel and
 * commit work from. The second half checks typed cells, which pass through StoreHeyaListCell
 * before they are stored or move an entry. Results are mostly read by SQL from the database file
 * rather than from the edit.
 */
#include "elements/rooms/heya_zokusei_edit.h"

#include <gtest/gtest.h>

#include "elements/rooms/heya_list_cells.h"
#include "room_fixture.h"
#include "summary/item_list.h"

namespace {

using platform::DbValue;
using platform::PromptAnswer;
using rooms::HeyaZokuseiEdit;
using rooms_testing::RoomFixture;
using rooms_testing::Sqlite3;

// Gives null after recording the failure with its message, so a caller that goes on to use the
// edit asserts it first or relies on the open succeeding.
std::unique_ptr<HeyaZokuseiEdit> OpenEdit(RoomFixture& f) {
    auto edit = HeyaZokuseiEdit::Open(f.db.EngineDbPath);
    EXPECT_TRUE(edit) << (edit ? "" : edit.error().message);
    return edit ? std::move(edit.value()) : nullptr;
}

// The answer is plain text: one line for each row, commas between the columns, text in quotes and
// a missing value as NULL. Several statements in one string give their rows one after another.
std::string Query(RoomFixture& f, const std::string& sql) {
    return Sqlite3(f.db.EngineDbPath, sql);
}

// A row of Data1 by its 部屋ID.
int RowOf(HeyaZokuseiEdit& edit, int id) {
    // Searched again for each use, because moving or deleting entries changes the row numbers
    // while the id stays.
    return edit.Data1().FindRow("部屋ID", DbValue(int64_t{id}));
}

TEST(HeyaZokuseiEdit, WorkTablesAreKeylessCopiesThatGoWithTheDialog) {
    RoomFixture f;
    // A pair left by an earlier opening is replaced.
    ASSERT_TRUE(f.sql().ExecScript("CREATE TABLE Temp部屋リスト (x); CREATE TABLE Temp部屋タイプ (y);"));
    {
        // The inner block ends the edit's life, which is what drops the work tables; the check for
        // Temp names has to come after it.
        auto edit = OpenEdit(f);
        ASSERT_TRUE(edit);
        EXPECT_EQ(Query(f, "SELECT count(*) FROM Temp部屋リスト; SELECT count(*) FROM Temp部屋タイプ;"),
                  "5\n3\n");
        EXPECT_EQ(Query(f, "SELECT count(*) FROM pragma_index_list('Temp部屋リスト')"), "0\n");
        // The copy keeps the declared type with its length, not just the values.
        EXPECT_EQ(Query(f, "SELECT type FROM pragma_table_info('Temp部屋リスト') WHERE name = '部屋名'"),
                  "'TEXT(50)'\n");
        // This is the largest DispCode and not the number of entries: the fixture has five entries
        // but numbers them up to 6.
        EXPECT_EQ(edit->HighestDispCode().value(), 6);
        summary::ItemListEntries list;
        edit->FillHeyaListBox(list);
        std::vector<std::pair<std::string, int32_t>> expected = {
            {"洋室", 1}, {"和室", 2}, {"浴室", 3}, {"納戸", 4}, {"外部収納", 5}};
        EXPECT_EQ(list.items, expected);
    }
    EXPECT_EQ(Query(f, "SELECT count(*) FROM sqlite_schema WHERE name LIKE 'Temp%'"), "0\n");
}

TEST(HeyaZokuseiEdit, EmptyCatalogueGivesTheFirstIdsAndASheetWithoutRows) {
    // The empty list of paths leaves the catalogue tables without rows, so each "next number" has
    // to start from nothing.
    RoomFixture f(std::vector<std::filesystem::path>{});
    auto edit = OpenEdit(f);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->HighestDispCode().value(), 1);
    EXPECT_EQ(edit->CurrentRow(), -1);
    auto flag = edit->GetDefaultTypeFlag();
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag.value(), 0);  // no room types
    auto id = edit->NewHeyaListEntry();
    ASSERT_TRUE(id) << id.error().message;
    EXPECT_EQ(id.value(), 1);
    // With nothing to count from, the id, the sheet number and DispCode all start at 1. The flags
    // are 0, as GetDefaultTypeFlag gave without any types, and the colour 16777215 is FFFFFF,
    // white.
    EXPECT_EQ(
        Query(
            f,
            "SELECT 部屋ID, 部屋名, 壁高, 床高, デフォルト, ｽﾀｲﾙ, 描画色, ｻｲｽﾞ表示, フラグ, DispCode, 備品, "
            "備品名, 画像, 分類ID FROM Temp部屋リスト"),
        "1,'新規部屋リスト',2400,0,1,6,16777215,0,0,1,-1,NULL,NULL,NULL\n");
    // The sheet is in the real sheet table already, before any commit, and carries the new entry's
    // id.
    EXPECT_EQ(Query(f, "SELECT * FROM 部屋マスタ"), "1,'新規シート',1,1\n");
    // With no template rows to copy, the new sheet stays empty.
    EXPECT_EQ(Query(f, "SELECT count(*) FROM 積算部屋マスタ"), "0\n");
    // The new entry becomes the current row, which was -1 while the table was empty.
    EXPECT_EQ(edit->CurrentRow(), 0);
    EXPECT_EQ(edit->HighestDispCode().value(), 1);
}

TEST(HeyaZokuseiEdit, NewEntryTakesTheTypeZeroFlagAndTheTemplateRows) {
    RoomFixture f;
    auto edit = OpenEdit(f);
    ASSERT_TRUE(edit);
    auto id = edit->NewHeyaListEntry();
    ASSERT_TRUE(id);
    // One above the highest id, 5. Position and sheet are counted separately: 6 + 1 gives DispCode
    // 7, and 7 is also the next free sheet number.
    EXPECT_EQ(id.value(), 6);
    EXPECT_EQ(Query(f, "SELECT フラグ, DispCode, デフォルト FROM Temp部屋リスト WHERE 部屋ID = 6"),
              "112,7,7\n");
    EXPECT_EQ(
        Query(
            f,
            "SELECT シートID, 部位ID, 部材ID, 計算式 FROM 積算部屋マスタ WHERE シートID = 7 ORDER BY 部位ID"),
        "7,10,1101,'k1002'\n7,30,1301,'k1001'\n");
    // The edit remembers the sheets it made itself, so that a cancel can take out exactly these.
    EXPECT_EQ(edit->NewSheetIds(), std::vector<int16_t>{7});
    // Nothing reaches the room list before a commit.
    EXPECT_EQ(Query(f, "SELECT count(*) FROM 部屋リスト"), "5\n");
}

TEST(HeyaZokuseiEdit, CommitGivesTypesAndEntriesTheirFlags) {
    RoomFixture f;
    auto edit = OpenEdit(f);
    ASSERT_TRUE(edit);
    // Nothing has been edited, yet the commit works out the flags anew and writes them to both
    // tables.
    ASSERT_TRUE(edit->CommitEdits());
    // Type 11 with no field set, type 15 with all six.
    EXPECT_EQ(Query(f, "SELECT タイプコード, Flag FROM 部屋タイプ ORDER BY タイプコード"),
              "0,112\n11,11\n15,1023\n");
    // An entry takes over the flags of its type. In these values the low four bits equal the type
    // code: 1023 is 15 + 1008, where 1008 is the sum of the six bits from 16 to 512, and 112
    // belongs to type 0.
    EXPECT_EQ(Query(f, "SELECT 部屋ID, フラグ FROM 部屋リスト ORDER BY 部屋ID"),
              "1,112\n2,11\n3,112\n4,1023\n5,112\n");
    // A changed type carries its entries along; an entry whose type is missing keeps its flags.
    int type11 = edit->Data2().FindRow("タイプコード", DbValue(int64_t{11}));
    // Setting this field adds 128 to type 11, so 和室 goes from 11 to 11 + 128 = 139.
    ASSERT_TRUE(edit->Data2().SetValue(type11, "壁なし", DbValue(int64_t{1})));
    ASSERT_TRUE(
        edit->StoreCurrent("フラグ", DbValue(int64_t{7})));  // the current entry is 洋室, of no type 7
    ASSERT_TRUE(edit->CommitEdits());
    EXPECT_EQ(Query(f, "SELECT 部屋ID, フラグ FROM 部屋リスト WHERE 部屋ID IN (1, 2) ORDER BY 部屋ID"),
              "1,7\n2,139\n");
}

TEST(HeyaZokuseiEdit, CancelRemovesOnlySheetsMadeSinceTheLastApply) {
    RoomFixture f;
    // Taken before the edit is opened, as the new sheet is written to these tables at once and not
    // at the commit.
    std::string before =
        Query(f, "SELECT * FROM 部屋マスタ; SELECT * FROM 積算部屋マスタ; SELECT * FROM 部屋リスト;");
    {
        auto edit = OpenEdit(f);
        ASSERT_TRUE(edit->NewHeyaListEntry());
        // Sheet and sheet rows have to be removed explicitly; dropping the work tables at the end
        // would leave them behind.
        ASSERT_TRUE(edit->RemoveNewHeyaSheets());  // ｷｬﾝｾﾙ
    }
    EXPECT_EQ(Query(f, "SELECT * FROM 部屋マスタ; SELECT * FROM 積算部屋マスタ; SELECT * FROM 部屋リスト;"),
              before);
    {
        auto edit = OpenEdit(f);
        ASSERT_TRUE(edit->NewHeyaListEntry());
        ASSERT_TRUE(edit->CommitEdits());  // 更新(&A)
        // Draws the line between applied and open work: without it the later cancel would still
        // count the committed entry's sheet among the new ones and remove it.
        edit->ForgetNewSheets();
        ASSERT_TRUE(edit->NewHeyaListEntry());
        ASSERT_TRUE(edit->RemoveNewHeyaSheets());  // ｷｬﾝｾﾙ
    }
    // The first entry and its sheet 7 outlast the cancel. The second entry was never committed, so
    // it never reached this table, and its sheet has gone again.
    EXPECT_EQ(Query(f, "SELECT 部屋ID, 部屋名, デフォルト FROM 部屋リスト WHERE 部屋ID > 5"),
              "6,'新規部屋リスト',7\n");
    EXPECT_EQ(Query(f, "SELECT シートID, シート属性 FROM 部屋マスタ WHERE シートID > 6"), "7,6\n");
    EXPECT_EQ(Query(f, "SELECT DISTINCT シートID FROM 積算部屋マスタ WHERE シートID > 6"), "7\n");
}

TEST(HeyaZokuseiEdit, DeletionAsksTwiceAndRemovesTheSheetsOnceAtTheCommit) {
    // A refusal at either question must keep the entry. The number of answers is also the number
    // of questions expected.
    struct Case {
        const char* name;
        std::vector<PromptAnswer> answers;
        bool deleted;
    } cases[] = {
        {"declined first", {PromptAnswer::No}, false},
        {"declined last", {PromptAnswer::Yes, PromptAnswer::Cancel}, false},
        {"confirmed", {PromptAnswer::Yes, PromptAnswer::Ok}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomFixture f;
        auto edit = OpenEdit(f);
        // Answers are used in order, the first for the warning and the second for the last
        // confirmation.
        f.prompt.answers.assign(c.answers.begin(), c.answers.end());
        auto result = edit->DeleteHeyaListEntry(RowOf(*edit, 5), f.prompt);
        ASSERT_TRUE(result);
        // Two layers: the outer result tells whether the call worked, the inner optional whether
        // an entry was deleted. Declining is a success with an empty optional.
        EXPECT_EQ(result.value().has_value(), c.deleted);
        ASSERT_EQ(f.prompt.shown.size(), c.answers.size());
        EXPECT_EQ(f.prompt.shown[0].text,
                  "部屋リスト「外部収納」を削除する事により、「外部収納」に属する\r全ての部屋シートが削除され"
                  "ます。\r"
                  "「外部収納」を削除しますか？");
        EXPECT_EQ(f.prompt.shown[0].title, "Varnello 注意");
        if (c.answers.size() > 1) {
            EXPECT_EQ(f.prompt.shown[1].text, "部屋リスト「外部収納」と\r2件の部屋シートが削除されます。");
            EXPECT_EQ(f.prompt.shown[1].title, "Varnello 最終確認");
        }
        EXPECT_EQ(edit->Data1().RowCount(), c.deleted ? 4 : 5);
        // The highest position is the list's: the last entry went, and the positions stay as they were.
        EXPECT_EQ(edit->HighestDispCode().value(), c.deleted ? 5 : 6);
        // The sheets wait for the commit.
        EXPECT_EQ(Query(f, "SELECT count(*) FROM 部屋マスタ WHERE シート属性 = 5"), "2\n");
        ASSERT_TRUE(edit->CommitEdits());  // 更新(&A)
        // The second commit finds the sheets already removed and has to leave everything as the
        // first one did.
        ASSERT_TRUE(edit->CommitEdits());  // OK
        // Entry 5 owns sheets 5 and 6, so a confirmed deletion takes two sheets, their rows and
        // one of the five entries.
        EXPECT_EQ(
            Query(f,
                  "SELECT count(*) FROM 部屋マスタ WHERE シート属性 = 5; SELECT count(*) FROM 積算部屋マスタ "
                  "WHERE シートID IN (5, 6); SELECT count(*) FROM 部屋リスト;"),
            c.deleted ? "0\n0\n4\n" : "2\n2\n5\n");
    }
}

TEST(HeyaZokuseiEdit, DeletionWithoutSelectionOrSheetsAsksAccordingly) {
    RoomFixture f;
    auto edit = OpenEdit(f);
    // Without a selected row there is nothing to ask about: the call succeeds, deletes nothing and
    // shows no question.
    auto none = edit->DeleteHeyaListEntry(std::nullopt, f.prompt);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none.value());
    EXPECT_TRUE(f.prompt.shown.empty());
    // Takes the sheets away beforehand; both questions are still asked, the second with a count of
    // 0.
    ASSERT_TRUE(f.sql().Exec("DELETE FROM 部屋マスタ WHERE シート属性 = 4"));
    // No answers are queued here, and the fixture's prompt then agrees to both questions.
    ASSERT_TRUE(edit->DeleteHeyaListEntry(RowOf(*edit, 4), f.prompt));
    ASSERT_EQ(f.prompt.shown.size(), 2u);
    EXPECT_EQ(f.prompt.shown[1].text, "部屋リスト「納戸」と\r0件の部屋シートが削除されます。");
}

TEST(HeyaZokuseiEdit, NewEntryOnAFreedIdKeepsItsSheet) {
    RoomFixture f;
    auto edit = OpenEdit(f);
    ASSERT_TRUE(edit->DeleteHeyaListEntry(RowOf(*edit, 5), f.prompt));  // the highest id
    auto id = edit->NewHeyaListEntry();
    ASSERT_TRUE(id);
    EXPECT_EQ(id.value(), 5);          // handed out again
    ASSERT_TRUE(edit->CommitEdits());  // OK
    // Sheets 5 and 6 of the old entry go and sheet 7 stays, although all three carry entry id 5.
    // The removal therefore has to go by the sheet ids noted at the deletion; going by entry id
    // would take the new sheet too.
    EXPECT_EQ(Query(f, "SELECT シートID, シート名, シート属性 FROM 部屋マスタ WHERE シート属性 = 5"),
              "7,'新規シート',5\n");
    EXPECT_EQ(Query(f, "SELECT count(*) FROM 積算部屋マスタ WHERE シートID = 7"), "2\n");
    EXPECT_EQ(Query(f, "SELECT 部屋名, デフォルト FROM 部屋リスト WHERE 部屋ID = 5"), "'新規部屋リスト',7\n");
    // Deleting the new entry in turn asks about its own sheet only.
    ASSERT_TRUE(edit->DeleteHeyaListEntry(RowOf(*edit, 5), f.prompt));
    EXPECT_EQ(f.prompt.shown.back().text, "部屋リスト「新規部屋リスト」と\r1件の部屋シートが削除されます。");
}

TEST(HeyaZokuseiEdit, FailedCommitChangesNothingAndCanBeTriedAgain) {
    RoomFixture f;
    auto edit = OpenEdit(f);
    ASSERT_TRUE(edit->DeleteHeyaListEntry(RowOf(*edit, 1), f.prompt));
    ASSERT_TRUE(edit->NewHeyaListEntry());
    // Taken after the deletion and the new entry, so it includes the new entry's sheet; what must
    // not show up later is any trace of the failed commit.
    std::string before =
        Query(f, "SELECT * FROM 部屋リスト; SELECT * FROM 部屋タイプ; SELECT * FROM 部屋マスタ;");
    // The room list is replaced before the room types, whose refill then fails.
    ASSERT_TRUE(f.sql().ExecScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON 部屋タイプ BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    auto failed = edit->CommitEdits();
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.error().message.find("refused"), std::string::npos);
    // The room list had already been replaced when the types were refused, so an equal result
    // means the whole commit was rolled back.
    EXPECT_EQ(Query(f, "SELECT * FROM 部屋リスト; SELECT * FROM 部屋タイプ; SELECT * FROM 部屋マスタ;"),
              before);
    // The list of sheets to remove must survive the failure, or the second attempt would leave
    // sheet 1 behind. The work table keeps its rows for the same reason: five less one deleted
    // plus one new is five.
    EXPECT_EQ(edit->RemovedHeyaSheetIds(), std::vector<int16_t>{1});
    EXPECT_EQ(edit->Data1().RowCount(), 5);
    ASSERT_TRUE(f.sql().ExecScript("DROP TRIGGER refuse;"));
    ASSERT_TRUE(edit->CommitEdits());
    // The retry writes what the first attempt could not: five entries again, and the deleted
    // entry's sheet gone.
    EXPECT_EQ(
        Query(f, "SELECT count(*) FROM 部屋リスト; SELECT count(*) FROM 部屋マスタ WHERE シートID = 1;"),
        "5\n0\n");
}

TEST(HeyaZokuseiEdit, FixtureNamesFollowTheFixtureList) {
    RoomFixture f;
    auto edit = OpenEdit(f);
    summary::ItemListEntries list;
    // Code 230 is the fixture code of 浴室, so its name becomes 洗面台; 階段 is listed too, but none of
    // the three entries checked here gets it.
    ASSERT_TRUE(edit->FillBihinListAndNames({{"階段", 100}, {"洗面台", 230}}, list));
    EXPECT_EQ(list.items.size(), 2u);
    // -1 and Null give no name; a listed code its name.
    EXPECT_EQ(Query(f, "SELECT 部屋ID, 備品名 FROM Temp部屋リスト WHERE 部屋ID <= 3 ORDER BY 部屋ID"),
              "1,NULL\n2,NULL\n3,'洗面台'\n");
}

TEST(HeyaListCells, TypedCellsAreCheckedBeforeTheyAreStored) {
    // A full-width character counts as two towards a limit of 50: 25 of them just fit and 26 make
    // 52, just as 50 letters fit and 51 do not.
    std::string kanji25, kanji26;
    for (int i = 0; i < 25; ++i) kanji25 += "部";
    kanji26 = kanji25 + "屋";
    // A null in stored means that the typed text itself is expected in the cell, in quotes. For a
    // refused input it is the old value, which must be unchanged.
    struct Case {
        const char* field;
        std::string text;
        rooms::HeyaCellOutcome outcome;
        const char* message;  // "" when none
        const char* stored;   // the cell afterwards, by sqlite3
    } cases[] = {
        {"部屋名", kanji25, rooms::HeyaCellOutcome::Renamed, "", nullptr},
        {"部屋名", kanji26, rooms::HeyaCellOutcome::Refused,
         "部屋名が長すぎます。\r部屋名は全角文字で25文字まで入力できます。", "'洋室'"},
        {"部屋名", std::string(50, 'a'), rooms::HeyaCellOutcome::Renamed, "", nullptr},
        {"部屋名", std::string(51, 'a'), rooms::HeyaCellOutcome::Refused,
         "部屋名が長すぎます。\r部屋名は全角文字で25文字まで入力できます。", "'洋室'"},
        {"部屋名", "", rooms::HeyaCellOutcome::Refused, "部屋名を入力して下さい。", "'洋室'"},
        {"壁高", "2450", rooms::HeyaCellOutcome::Stored, "", "2450"},
        {"壁高", "12a", rooms::HeyaCellOutcome::Refused, "数字以外の文字が入力されました。", "2400"},
        {"壁高", "0", rooms::HeyaCellOutcome::Refused, "範囲外の値が入力されました。", "2400"},
        {"壁高", "40000", rooms::HeyaCellOutcome::Refused, "オーバーフローしました。", "2400"},
        {"床高", "", rooms::HeyaCellOutcome::Stored, "", "NULL"},
        {"描画色", "16777215", rooms::HeyaCellOutcome::Stored, "", "16777215"},
        {"DispCode", "x", rooms::HeyaCellOutcome::Refused, "数字以外の文字が入力されました。", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        // A fresh database for each case, so that an accepted value cannot pass for the old one in
        // the next.
        RoomFixture f;
        auto edit = OpenEdit(f);
        auto outcome = rooms::StoreHeyaListCell(*edit, RowOf(*edit, 1), c.field, c.text, f.prompt);
        EXPECT_EQ(outcome, c.outcome);
        // Accepted input must show no message at all, which the empty string in the table stands
        // for.
        EXPECT_EQ(f.prompt.shown.empty() ? "" : f.prompt.shown[0].text, c.message);
        if (!f.prompt.shown.empty()) {
            EXPECT_EQ(f.prompt.shown[0].title, "Varnello 注意");
        }
        std::string value =
            Query(f, "SELECT \"" + std::string(c.field) + "\" FROM Temp部屋リスト WHERE 部屋ID = 1");
        EXPECT_EQ(value, (c.stored ? std::string(c.stored) : "'" + c.text + "'") + "\n");
    }
}

TEST(HeyaListCells, ANewPositionMovesTheEntriesBetween) {
    // Positions 1 to 5 (the fixture's 6 is closed up first).
    struct Case {
        int id;
        const char* typed;
        const char* order;  // 部屋ID by DispCode afterwards
        const char* codes;
    } cases[] = {
        {4, "2", "1,4,2,3,5", "1,2,3,4,5"},   // the room at 4 moves to 2
        {2, "5", "1,3,4,5,2", "1,2,3,4,5"},   // the room at 2 moves to 5
        {3, "0", "3,1,2,4,5", "1,2,3,4,5"},   // raised to 1
        {1, "99", "2,3,4,5,1", "1,2,3,4,5"},  // lowered to the last position
        {3, "3", "1,2,3,4,5", "1,2,3,4,5"},   // its own place
    };
    // In the first case 4 goes to position 2, and the entries at 2 and 3 move down to 3 and 4. In
    // the second 2 goes to 5, and those at 3, 4 and 5 move up by one. Entries outside the span
    // stay put.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " for " + std::to_string(c.id));
        RoomFixture f;
        // The fixture has entries 4 and 5 at positions 5 and 6; moving both down by one closes the
        // gap before the work tables are copied.
        ASSERT_TRUE(f.sql().Exec("UPDATE 部屋リスト SET DispCode = 4 WHERE 部屋ID = 4"));
        ASSERT_TRUE(f.sql().Exec("UPDATE 部屋リスト SET DispCode = 5 WHERE 部屋ID = 5"));
        auto edit = OpenEdit(f);
        EXPECT_EQ(edit->HighestDispCode().value(), 5);
        auto outcome = rooms::StoreHeyaListCell(*edit, RowOf(*edit, c.id), "DispCode", c.typed, f.prompt);
        // Not compared with Moved, because the last case types the position the entry already has.
        EXPECT_NE(outcome, rooms::HeyaCellOutcome::Refused);
        EXPECT_EQ(
            Query(f,
                  "SELECT group_concat(部屋ID) FROM (SELECT 部屋ID FROM Temp部屋リスト ORDER BY DispCode)"),
            "'" + std::string(c.order) + "'\n");
        EXPECT_EQ(
            Query(
                f,
                "SELECT group_concat(DispCode) FROM (SELECT DispCode FROM Temp部屋リスト ORDER BY DispCode)"),
            "'" + std::string(c.codes) + "'\n");
        // The rows held by the edit have to be in the new order too, not just the table, or row
        // numbers and positions would drift apart.
        std::string order;
        for (int row = 0; row < edit->Data1().RowCount(); ++row)
            order += (row ? "," : "") + std::to_string(edit->Data1().Value(row, "部屋ID").Integer());
        EXPECT_EQ(order, c.order);
    }
}

// A deletion leaves a gap, not a shorter list: the last position can still be typed.
TEST(HeyaListCells, AfterADeletionTheLastPositionCanStillBeTyped) {
    RoomFixture f;
    ASSERT_TRUE(f.sql().Exec("UPDATE 部屋リスト SET DispCode = 部屋ID"));
    auto edit = OpenEdit(f);
    // Two answers are queued, yes to the warning and OK to the final question, so the deletion
    // goes through.
    f.prompt.answers = {PromptAnswer::Yes, PromptAnswer::Ok};
    auto deleted = edit->DeleteHeyaListEntry(RowOf(*edit, 3), f.prompt);
    ASSERT_TRUE(deleted && deleted.value());
    // Four entries are left at positions 1, 2, 4 and 5; the last position is still 5, where a
    // count of rows would give 4.
    EXPECT_EQ(edit->HighestDispCode().value(), 5);
    EXPECT_EQ(rooms::StoreHeyaListCell(*edit, RowOf(*edit, 1), "DispCode", "99", f.prompt),
              rooms::HeyaCellOutcome::Moved);
    // 99 is lowered to 5, and the entries after the old position 1 move up by one: 2 to 1, 4 to 3
    // and 5 to 4. The gap moves along with them and is not closed.
    EXPECT_EQ(Query(f,
                    "SELECT group_concat(部屋ID || ':' || DispCode) FROM (SELECT * FROM Temp部屋リスト "
                    "ORDER BY DispCode)"),
              "'2:1,4:3,5:4,1:5'\n");
}

}  // namespace
