/*
 * Drives the fitting settings dialog against a real SQLite file in a temporary folder. The dialog
 * works on a copy of the catalogue table: picture changes go to the copy, and "OK" or the update
 * button writes it back, while "キャンセル" drops what was not written. The tests open the dialog
 * through the fixture, click its buttons by object name, and then read the file with the sqlite3
 * program, so they see what was really committed. Settings, messages and the file choice go
 * through objects the fixture owns.
 */
#include "elements/fittings/forms/tategu_set_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "elements/fittings/forms/tategu_icons.h"
#include "platform/forms/canvas_widget.h"
#include "support/picture_check.h"
#include "support/run_program.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;
using fittings::TateguSetDlg;

// A catalogue of six kinds, two of them with ids the tree leaves out, one of five leaves and more.
constexpr const char* kTateguCatalogue = R"(
CREATE TABLE 建具リスト (
    建具種別ID INT16 NOT NULL PRIMARY KEY, 建具種別 TEXT(50) NOT NULL, 幅 TEXT(10), 高 TEXT(10),
    画像 TEXT(255), DispCode INT32 NOT NULL);
INSERT INTO 建具リスト VALUES
    (1, '引違い窓 2枚', '1690', '1170', 'texture\door.bmp', 1),
    (2, '引違い窓 4枚', '2600', '1170', NULL, 2),
    (0, '予備', NULL, NULL, NULL, 3),
    (-1, '予備2', NULL, NULL, NULL, 4),
    (49, '片開きドア', '780', '2000', 'texture\missing.bmp', 5),
    (258, '引違い窓 6枚', '3600', '1170', NULL, 6);
)";

// Quote mode puts text in single quotes and leaves numbers bare, so NULL and an empty text look
// different in a dump. Columns are joined by commas and each row ends with a newline, hence
// results such as "6,0\n".
std::string Sqlite3(const fs::path& db, const std::string& sql) {
    return testing_support::RunProgram({"sqlite3", "-batch", "-cmd", ".mode quote", db.string(), sql});
}

