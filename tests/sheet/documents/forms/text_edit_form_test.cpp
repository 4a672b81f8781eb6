// The text dialog through Qt Test on the offscreen platform, over a stock-value database made for the
// test: the code entries and what they insert, the print-form editor's tables, the stock values of a
// key, and keys that name no table (an injection among them, which the sqlite3 program then finds
// has changed nothing).
#include "sheet/documents/forms/text_edit_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/sqlite_db.h"
#include "sheet/engine/sheet_create.h"
#include "support/on_modal.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace sheet {
namespace {

// One row of the combo box as a comparable pair, so a whole list is checked in one EXPECT_EQ, with
// order, texts and numbers together.
struct Entry {
    std::string text;
    int number;  // -2: no item number

    bool operator==(const Entry&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Entry.
// A failing comparison then prints rows such as "会社名/0" instead of raw bytes.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.text << "/" << e.number;
}

struct TextEditFormFixture : testing::Test {
    // The members are initialised before this body runs, so the database path is ready here. The
    // checks are EXPECT because ASSERT contains a return statement that a constructor does not
    // accept.
    TextEditFormFixture() {
        platform::Result<platform::SqliteDb> db = platform::SqliteDb::Open(
            database, {.create = platform::SqliteCreate::Yes, .journal = platform::SqliteJournal::Rollback});
        EXPECT_TRUE(db.ok());
        // Each table serves a case: 会社名 has a value with a bare line feed (char(10)), and 空 has no
        // rows. ANALYZE makes SQLite create its own table sqlite_stat1, which the tests expect to
        // be kept out of the lists.
        EXPECT_TRUE(
            db.value()
                .ExecScript("CREATE TABLE \"会社名\" (\"値\" TEXT);"
                            "INSERT INTO \"会社名\" VALUES ('株式会社Ａ'), ('二行' || char(10) || '目');"
                            "CREATE TABLE \"工事名\" (\"値\" TEXT);"
                            "INSERT INTO \"工事名\" VALUES ('○○邸'), ('△△邸');"
                            "CREATE TABLE \"空\" (\"値\" TEXT);"
                            "CREATE INDEX k ON \"工事名\" (\"値\");"
                            "ANALYZE;")
                .ok());
    }

    std::vector<Entry> Entries() const {
        std::vector<Entry> out;
        for (int i = 0; i < combo->count(); ++i) {
            // An invalid QVariant would give 0 from toInt(), the same as the number of the field
            // 会社名, so missing item data is mapped to -2 before comparing.
            const QVariant n = combo->itemData(i);
            out.push_back({combo->itemText(i).toStdString(), n.isValid() ? n.toInt() : -2});
        }
        return out;
    }
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the signal is
    // emitted by hand. It goes out even when the list is empty and the index names no row.
    void Choose(int entry) {
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }
    std::string Text() const { return form.GetString(); }

