/*
 * Checks how the room tables are saved to a set file and loaded back, mainly by comparing text
 * dumps of whole tables. Rows go from an open edit dialog's work tables through the export into a
 * .hzf file, and from there through the import into the engine database of another fixture. The
 * refusal tests dump the engine tables before and after a failed import and expect no difference.
 * Other tests cover file names, the save box, the connection settings during an attach and the set
 * shipped with the program. The set folder has to exist before a file is put there, which
 * SetFolder sees to.
 */
#include "elements/rooms/heya_zokusei_sets.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>

#include "elements/rooms/heya_zokusei_edit.h"
#include "elements/rooms/room_tables.h"
#include "room_fixture.h"

namespace {

namespace fs = std::filesystem;

using rooms_testing::DumpTable;
using rooms_testing::RoomFixture;
using rooms_testing::Sqlite3;

// The four tables of a file as the sqlite3 program prints them; with work = true the dialog's copies
// stand for the room list and the room types.
std::string DumpSet(const fs::path& file, bool work = false) {
    // Each dump is headed by the table's own name even when its work copy is read. A work dump and
    // a set dump are therefore equal as strings exactly when their table contents print alike.
    std::string out;
    for (std::string_view table : rooms::kSetTables) {
        std::string name(table);
        // The work copies are picked by position, so the first two entries of kSetTables have to
        // stay the room list and the room types. The other tables are read under their own names
        // in both modes.
        if (work && table == rooms::kSetTables[0]) name = "Temp部屋リスト";
        if (work && table == rooms::kSetTables[1]) name = "Temp部屋タイプ";
        out += std::string(table) + "\n" + DumpTable(file, name);
    }
    return out;
}

// create_directories accepts a folder that is already there, so a test may call this as often as
// it likes.
fs::path SetFolder(RoomFixture& f) {
    fs::create_directories(rooms::HeyaZokuseiFolder(f.programFolder()));
    return rooms::HeyaZokuseiFolder(f.programFolder());
}

// Stands in for the save dialog. Answers are used up from the front, and each call is logged
// whether or not it gets an answer.
class FakeSaveBox : public rooms::FileSaveBox {
  public:
    std::optional<std::string> Show(std::string_view pattern, const fs::path& folder,
                                    std::string_view fileName) override {
        // Only the last part of the folder is logged, which keeps the expected text free of the
        // fixture's own path, as in "*.hzf|部屋属性|日本語.hzf".
        shown.push_back(std::string(pattern) + "|" + folder.filename().string() + "|" +
                        std::string(fileName));
        // With no answers queued the box acts as cancelled, so a test for cancelling needs no
        // setup.
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<std::string> shown;
    std::deque<std::optional<std::string>> answers;
};

TEST(HeyaZokuseiSets, SetNamesAreBareFileNames) {
    // Both kinds of slash and the drive colon are refused on any platform, even where a backslash
    // or a colon is an ordinary character in a file name. The path function answers a refused name
    // with an empty path.
    for (const char* bad : {"", ".", "..", "../x.hzf", "a/b.hzf", "a\\b.hzf", "C:x.hzf"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(rooms::IsBareSetName(bad));
        EXPECT_TRUE(rooms::HeyaZokuseiSetPath("/p", bad).empty());
    }
    EXPECT_EQ(rooms::HeyaZokuseiSetPath("/p", "日本語.hzf"), fs::path("/p/部屋属性/日本語.hzf"));
    // The extension test is case-sensitive: "a.hzf" stays as typed, while "a.HZF" becomes
    // "a.HZF.hzf". An empty entry turns into ".hzf", and a name that could lead out of the folder
    // gives nullopt.
    struct Case {
        const char* typed;
        std::optional<std::string> name;
    } cases[] = {{"新しい", "新しい.hzf"}, {"a.HZF", "a.HZF.hzf"}, {"a.hzf", "a.hzf"},
                 {"a.b", "a.b.hzf"},       {"", ".hzf"},           {"..", std::nullopt},
                 {".", std::nullopt},      {"x/y", std::nullopt},  {"x\\y", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(rooms::SaveBoxFileName(c.typed, "*.hzf"), c.name) << c.typed;
}

TEST(HeyaZokuseiSets, ExportThenImportGivesTheSameRows) {
    RoomFixture source;
    auto edit = rooms::HeyaZokuseiEdit::Open(source.db.EngineDbPath);
    ASSERT_TRUE(edit);
    // The set takes the work tables as they stand, uncommitted entries included.
    ASSERT_TRUE(edit.value()->NewHeyaListEntry());
    fs::path file = SetFolder(source) / "試験.hzf";
    EXPECT_TRUE(rooms::ExportHeyaZokuseiSet(edit.value()->HeyaDb(), file, source.prompt));
    EXPECT_TRUE(source.prompt.shown.empty());
    std::string work = DumpSet(source.db.EngineDbPath, true);
    EXPECT_EQ(DumpSet(file), work);
    // Equal dumps alone would not show that the uncommitted entry was in them, so its name is
    // looked for as well.
    EXPECT_NE(work.find("'新規部屋リスト'"), std::string::npos);
    // Field types travel with the fields; no keys do.
    EXPECT_EQ(Sqlite3(file,
                      "SELECT type FROM pragma_table_info('部屋リスト') WHERE name IN ('部屋ID', '部屋名') "
                      "ORDER BY cid"),
              "'INT16'\n'TEXT(50)'\n");
    EXPECT_EQ(Sqlite3(file, "SELECT count(*) FROM sqlite_schema WHERE type = 'index'"), "0\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    RoomFixture target(std::vector<fs::path>{});
    fs::copy_file(file, SetFolder(target) / "試験.hzf");
    ASSERT_TRUE(rooms::ImportHeyaZokuseiSet(target.sql(), target.programFolder(), "試験.hzf", target.prompt));
    EXPECT_TRUE(target.prompt.shown.empty());
    // The new list entry was made only in the source's work tables, so its presence in the target
    // shows that the rows came through the file.
    EXPECT_EQ(DumpSet(target.db.EngineDbPath), work);
    EXPECT_EQ(Sqlite3(target.db.EngineDbPath, "PRAGMA integrity_check"), "'ok'\n");
}

TEST(HeyaZokuseiSets, ExportReplacesAnOldSetOnlyWhenComplete) {
    RoomFixture f;
    fs::path file = SetFolder(f) / "日本語.hzf";
    // The old file is plain text rather than a database, so the later comparison of its content
    // shows up even a partial overwrite.
    testing_support::WriteFile(file, "the old set");
    // The dialog opens before the table is renamed, so the missing name is first met by the export
    // and not by the opening.
    auto edit = rooms::HeyaZokuseiEdit::Open(f.db.EngineDbPath);
    ASSERT_TRUE(edit);
    // A category table the set cannot take: the copy fails half way and the old file stays.
    ASSERT_TRUE(f.sql().ExecScript("ALTER TABLE 分類属性部屋 RENAME TO 分類属性部屋_x;"));
    EXPECT_FALSE(rooms::ExportHeyaZokuseiSet(edit.value()->HeyaDb(), file, f.prompt));
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, "書き込みに失敗しました。");
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_EQ(testing_support::ReadFile(file), "the old set");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    // With the name restored, the same call on the same connection succeeds. The earlier failure
    // has thus left nothing behind that blocks another export.
    ASSERT_TRUE(f.sql().ExecScript("ALTER TABLE 分類属性部屋_x RENAME TO 分類属性部屋;"));
    EXPECT_TRUE(rooms::ExportHeyaZokuseiSet(edit.value()->HeyaDb(), file, f.prompt));
    EXPECT_EQ(Sqlite3(file, "SELECT count(*) FROM 部屋リスト"), "5\n");
}

TEST(HeyaZokuseiSets, ABadSetLeavesTheEngineTablesAsTheyWere) {
    struct Case {
        const char* name;
        const char* setName;
        const char* prepare;  // SQL run on a good set before the import, or "damaged"
        // True when the import must return an error and show one message. An empty name and an
        // absent file are no errors: the import returns success, stays silent and changes nothing.
        bool told;
    } cases[] = {
        {"no name", "", nullptr, false},
        {"no file", "無い.hzf", nullptr, false},
        {"slash", "../部屋属性/試験.hzf", nullptr, true},
        {"dots", "..", nullptr, true},
        {"missing table", "試験.hzf", "DROP TABLE 分類属性部屋", true},
        {"missing field", "試験.hzf", "ALTER TABLE 部屋リスト DROP COLUMN 画像", true},
        {"bad values", "試験.hzf", "UPDATE 部屋タイプ SET タイプコード = 99 WHERE タイプコード = 15", true},
        {"damaged", "試験.hzf", "damaged", true},
    };
    // Each case gets a new source and target. The "slash" name leads back to the file that really
    // lies in the folder, so its refusal comes from the form of the name and not from a missing
    // file. The "bad values" case keeps all tables and fields and changes only type code 15 to 99.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomFixture source;
        fs::path good = SetFolder(source) / "good.hzf";
        {
            auto edit = rooms::HeyaZokuseiEdit::Open(source.db.EngineDbPath);
            ASSERT_TRUE(edit);
            // A set that differs from the engine tables in every table it carries.
            ASSERT_TRUE(edit.value()->NewHeyaListEntry());
            // This table has no work copy, so the row is deleted from the source's engine table
            // directly. Because the set differs from the target, a partly done import would show
            // in the dump.
            ASSERT_TRUE(source.sql().Exec("DELETE FROM 分類リスト部屋 WHERE 分類ID = 3"));
            ASSERT_TRUE(rooms::ExportHeyaZokuseiSet(edit.value()->HeyaDb(), good, source.prompt));
        }
        RoomFixture f;
        fs::path file = SetFolder(f) / "試験.hzf";
        fs::copy_file(good, file);
        // The word "damaged" has to be tested before the SQL branch, which would otherwise run it
        // as a script. A null prepare takes neither branch.
        if (c.prepare && std::string(c.prepare) == "damaged") {
            std::string bytes = testing_support::ReadFile(file);
            // The first 100 bytes of an SQLite file are its database header, so without them the
            // file is no longer recognised as a database.
            for (std::size_t i = 0; i < 100; ++i) bytes[i] = 'x';
            testing_support::WriteFile(file, bytes);
        } else if (c.prepare) {
            // With a rollback journal the committed change ends up in the set file itself, not in
            // a separate log beside it. The connection closes at the end of this block, before the
            // import opens the file.
            auto set = platform::SqliteDb::Open(file, {.journal = platform::SqliteJournal::Rollback});
            ASSERT_TRUE(set);
            ASSERT_TRUE(set.value().ExecScript(c.prepare));
        }
        std::string before = DumpSet(f.db.EngineDbPath);
        auto s = rooms::ImportHeyaZokuseiSet(f.sql(), f.programFolder(), c.setName, f.prompt);
        EXPECT_EQ(static_cast<bool>(s), !c.told);
        EXPECT_EQ(DumpSet(f.db.EngineDbPath), before);
        ASSERT_EQ(f.prompt.shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            // rfind with start position 0 can match only at the beginning, which makes this a
            // prefix test. The reason that follows the carriage return is left open.
            EXPECT_EQ(f.prompt.shown[0].text.rfind(
                          "部屋属性ファイル「" + std::string(c.setName) + "」を読み込めませんでした。\r", 0),
                      0u);
        }
        // The set is detached again: the connection can attach another.
        EXPECT_TRUE(f.sql().Attach(f.dataFolder() / "jx_Engine3.ebf", "hzf"));
        EXPECT_TRUE(f.sql().Detach("hzf"));
    }
}

// A set whose room list reads (with odd values) and whose last table's page is damaged: the import fails
// with SQLite's own reason and the engine tables keep every row they had. Which reason depends on how
// SQLite reads the damaged page (a malformed image, or garbage rows a constraint refuses).
TEST(HeyaZokuseiSets, ASetDamagedPastItsFirstTablesChangesNothing) {
    RoomFixture source;
    const fs::path file = SetFolder(source) / "試験.hzf";
    {
        auto edit = rooms::HeyaZokuseiEdit::Open(source.db.EngineDbPath);
        ASSERT_TRUE(edit);
        ASSERT_TRUE(rooms::ExportHeyaZokuseiSet(edit.value()->HeyaDb(), file, source.prompt));
    }
    // The height -2145 serves as a marker. The room list comes before the damaged table, so if its
    // rows were copied and then kept after the failure, the last check would find the marker.
    Sqlite3(file, "UPDATE 部屋リスト SET 壁高 = -2145 WHERE 部屋名 = '台所';");
    const int page = std::stoi(Sqlite3(file, "PRAGMA page_size;"));
    const int root =
        std::stoi(Sqlite3(file, "SELECT rootpage FROM sqlite_master WHERE name = '分類属性部屋';"));
    std::string bytes = testing_support::ReadFile(file);
    ASSERT_GE(bytes.size(), static_cast<size_t>(root) * page);
    // SQLite numbers pages from 1, so page "root" begins at byte (root - 1) * page. With 4096-byte
    // pages and root 5, bytes 16392 to 20479 are overwritten. The first eight bytes, which hold
    // the header of a leaf page, stay as they were, so the damage lies in the cells.
    for (size_t i = static_cast<size_t>(root - 1) * page + 8; i < static_cast<size_t>(root) * page; ++i)
        bytes[i] = '\xff';
    testing_support::WriteFile(file, bytes);

    RoomFixture f;
    fs::copy_file(file, SetFolder(f) / "試験.hzf");
    const std::string before = DumpSet(f.db.EngineDbPath);
    const platform::Status s = rooms::ImportHeyaZokuseiSet(f.sql(), f.programFolder(), "試験.hzf", f.prompt);
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.error().message.find("malformed") != std::string::npos ||
                s.error().message.find("constraint failed") != std::string::npos)
        << s.error().message;
    EXPECT_EQ(DumpSet(f.db.EngineDbPath), before);
    EXPECT_EQ(Sqlite3(f.db.EngineDbPath, "SELECT count(*) FROM 部屋リスト WHERE 壁高 = -2145;"), "0\n");
}

// What a connection's settings were at each statement it ran while a set file was attached.
class AttachedSettings {
  public:
    // A connection has a single trace callback, so this replaces one set earlier. The callback
    // keeps a pointer to this object, which must therefore not outlive the connection or be moved.
    explicit AttachedSettings(platform::SqliteDb& db) : db_(db.handle()) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &AttachedSettings::Statement, this);
    }
    // The callback is removed here because later statements would otherwise write into a destroyed
    // object.
    ~AttachedSettings() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    int seen = 0;
    int unguarded = 0;
    // The connection's own settings now.
    bool Defensive() const { return Setting(SQLITE_DBCONFIG_DEFENSIVE); }
    bool TrustsSchemas() const { return Setting(SQLITE_DBCONFIG_TRUSTED_SCHEMA); }