struct SetDlgFixture {
    SetDlgFixture() : settings(dir / "settings.ini") {
        fs::create_directories(dir / "prog" / "texture");
        fs::create_directories(dir / "data");
        QImage door(40, 60, QImage::Format_RGB32);
        door.fill(QColor(200, 120, 40));
        door.save(QString::fromStdString((dir / "prog" / "texture" / "door.bmp").string()), "BMP");
        door.fill(QColor(40, 120, 200));
        door.save(QString::fromStdString((dir / "prog" / "texture" / "blue.bmp").string()), "BMP");
        platform::SqliteOpenOptions create;
        create.create = platform::SqliteCreate::Yes;
        auto db = platform::SqliteDb::Open(engine, create);
        EXPECT_TRUE(db && db.value().ExecScript(kTateguCatalogue));
    }
    std::unique_ptr<TateguSetDlg> Open() {
        // The file chooser reads chosen at the moment the dialog asks, so a test can set it after
        // Open(). The lambda holds the fixture's address, so the dialog must not outlive the
        // fixture.
        fittings::TateguSetContext context{engine,       dir / "prog",
                                           dir / "data", settings,
                                           prompt,       [this](const std::string&) { return chosen; }};
        auto dialog = std::make_unique<TateguSetDlg>(std::move(context));
        EXPECT_TRUE(dialog->OpenStatus());
        return dialog;
    }
    std::string Dump() { return Sqlite3(engine, "SELECT * FROM 建具リスト ORDER BY rowid"); }
    // A missing child is recorded as a failure and returned as null; ASSERT_NE is not possible
    // here because it needs a function returning void. Callers use the pointer directly, so a
    // wrong name also ends the run.
    template <typename T>
    T* Child(QWidget& w, const char* name) {
        T* c = w.findChild<T*>(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    // A node's key is "A" followed by the kind's id, kept as user data in column 0. Null means
    // that the tree has no such node, which is what the tests expect for ids 0 and -1.
    QTreeWidgetItem* Node(TateguSetDlg& d, const QString& key) {
        QTreeWidget* tree = Child<QTreeWidget>(d, "TateguTree");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == key) return tree->topLevelItem(i);
        return nullptr;
    }

    // The order matters: the application outlives everything below it, and dir must exist before
    // the engine path and the settings file are derived from it.
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    fs::path engine = dir / "data" / "engine.mfl";
    platform::SettingsStore settings;
    testing_support::ScriptedPrompt prompt;
    std::optional<std::string> chosen;
};

// A copy left behind by an earlier run is emptied and refilled; ids of 0 and less stay out of the
// tree; the kinds of five leaves and more take the icon of their four-leaf kind; node "A1" is shown.
TEST(TateguSetDlg, LoadsALeftoverCopyAfreshAndFillsTheTree) {
    SetDlgFixture f;
    // Leaves two stale rows, ids 0 and -1, both renamed. A load that only added its rows would end
    // with eight rows, two of them old, instead of the "6,0" expected below.
    ASSERT_TRUE(platform::SqliteDb::Open(f.engine).value().ExecScript(
        "CREATE TABLE Temp建具リスト AS SELECT * FROM 建具リスト; DELETE FROM Temp建具リスト WHERE "
        "建具種別ID > 0;"
        "UPDATE Temp建具リスト SET 建具種別 = '古い';"));
    auto d = f.Open();
    EXPECT_EQ(Sqlite3(f.engine, "SELECT count(*), sum(建具種別 = '古い') FROM Temp建具リスト"), "6,0\n");
    QTreeWidget* tree = f.Child<QTreeWidget>(*d, "TateguTree");
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(f.Node(*d, "A0"), nullptr);
    EXPECT_EQ(f.Node(*d, "A-1"), nullptr);
    EXPECT_EQ(fittings::TateguIconOf(258), fittings::TateguIconOf(2));
    EXPECT_EQ(fittings::TateguIconOf(49), 7);
    // Icons are compared as rendered pixels. The unequal pair that follows shows that the match is
    // not just the same image on every node.
    EXPECT_EQ(f.Node(*d, "A258")->icon(0).pixmap(32).toImage(),
              f.Node(*d, "A2")->icon(0).pixmap(32).toImage());
    EXPECT_NE(f.Node(*d, "A49")->icon(0).pixmap(32).toImage(),
              f.Node(*d, "A2")->icon(0).pixmap(32).toImage());
    EXPECT_EQ(tree->currentItem(), f.Node(*d, "A1"));
    EXPECT_EQ(f.Child<QLabel>(*d, "Label2")->text(), "引違い窓 2枚");
    EXPECT_EQ(f.Child<QLineEdit>(*d, "AreaText")->text(), "0.00");
    EXPECT_TRUE(f.Child<QRadioButton>(*d, "SSOption1_0")->isChecked());
    d->show();
    EXPECT_TRUE(testing_support::MatchesPicture(
        d->grab().toImage(), "elements/fittings/forms/pictures/tategu_set_dlg.png", {16, 8}));
    d.reset();
    // The copy goes with the dialog.
    EXPECT_EQ(Sqlite3(f.engine, "SELECT count(*) FROM sqlite_schema WHERE name = 'Temp建具リスト'"), "0\n");
}

// "キャンセル" after a picture change leaves the catalogue as it was; "更新(&A)" then "キャンセル" keeps
// what the update wrote and reports Cancel False.
TEST(TateguSetDlg, CancelDiscardsPicturesAndApplyKeepsThem) {
    SetDlgFixture f;
    // Taken before the dialog opens, so it also shows that making and dropping the copy leaves the
    // catalogue alone.
    const std::string before = f.Dump();
    {
        auto d = f.Open();
        f.chosen = "texture\\blue.bmp";
        f.Child<QPushButton>(*d, "Command2")->click();
        EXPECT_TRUE(f.Child<QPushButton>(*d, "Command1_2")->isEnabled());
        f.Child<QPushButton>(*d, "Command1_1")->click();
        EXPECT_TRUE(d->Cancel());
    }
    EXPECT_EQ(f.Dump(), before);
    {
        auto d = f.Open();
        // chosen still holds blue.bmp from the first block, so this click picks the same picture
        // again.
        f.Child<QPushButton>(*d, "Command2")->click();
        f.Child<QPushButton>(*d, "Command1_2")->click();
        EXPECT_FALSE(d->Cancel());
        EXPECT_TRUE(f.Child<QPushButton>(*d, "Command1_2")->isEnabled());
        f.Child<QPushButton>(*d, "Command1_1")->click();
        // The update has already reached the catalogue, so closing with "キャンセル" must not report
        // that nothing was changed.
        EXPECT_FALSE(d->Cancel());
    }
    EXPECT_EQ(Sqlite3(f.engine, "SELECT 画像 FROM 建具リスト WHERE 建具種別ID = 1"), "'texture\\blue.bmp'\n");
    EXPECT_TRUE(f.prompt.shown.empty());
}

// "OK" without a change writes the copy back all the same, but no setting.
TEST(TateguSetDlg, OkUnchangedRewritesTheTableButNoSetting) {
    SetDlgFixture f;
    // The trigger notes each row inserted into the catalogue from now on; the fixture's own six
    // inserts came earlier and are not counted. SQLite drops a table's triggers along with the
    // table, so a count of 6 also shows that the existing table was refilled and not recreated.
    ASSERT_TRUE(platform::SqliteDb::Open(f.engine).value().ExecScript(
        "CREATE TABLE 書いた (n); CREATE TRIGGER 書き込み AFTER INSERT ON 建具リスト "
        "BEGIN INSERT INTO 書いた VALUES (NEW.建具種別ID); END;"));
    auto d = f.Open();
    f.Child<QPushButton>(*d, "Command1_0")->click();
    EXPECT_FALSE(d->Cancel());
    EXPECT_TRUE(d->isHidden());
    EXPECT_EQ(Sqlite3(f.engine, "SELECT count(*) FROM 書いた"), "6\n");
    // Getting the default "none" back shows that the key was never written.
    EXPECT_EQ(f.settings.Get("BRASKO2", "TateguZokusei", "KetujoMenseki", "none"), "none");
    EXPECT_EQ(f.settings.Get("BRASKOPRO", "Heimen", "TateguKosyou", "none"), "none");
}

// A negative threshold warns and puts back what the box held when it got the focus; 2 shows as 2.00;
// a changed threshold and label choice are saved by "OK".
TEST(TateguSetDlg, TheThresholdBoxChecksWhatItLoses) {
    SetDlgFixture f;
    // "x" is no valid label choice; the dialog has to open on the first option all the same.
    ASSERT_TRUE(f.settings.Save("BRASKOPRO", "Heimen", "TateguKosyou", "x"));
    auto d = f.Open();
    d->show();
    d->activateWindow();
    // Qt gives keyboard focus only within the active window. Without this wait the box might miss
    // the focus event on which it remembers the text to put back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    EXPECT_TRUE(f.Child<QRadioButton>(*d, "SSOption1_0")->isChecked());
    EXPECT_FALSE(f.Child<QPushButton>(*d, "Command3")->isEnabled());
    QLineEdit* area = f.Child<QLineEdit>(*d, "AreaText");
    area->setFocus();
    QCoreApplication::processEvents();
    area->setText("-3");
    EXPECT_TRUE(f.Child<QPushButton>(*d, "Command3")->isEnabled());
    // Calls the handler directly, so the focus stays in the box and "0.00" is still the remembered
    // text.
    d->AreaText_LostFocus();
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, "不正な値が入力されました。");
    EXPECT_EQ(f.prompt.shown[0].title, "Varnello");
    EXPECT_EQ(area->text(), "0.00");
    area->setText("2");
    d->AreaText_LostFocus();
    EXPECT_EQ(area->text(), "2.00");
    f.Child<QRadioButton>(*d, "SSOption1_1")->click();
    f.Child<QPushButton>(*d, "Command1_0")->click();
    EXPECT_FLOAT_EQ(d->ThresholdArea(), 2.0f);
    // The threshold is stored as shown, with two decimals, and the label choice as the number of
    // the selected option.
    EXPECT_EQ(f.settings.Get("BRASKO2", "TateguZokusei", "KetujoMenseki", ""), "2.00");
    EXPECT_EQ(f.settings.Get("BRASKOPRO", "Heimen", "TateguKosyou", ""), "1");
}

