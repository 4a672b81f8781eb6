/*
 * These tests drive a whole editing session on a real database in a temporary folder and then
 * judge it from outside, with sqlite3, iconv and python3. Start opens the database and makes the
 * backup tables, edits go through the session's own handle, and Finish ends it: true means cancel,
 * false means OK. Text dumps of both tables, taken before and after, are compared for equality.
 * Most sessions live in an inner block, so the checks below it run after the session object is
 * gone.
 */
#include "roomroster/roster_session.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/paths.h"
#include "platform/text_codec.h"
#include "roomroster/category_edits.h"
#include "roster_fixture.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace roomroster_test {
namespace {

using roomroster::RosterSession;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::WriteFile;

// Adds readers for the two traces a session leaves behind: Setting/Modified in the ini, and the
// temp tables, which should exist only while a session is running.
class RosterLife : public RosterFolder {
  protected:
    // The folder fixture does not make this file. Either a test writes it before the start or
    // Finish creates it.
    fs::path Ini() const { return program / "roomroster.ini"; }
    // Setting/Modified as Python's configparser reads the CP932 file that iconv turned into UTF-8.
    std::string Modified() const {
        const std::string text = RunProgram({"iconv", "-f", "CP932", "-t", "UTF-8", Ini().string()});
        WriteFile(dir / "ini-utf8", text);
        // With optionxform=str the key must be spelled exactly "Modified", since configparser
        // otherwise folds option names to lower case. The empty end keeps a newline out of the
        // value, so it compares directly with "True" or "False".
        return RunProgram({"python3", "-c",
                           "import configparser,sys\nc=configparser.ConfigParser()\nc.optionxform=str\n"
                           "c.read(sys.argv[1],encoding='utf-8')\nprint(c['Setting']['Modified'],end='')",
                           (dir / "ini-utf8").string()});
    }
    // Gives the names of the backup tables, one a line in a fixed order, or an empty string when
    // there are none. It always asks the default database, even when a session works on another
    // file.
    std::string Tables() const {
        return Sqlite(
            database,
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'temp%' ORDER BY name;");
    }
    // One edit of each kind: categories added, renamed, moved, deleted; members added, moved, removed.
    static void EditEverything(RosterSession& session) {
        // The ASSERT macros return from the function they stand in, so this one must be void. A
        // failure here ends the helper only, and the calling test goes on.
        platform::SqliteDb& db = session.db();
        const int32_t added = roomroster::AddCategoryRow(db, "新規分類").value();
        ASSERT_TRUE(roomroster::RenameCategoryRow(db, 1, "居室その2").ok());
        ASSERT_TRUE(roomroster::MoveCategoryRow(db, 2, 7, 3, roomroster::MoveDirection::Up).ok());
        // Category 2 goes last of the category edits because the move above still needs its row.
        ASSERT_TRUE(roomroster::DeleteCategoryRows(db, {2}).ok());
        // The new RecIDs come back in a list, and the next step moves the first of them, so the
        // add has to come first.
        const std::vector<int32_t> records = roomroster::AddMemberRows(db, added, {1, 2, 3}).value();
        ASSERT_TRUE(
            roomroster::MoveMemberRow(db, 0, 3, added, records[0], roomroster::MoveDirection::Down).ok());
        // front() needs at least one member, so category 1 must have members in the template.
        const std::vector<roomroster::ListEntry> members = roomroster::MemberEntries(db, 1).value();
        ASSERT_TRUE(roomroster::DeleteMemberRows(db, 1, {members.front().id}).ok());
        // The edits above went straight to the database handle, so the session is told of them by
        // this call.
        session.MarkChanged();
    }
};

// Modified reports how the session ended and not whether anything was edited: OK gives "True" even
// when both tables are unchanged.
TEST_F(RosterLife, OkWithoutEditsWritesTrueAndLeavesBothTables) {
    const std::string categories = CategoryDump(database), members = MemberDump(database);
    {
        // The session is moved out of the temporary Result, so this block owns it and it ends at
        // the closing brace.
        RosterSession session = std::move(RosterSession::Start(program).value());
        EXPECT_EQ(Tables(), "temp分類リスト部屋\ntemp分類属性部屋\n");
        ASSERT_TRUE(session.Finish(false).ok());
    }
    EXPECT_EQ(Modified(), "True");
    EXPECT_EQ(CategoryDump(database), categories);
    EXPECT_EQ(MemberDump(database), members);
    // Finish has to drop both backups; a table left behind would show up here by name.
    EXPECT_EQ(Tables(), "");
}

TEST_F(RosterLife, CancelAfterEveryKindOfEditPutsBothTablesBackRowForRow) {
    const std::string categories = CategoryDump(database), members = MemberDump(database);
    // With an empty member table the comparison after the cancel would prove nothing, and the
    // edits need a member to delete.
    ASSERT_FALSE(members.empty());
    {
        RosterSession session = std::move(RosterSession::Start(program).value());
        EditEverything(session);
        // These two checks prove that the edits really reached both tables. Otherwise the equality
        // after the cancel would hold even if nothing were restored.
        ASSERT_NE(CategoryDump(database), categories);
        ASSERT_NE(MemberDump(database), members);
        ASSERT_TRUE(session.Finish(true).ok());
    }
    EXPECT_EQ(Modified(), "False");
    // The dumps hold the IDs and DispCode as well as the names, so a restore that renumbered or
    // reordered rows would fail.
    EXPECT_EQ(CategoryDump(database), categories);
    EXPECT_EQ(MemberDump(database), members);
    EXPECT_EQ(Tables(), "");
}

TEST_F(RosterLife, OkAfterEditsKeepsThemAndCancelWithoutEditsTouchesNothing) {
    {
        RosterSession session = std::move(RosterSession::Start(program).value());
        EditEverything(session);
        ASSERT_TRUE(session.Finish(false).ok());
    }
    EXPECT_EQ(Modified(), "True");
    // The baseline for the second session is taken here, after the first one has kept its edits.
    const std::string categories = CategoryDump(database), members = MemberDump(database);
    EXPECT_NE(categories.find("居室その2"), std::string::npos);
    {
        RosterSession session = std::move(RosterSession::Start(program).value());
        // This cancel must go back to the state at its own start, not to the one before the first
        // session, so the rename stays.
        ASSERT_TRUE(session.Finish(true).ok());
    }
    EXPECT_EQ(Modified(), "False");
    EXPECT_EQ(CategoryDump(database), categories);
    EXPECT_EQ(MemberDump(database), members);
}

TEST_F(RosterLife, StaleBackupsOfAnEarlierRunAreMadeAnew) {
    // The first leftover has the wrong columns, and the second has the right columns but no rows,
    // since WHERE 0 copies only the shape. Restoring from either would lose data.
    Sqlite(database,
           "CREATE TABLE temp分類リスト部屋 (x); INSERT INTO temp分類リスト部屋 VALUES (42);"
           "CREATE TABLE temp分類属性部屋 AS SELECT * FROM 分類属性部屋 WHERE 0;");
    const std::string categories = CategoryDump(database), members = MemberDump(database);
    {
        RosterSession session = std::move(RosterSession::Start(program).value());
        // The leftover was empty, so equal counts show that the backup was filled again from the
        // member table.
        EXPECT_EQ(Sqlite(database, "SELECT COUNT(*) FROM temp分類属性部屋;"),
                  Sqlite(database, "SELECT COUNT(*) FROM 分類属性部屋;"));
        EditEverything(session);
        ASSERT_TRUE(session.Finish(true).ok());
    }
    EXPECT_EQ(CategoryDump(database), categories);
    EXPECT_EQ(MemberDump(database), members);
}

TEST_F(RosterLife, WithoutAnIniTheDefaultDatabaseAndNoOwner) {
    RosterSession session = std::move(RosterSession::Start(program).value());
    EXPECT_EQ(session.settings().ownerWindow, 0);
    // canonical resolves links and relative parts, so two spellings of one file compare equal. It
    // also needs both files to exist.
    EXPECT_EQ(fs::canonical(session.db().path()), fs::canonical(database));
    ASSERT_TRUE(session.Finish(false).ok());
    EXPECT_TRUE(fs::exists(Ini()));
}

TEST_F(RosterLife, TheIniNamesTheOwnerAndADatabaseThatHoldsTheTables) {
    fs::create_directories(dir / "他所");
    const fs::path other = dir / "他所" / "エンジン.mfl";
    fs::copy_file(database, other);
    Sqlite(other, "UPDATE 分類リスト部屋 SET 分類名 = 'other' WHERE 分類ID = 1;");
    // The ini holds a Windows path in CP932, hence both conversions. The window number needs more
    // than 16 bits: cut to 16, 4194305 would read as 1.
    WriteFile(Ini(), platform::ToCp932("[App]\r\nParent_hWnd=4194305\r\n[Database]\r\nFileName=" +
                                       platform::WindowsFromNative(other.string()) + "\r\n"));
    {
        RosterSession session = std::move(RosterSession::Start(program).value());
        EXPECT_EQ(session.settings().ownerWindow, 4194305);
        EXPECT_EQ(fs::canonical(session.db().path()), fs::canonical(other));
        ASSERT_TRUE(session.Finish(false).ok());
    }
    EXPECT_EQ(Modified(), "True");
    const std::string ini = RunProgram({"iconv", "-f", "CP932", "-t", "UTF-8", Ini().string()});
    EXPECT_NE(ini.find("エンジン.mfl"), std::string::npos);  // the caller's keys stay as they were

    // A named file that is missing leaves the default; one that exists but fails the check stops the
    // start with its reason, and the default database gets no backup tables.
    const auto name = [&](const fs::path& file) {
        // Writes the whole ini anew, so the owner key and the Modified value of the previous
        // session are gone.
        WriteFile(Ini(), platform::ToCp932("[Database]\r\nFileName=" +
                                           platform::WindowsFromNative(file.string()) + "\r\n"));
    };
    name(dir / "他所" / "無い.mfl");
    {
        RosterSession fallback = std::move(RosterSession::Start(program).value());
        EXPECT_EQ(fs::canonical(fallback.db().path()), fs::canonical(database));
        ASSERT_TRUE(fallback.Finish(false).ok());
    }
    const fs::path tableless = dir / "他所" / "表なし.mfl";
    // This file exists and has the first table but not the second, so the error must name both the
    // file and the absent table.
    Sqlite(tableless, "CREATE TABLE 分類リスト部屋 (分類ID, 分類名, DispCode);");
    name(tableless);
    const platform::Result<RosterSession> stopped = RosterSession::Start(program);
    ASSERT_FALSE(stopped.ok());
    EXPECT_NE(stopped.error().message.find("表なし.mfl: no table 分類属性部屋"), std::string::npos)
        << stopped.error().message;
    EXPECT_EQ(Tables(), "");
}

// A package whose editor never ran holds only the template: the tool makes the database from it.
TEST_F(RosterLife, AMissingDefaultDatabaseIsMadeFromItsTemplate) {
    fs::remove(database);
    fs::copy_file(EngineTemplate(), program / "データ" / "jx_Engine3.ebf");
    {
        RosterSession session = std::move(RosterSession::Start(program).value());
        EXPECT_EQ(fs::canonical(session.db().path()), fs::canonical(database));
        ASSERT_TRUE(roomroster::AddCategoryRow(session.db(), "書斎").ok());
        session.MarkChanged();
        ASSERT_TRUE(session.Finish(false).ok());
    }
    // The bars on both sides match the whole name column of an id|name|code row, not a part of a
    // longer name.
    EXPECT_NE(CategoryDump(database).find("|書斎|"), std::string::npos);
    // The edit must land in the new database only; the template stays clean for the next copy.
    EXPECT_EQ(CategoryDump(program / "データ" / "jx_Engine3.ebf").find("書斎"), std::string::npos);
}

// A start that finds no database names every file it tried.
TEST_F(RosterLife, AFailedStartNamesTheFilesItTried) {
    fs::remove(database);
    // Neither the folder nor the file is created, and the default database is removed with no
    // template beside it, so no candidate is left.
    const fs::path named = dir / "他所" / "ない.mfl";
    WriteFile(Ini(), platform::ToCp932(
                         "[Database]\r\nFileName=" + platform::WindowsFromNative(named.string()) + "\r\n"));
    const platform::Result<RosterSession> started = RosterSession::Start(program);
    ASSERT_FALSE(started.ok());
    EXPECT_NE(started.error().message.find(named.string()), std::string::npos) << started.error().message;
    EXPECT_NE(started.error().message.find(database.string()), std::string::npos) << started.error().message;
    // SQLite by default creates a file when it opens a missing one, so a failed start could easily
    // leave an empty database behind.
    EXPECT_FALSE(fs::exists(database));
}

TEST_F(RosterLife, ADefaultDatabaseWithoutTheTablesStopsTheStart) {
    fs::remove(database);
    EXPECT_FALSE(RosterSession::Start(program).ok());
    // All three tables exist here, but the member table lacks リストID, so this start gets past the
    // table names and must fail on the columns. The sqlite3 program creates the file itself.
    Sqlite(
        database,
        "CREATE TABLE 分類リスト部屋 (分類ID, 分類名, DispCode); CREATE TABLE 分類属性部屋 (RecID, 分類ID);"
        "CREATE TABLE 部屋リスト (部屋ID, 部屋名, DispCode);");
    const platform::Result<RosterSession> started = RosterSession::Start(program);
    ASSERT_FALSE(started.ok());
    EXPECT_NE(started.error().message.find("リストID"), std::string::npos);
    EXPECT_EQ(Tables(), "");
}

}  // namespace
}  // namespace roomroster_test