    // Declaration order matters here: the application object must exist before the form's widgets
    // and outlive them, dir must precede database, and form must precede the two pointers looked
    // up in it.
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    std::filesystem::path database = dir / "初期値.mdb";
    TextEditForm form{nullptr};
    // The lookup goes by object name and gives null when no such child exists. The form owns both
    // widgets, so these pointers are not to be deleted.
    QComboBox* combo = form.findChild<QComboBox*>("Combo1");
    QPlainTextEdit* text1 = form.findChild<QPlainTextEdit*>("Text1");
};

// The rows in display order, each with its item number. The two differ: 郵便番号 is row 1 but carries
// 9, and 会社住所 is row 2 but carries 1.
const std::vector<Entry> kFields = {{"会社名", 0},     {"郵便番号", 9},   {"会社住所", 1},
                                    {"会社住所１", 2}, {"会社ＴＥＬ", 4}, {"会社ＦＡＸ", 5},
                                    {"工事名称", 6},   {"建築場所", 7},   {"日付", 8}};

TEST_F(TextEditFormFixture, TheListOffersTheNineFieldsAndAFieldInsertsItsCodeAtTheCaret) {
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(form.windowTitle().toStdString(), "文字");
    EXPECT_EQ(Entries(), kFields);
    EXPECT_EQ(combo->currentIndex(), -1);
    form.SetString("TEL ");
    // textCursor() returns a copy, so moving it has no effect on the editor until setTextCursor
    // puts it back. Without that step the code would not be sure to land after "TEL ".
    QTextCursor end = text1->textCursor();
    end.movePosition(QTextCursor::End);
    text1->setTextCursor(end);
    Choose(4);
    EXPECT_EQ(Text(), "TEL ??c4;");
}

TEST_F(TextEditFormFixture, ThePrintFormEditorListsTheTablesFirstAndPreselectsTheTextsKey) {
    // The text is set before the list is built because its key, 会社名, decides which row is
    // preselected.
    form.SetString("??s会社名;既定値");
    form.SetupDatabase(database);
    form.SetupListForMente();
    // Table rows carry -1 and fields carry 0 or more. That number tells the two 会社名 rows apart:
    // the table at row 0 and the field at row 3.
    std::vector<Entry> expected = {{"会社名", -1}, {"工事名", -1}, {"空", -1}};
    expected.insert(expected.end(), kFields.begin(), kFields.end());
    EXPECT_EQ(Entries(), expected) << "SQLite's own tables are left out";
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(Text(), "??s会社名;") << "the default value is gone";
    form.SetString("");
    Choose(1);
    EXPECT_EQ(Text(), "??s工事名;");
}

TEST_F(TextEditFormFixture, TheDebugLoadListsTheTablesOfTheProgramFoldersDatabaseFirst) {
    testing_support::TempDir program;
    // The form is given just the program folder and has to find 印刷テンプレート/初期値.mdb below it. The
    // subfolder is made first because copy_file does not create directories.
    std::filesystem::create_directories(program / "印刷テンプレート");
    std::filesystem::copy_file(database, program / "印刷テンプレート" / "初期値.mdb");
    TextEditForm debug(nullptr, true, program.path());
    auto* list = debug.findChild<QComboBox*>("Combo1");
    // Three tables and nine fields make 12 rows. The ASSERT stops the test before rows that may
    // not exist are read.
    ASSERT_EQ(list->count(), 12);
    EXPECT_EQ(list->itemText(0).toStdString(), "会社名");
    EXPECT_EQ(list->itemData(2).toInt(), -1);
    EXPECT_EQ(list->itemText(3).toStdString(), "会社名");
    EXPECT_EQ(list->itemData(3).toInt(), 0);
}

TEST_F(TextEditFormFixture, AStockValueEqualToTheTextIsPreselectedAndABareLineFeedComesBackCrLf) {
    form.SetString("株式会社Ａ");
    form.SetupDatabase(database);
    form.SetupListFromDatabase("会社名");
    // Stock values carry no item number, which is why both rows show -2; choosing one puts in the
    // value itself and not a code.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"株式会社Ａ", -2}, {"二行\n目", -2}}));
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(Text(), "株式会社Ａ");
    // The preselected value is also selected in the editor, and choosing row 1 afterwards leaves
    // nothing of it.
    EXPECT_EQ(text1->textCursor().selectedText().toStdString(), "株式会社Ａ");
    Choose(1);
    EXPECT_EQ(Text(), "二行\r\n目");
}

TEST_F(TextEditFormFixture, KeysThatNameNoTableLeaveTheListEmptyAndDisabledAndTheFileUnchanged) {
    const std::string bytes = testing_support::ReadFile(database);
    const std::string dump = testing_support::RunProgram({"sqlite3", database.string(), ".dump"});
    // Guards the comparison at the end: if sqlite3 gave no output, two empty dumps would be equal
    // and prove nothing.
    ASSERT_NE(dump.find("会社名"), std::string::npos);
    // 空 is a real table without rows, and sqlite_stat1 is a real one that belongs to SQLite. The
    // others are near misses (a prefix, a trailing blank) or try to close the quoted name and
    // append a statement.
    for (const std::string key : {"無い", "空", "会社", "会社名 ", "x\"; DROP TABLE 会社名; --",
                                  "会社名\"; DELETE FROM \"会社名\"; --", "sqlite_stat1"}) {
        form.SetupDatabase(database);
        form.SetupListFromDatabase(key);
        EXPECT_EQ(combo->count(), 0) << key;
        EXPECT_FALSE(combo->isEnabled()) << key;
        form.SetString("");
        // The list has no row 0, so this drives the form's handler with an index that has no entry
        // behind it.
        Choose(0);
        EXPECT_EQ(Text(), "") << key << ": the list stays in code mode and empty";
    }
    // Equal bytes rule out any write to the file, even one that would leave the dump the same.
    EXPECT_EQ(testing_support::ReadFile(database), bytes);
    EXPECT_EQ(testing_support::RunProgram({"sqlite3", database.string(), ".dump"}), dump);
    EXPECT_EQ(testing_support::RunProgram({"sqlite3", database.string(), "SELECT count(*) FROM \"会社名\";"}),
              "2\n");
}

TEST_F(TextEditFormFixture, WithoutADatabaseTheListIsEmptyAndTheEditorGetsTheFieldsOnly) {
    form.SetupDatabase(dir / "無い.mdb");
    form.SetupListFromDatabase("会社名");
    EXPECT_EQ(combo->count(), 0);
    EXPECT_FALSE(combo->isEnabled());
    // The same form goes on to the editor's list: with no database the table rows drop out and the
    // nine fields remain.
    form.SetupListForMente();
    EXPECT_EQ(Entries(), kFields);
    EXPECT_FALSE(std::filesystem::exists(dir / "無い.mdb")) << "opening made no file";
}

TEST_F(TextEditFormFixture, OkAndCancelAndTheCloseBoxDecideWhatTheCallerReads) {
    form.SetFontObj({"ＭＳ 明朝", 10.5f, true, false, false, true}, 0x00FF00);
    form.SetAlign(9);
    // The callback is set up before ShowModal because it has to act while the dialog is open and
    // ShowModal has not yet returned.
    testing_support::OnModal<TextEditForm>([](TextEditForm& d) {
        QTest::keyClicks(d.findChild<QPlainTextEdit*>("Text1"), "abc");
        QTest::mouseClick(d.findChild<QPushButton*>("Command1_0"), Qt::LeftButton);
    });
    form.ShowModal();
    EXPECT_TRUE(form.OK());
    EXPECT_EQ(Text(), "abc");
    platform::CanvasFont font;
    platform::Color colour = 0;
    form.GetFontObj(font, colour);
    EXPECT_EQ(font, (platform::CanvasFont{"ＭＳ 明朝", 10.5f, true, false, false, true}));
    EXPECT_EQ(colour, 0x00FF00u);
    EXPECT_EQ(form.GetAlign(), 9);
    model::SheetStore store;
    const model::SheetEntryIndex e =
        AddSheetText(store, {0, 0}, {10, 10}, "t", SheetFont{"ＭＳ ゴシック", 9}, 0, 0);
    ASSERT_NE(e, model::kNoSheetEntry);
    // Writes the form's alignment, colour and bold into text record 1, which is the text just
    // added to the fresh store.
    form.GetFontInfo(store, 1);
    const model::SheetText& t = store.SheetTexts.Records[1];
    EXPECT_EQ(t.Align, 9);
    EXPECT_EQ(t.Color, 0x00FF00);
    EXPECT_NE(t.Bold, 0);

    testing_support::OnModal<TextEditForm>(
        [](TextEditForm& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command1_1"), Qt::LeftButton); });
    // OK() was true after the first showing, so false here proves that cancelling replaces the
    // earlier answer.
    form.ShowModal();
    EXPECT_FALSE(form.OK());
    testing_support::OnModal<TextEditForm>([](TextEditForm& d) { d.close(); });
    // A new form is used so that the answer cannot be left over from the cancelled showing.
    TextEditForm closed(nullptr);
    closed.ShowModal();
    EXPECT_FALSE(closed.OK());
}

}  // namespace
}  // namespace sheet