// A commit that fails part-way leaves the catalogue whole, says why, and keeps the dialog open.
TEST(TateguSetDlg, AFailedCommitLeavesTheCatalogueWhole) {
    SetDlgFixture f;
    auto d = f.Open();
    d->show();
    f.chosen = "texture\\blue.bmp";
    f.Child<QPushButton>(*d, "Command2")->click();
    // Added after the dialog has made its copy, so only the write-back runs into it. ABORT undoes
    // just the failing statement; whatever the commit did before that has to be rolled back for
    // the dump to match.
    ASSERT_TRUE(platform::SqliteDb::Open(f.engine).value().ExecScript(
        "CREATE TRIGGER 拒否 BEFORE INSERT ON 建具リスト WHEN NEW.建具種別ID = 258 "
        "BEGIN SELECT RAISE(ABORT, '書けません'); END;"));
    const std::string before = f.Dump();
    f.Child<QPushButton>(*d, "Command1_0")->click();
    EXPECT_EQ(f.Dump(), before);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_NE(f.prompt.shown[0].text.find("書けません"), std::string::npos);
    EXPECT_TRUE(d->isVisible());
    // Nothing was written, so the dialog still counts as cancelled.
    EXPECT_TRUE(d->Cancel());
}

// Pictures resolve under the program folder, then the data folder; a name that leaves them is
// "行方不明", like a missing file.
TEST(TateguSetDlg, PicturesStayUnderTheProgramAndDataFolders) {
    SetDlgFixture f;
    auto d = f.Open();
    d->show();
    QCoreApplication::processEvents();
    QImage shown = f.Child<platform::CanvasWidget>(*d, "ttgPicture")->Canvas().Image();
    // Node "A1" is shown after loading, and its picture is the orange door.bmp in the program
    // folder.
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(200, 120, 40));
    // The second name leads out of the folder and back to the door.bmp that does exist, so it has
    // to be refused for its path and not because the file is missing. The last two are absolute,
    // one in POSIX form and one with a drive letter.
    for (const char* name :
         {"texture\\missing.bmp", "..\\prog\\texture\\door.bmp", "/etc/passwd", "C:\\door.bmp"}) {
        d->DrawTateguPicture(name);
        shown = f.Child<platform::CanvasWidget>(*d, "ttgPicture")->Canvas().Image();
        EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::white)) << name;
        // Checks a point where a leftover of the earlier door picture would show, so the canvas
        // must have been redrawn for each name.
        EXPECT_NE(shown.pixelColor(50, 80), QColor(200, 120, 40)) << name;
    }
}

}  // namespace