  private:
    static int Statement(unsigned, void* context, void* statement, void*) {
        auto* self = static_cast<AttachedSettings*>(context);
        const std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        // The flag is raised before the check and lowered after it, so the ATTACH and the DETACH
        // are themselves counted. The prefixes are matched in capitals and at the very start of
        // the statement.
        if (sql.starts_with("ATTACH")) self->attached_ = true;
        if (self->attached_) {
            ++self->seen;
            if (!self->Defensive() || self->TrustsSchemas()) ++self->unguarded;
        }
        if (sql.starts_with("DETACH")) self->attached_ = false;
        return 0;
    }
    bool Setting(int option) const {
        int on = -1;
        // Passing -1 leaves the option unchanged and only writes its current value to "on". If the
        // call fails, "on" keeps -1 and the setting reads as off.
        sqlite3_db_config(db_, option, -1, &on);
        return on == 1;
    }
    sqlite3* db_;
    bool attached_ = false;
};

// A set file may come from anyone: while it is attached, on export and on import, the connection
// keeps to SQLite's defensive settings and trusts no schema; afterwards its own settings are back.
TEST(HeyaZokuseiSets, ASetFileIsAttachedOnlyUnderTheDefensiveSettings) {
    RoomFixture f;
    auto edit = rooms::HeyaZokuseiEdit::Open(f.db.EngineDbPath);
    ASSERT_TRUE(edit);
    const fs::path file = SetFolder(f) / "試験.hzf";
    {
        AttachedSettings exported(edit.value()->HeyaDb());
        // The settings are noted before the export, so the test asks for their return to whatever
        // they were and assumes no defaults.
        const bool wasDefensive = exported.Defensive(), trusted = exported.TrustsSchemas();
        ASSERT_TRUE(rooms::ExportHeyaZokuseiSet(edit.value()->HeyaDb(), file, f.prompt));
        // ATTACH and DETACH already make two, so more than two means that statements in between
        // were watched as well.
        EXPECT_GT(exported.seen, 2);
        EXPECT_EQ(exported.unguarded, 0);
        EXPECT_EQ(exported.Defensive(), wasDefensive);
        EXPECT_EQ(exported.TrustsSchemas(), trusted);
    }
    AttachedSettings imported(f.sql());
    const bool wasDefensive = imported.Defensive(), trusted = imported.TrustsSchemas();
    ASSERT_TRUE(rooms::ImportHeyaZokuseiSet(f.sql(), f.programFolder(), "試験.hzf", f.prompt));
    EXPECT_GT(imported.seen, 2);
    EXPECT_EQ(imported.unguarded, 0);
    EXPECT_EQ(imported.Defensive(), wasDefensive);
    EXPECT_EQ(imported.TrustsSchemas(), trusted);
    EXPECT_TRUE(f.prompt.shown.empty());
}

TEST(HeyaZokuseiSets, SaveAsProposesTheCurrentSetAndRenamesItOnSuccess) {
    RoomFixture f;
    auto edit = rooms::HeyaZokuseiEdit::Open(f.db.EngineDbPath);
    ASSERT_TRUE(edit);
    std::string current = "日本語.hzf";
    FakeSaveBox box;
    rooms::SaveHeyaZokuseiSetAs(edit.value()->HeyaDb(), f.programFolder(), current, box,
                                f.prompt);  // cancelled
    EXPECT_EQ(current, "日本語.hzf");
    box.answers = {std::string("新しい.hzf")};
    rooms::SaveHeyaZokuseiSetAs(edit.value()->HeyaDb(), f.programFolder(), current, box, f.prompt);
    // Both calls propose the same name, since the cancelled one left "current" alone.
    EXPECT_EQ(box.shown,
              (std::vector<std::string>{"*.hzf|部屋属性|日本語.hzf", "*.hzf|部屋属性|日本語.hzf"}));
    EXPECT_EQ(current, "新しい.hzf");
    EXPECT_EQ(Sqlite3(rooms::HeyaZokuseiFolder(f.programFolder()) / "新しい.hzf",
                      "SELECT count(*) FROM 部屋リスト"),
              "5\n");
    EXPECT_TRUE(f.prompt.shown.empty());
}

TEST(HeyaZokuseiSets, TheShippedSetHoldsTheTemplatesCatalogue) {
    fs::path program(KEST_PROGRAM_FOLDER);
    fs::path set = program / "部屋属性" / "日本語.hzf";
    fs::path templ = program / "data" / "jx_Engine3.ebf";
    ASSERT_TRUE(fs::exists(set));
    ASSERT_TRUE(fs::exists(templ));
    EXPECT_EQ(DumpSet(set), DumpSet(templ));
    // Two empty catalogues would also compare equal, so the room list must have rows.
    EXPECT_NE(Sqlite3(set, "SELECT count(*) FROM 部屋リスト"), "0\n");
}

}  // namespace
