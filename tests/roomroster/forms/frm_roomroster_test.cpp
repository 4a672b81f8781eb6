/*
 * Drives the category dialog as a user would, with mouse clicks and keys, while a scripted prompt
 * supplies names and answers to messages. Inputs, answers and the handler for the modal room list
 * have to be set before the click that uses them. Edits reach the database file as soon as they
 * are made, so the tests query it while the dialog is still open. OK keeps the edits and Cancel or
 * Esc restores the earlier rows, with the outcome recorded as Modified in roomroster.ini. The last
 * test repeats a short run on a copy of the built program folder.
 */
#include "roomroster/forms/frm_roomroster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../roster_fixture.h"
#include "platform/ini_file.h"
#include "roomroster/forms/dlg_heyai_list.h"
#include "support/on_modal.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace roomroster_test {
namespace {

using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;
using roomroster::frmroomroster;

using testing_support::OnModal;

::testing::AssertionResult MatchesPicture(QWidget& widget, const std::string& name) {
    // Pending layout and paint events are handled first, so that the grabbed image shows the
    // widget's present state.
    QApplication::processEvents();
    return testing_support::MatchesPicture(widget.grab().toImage(), "roomroster/forms/pictures/" + name,
                                           {16, 8});
}

std::vector<std::string> Texts(QListWidget& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
    return texts;
}

// The result follows row order, not the order in which the entries were selected.
std::vector<std::string> Selected(QListWidget& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->isSelected()) texts.push_back(list.item(i)->text().toStdString());
    return texts;
}

class RosterDialog : public RosterFolder {
  protected:
    // Create gives null when the database is missing, so the file must be in place before this
    // call. The check is an EXPECT because gtest's ASSERT macros need a function that returns
    // void.
    frmroomroster& Open() {
        dialog = frmroomroster::Create(program, prompt);
        EXPECT_NE(dialog, nullptr);
        dialog->show();
        QApplication::processEvents();
        return *dialog;
    }
    std::string Modified() const {
        // The empty default tells a missing entry apart from a written \"True\" or \"False\".
        return platform::IniGet(program / "roomroster.ini", "Setting", "Modified", "");
    }
    // Sets the selection and the current row independently, since the dialog's buttons differ in
    // which of the two they act on. NoUpdate keeps setCurrentRow from selecting the row by itself;
    // rows {1, 2} with current 2 leaves both selected and row 2 current.
    void Pick(QListWidget& list, std::initializer_list<int> rows, int current) {
        list.clearSelection();
        list.setCurrentRow(current, QItemSelectionModel::NoUpdate);
        for (int row : rows) list.item(row)->setSelected(true);
    }

    // Members are destroyed in reverse order, so the dialog goes before the prompt and the
    // application object it was created with. Qt needs the application object for as long as
    // widgets exist.
    testing_support::WidgetApp app;
    testing_support::ScriptedPrompt prompt;
    std::unique_ptr<frmroomroster> dialog;
};

TEST_F(RosterDialog, TheCategoryTabAddsRenamesMovesAndDeletes) {
    frmroomroster& d = Open();
    EXPECT_EQ(d.windowTitle(), "部屋分類設定");
    EXPECT_EQ(d.SSTab1()->currentIndex(), 0);
    EXPECT_EQ(d.SSTab1()->tabText(0), "分類リスト");
    EXPECT_EQ(d.SSTab1()->tabText(1), "分類属性");
    EXPECT_EQ(Texts(*d.List1()),
              (std::vector<std::string>{"居室", "水回り", "収納", "玄関・廊下", "屋外", "その他"}));
    EXPECT_EQ(d.List1()->currentItem(), nullptr);
    EXPECT_EQ(d.List1()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(MatchesPicture(d, "category_tab.png"));

    // A taken name is asked again, a long one too; the second name is added.
    prompt.inputs = {"居室", std::string(48, 'x') + "ああ", "客間"};
    // Ok on the warning about the taken name leads to another input box instead of ending the
    // addition.
    prompt.answers = {PromptAnswer::Ok};
    QTest::mouseClick(d.Command2(0), Qt::LeftButton);
    ASSERT_EQ(prompt.inputBoxes.size(), 3u);
    EXPECT_EQ(prompt.inputBoxes[0].text, "追加する分類名を入力してください。");
    EXPECT_EQ(prompt.inputBoxes[0].title, "分類の追加");
    EXPECT_EQ(prompt.inputBoxes[0].proposal, "新規分類");
    // A refused name comes back as the next proposal, so the user can correct it without typing it
    // again.
    EXPECT_EQ(prompt.inputBoxes[1].proposal, "居室");
    EXPECT_EQ(prompt.inputBoxes[2].proposal, std::string(48, 'x') + "ああ");
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, "「居室」はすでに登録されています。\r他の分類名を入力してください。");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(prompt.shown[0].title, "分類の追加");
    EXPECT_EQ(prompt.shown[1].text, "分類名が長すぎます。");
    EXPECT_EQ(prompt.shown[1].title, "分類の追加");
    EXPECT_EQ(Texts(*d.List1()).back(), "客間");
    // Ids and orders 1 to 6 are in use, so the new category gets 7 for both.
    EXPECT_EQ(Sqlite(database, "SELECT 分類ID, DispCode FROM 分類リスト部屋 WHERE 分類名 = '客間';"),
              "7|7\n");
    EXPECT_TRUE(d.Changed());

    // A rename to the present name writes nothing; with two selected, the current one is renamed.
    const std::string before = CategoryDump(database);
    Pick(*d.List1(), {0}, 0);
    prompt.inputs = {"居室"};
    QTest::mouseClick(d.Command2(1), Qt::LeftButton);
    EXPECT_EQ(CategoryDump(database), before);
    Pick(*d.List1(), {1, 2}, 2);
    prompt.inputs = {"納戸"};
    QTest::mouseClick(d.Command2(1), Qt::LeftButton);
    EXPECT_EQ(prompt.inputBoxes.back().title, "分類名の編集");
    EXPECT_EQ(prompt.inputBoxes.back().proposal, "収納");
    EXPECT_EQ(Texts(*d.List1())[2], "納戸");
    EXPECT_EQ(Sqlite(database, "SELECT 分類名 FROM 分類リスト部屋 WHERE 分類ID = 3;"), "納戸\n");

    // A move acts on the current entry alone, which alone is selected afterwards.
    Pick(*d.List1(), {1, 2}, 2);
    // Category 3 moves from row 2 to row 1 and category 2 takes its place, which gives the id
    // order 1, 3, 2, 4 and so on.
    QTest::mouseClick(d.Command2(2), Qt::LeftButton);
    EXPECT_EQ(Texts(*d.List1())[1], "納戸");
    EXPECT_EQ(Selected(*d.List1()), (std::vector<std::string>{"納戸"}));
    EXPECT_EQ(d.List1()->currentRow(), 1);
    EXPECT_EQ(Sqlite(database, "SELECT 分類ID FROM 分類リスト部屋 ORDER BY DispCode;"),
              "1\n3\n2\n4\n5\n6\n7\n");

    // Deletion asks, then drops the selected categories and their memberships.
    Pick(*d.List1(), {0, 3}, 3);
    prompt.answers = {PromptAnswer::Cancel};
    QTest::mouseClick(d.Command2(4), Qt::LeftButton);
    EXPECT_EQ(d.List1()->count(), 7);
    // Rows are not picked again here: refusing the deletion leaves the selection as it was, and
    // the second click acts on the same two.
    prompt.answers = {PromptAnswer::Ok};
    QTest::mouseClick(d.Command2(4), Qt::LeftButton);
    EXPECT_EQ(prompt.shown.back().text, "選択された分類を削除します。");
    EXPECT_EQ(prompt.shown.back().icon, PromptIcon::Information);
    EXPECT_EQ(prompt.shown.back().title, "分類の削除");
    EXPECT_EQ(Texts(*d.List1()), (std::vector<std::string>{"納戸", "水回り", "屋外", "その他", "客間"}));
    EXPECT_EQ(Sqlite(database, "SELECT 分類ID, DispCode FROM 分類リスト部屋 ORDER BY DispCode;"),
              "3|1\n2|2\n5|3\n6|4\n7|5\n");
    EXPECT_EQ(Sqlite(database, "SELECT COUNT(*) FROM 分類属性部屋 WHERE 分類ID IN (1, 4);"), "0\n");

    // Cancel puts both tables back.
    QTest::mouseClick(d.Command1(2), Qt::LeftButton);
    EXPECT_EQ(Modified(), "False");
    EXPECT_EQ(Sqlite(database, "SELECT COUNT(*) FROM 分類リスト部屋;"), "6\n");
}

TEST_F(RosterDialog, TheMemberTabAddsRoomsNotYetInTheCategoryAndOkKeepsThemForAnotherConnection) {
    // The editor holds the database open meanwhile.
    platform::SqliteDb editor = std::move(platform::SqliteDb::Open(database).value());
    const std::string members = MemberDump(database);
    frmroomroster& d = Open();
    d.SSTab1()->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(d.TabStrip1()->count(), 6);
    EXPECT_EQ(d.TabStrip1()->tabText(0), "居室");
    EXPECT_EQ(d.TabStrip1()->tabData(0).toString(), "k1");
    EXPECT_EQ(d.TabStrip1()->tabData(5).toString(), "k6");
    EXPECT_EQ(d.TabStrip1()->currentIndex(), 0);
    const std::vector<std::string> present = Texts(*d.List2());
    ASSERT_FALSE(present.empty());
    EXPECT_EQ(d.List2()->currentItem(), nullptr);
    // The join leaves out memberships whose room is not in the room list, as the list on the tab
    // does.
    EXPECT_EQ(Sqlite(database,
                     "SELECT COUNT(*) FROM 分類属性部屋 a JOIN 部屋リスト r ON a.リストID = r.部屋ID WHERE "
                     "a.分類ID = 1;"),
              std::to_string(present.size()) + "\n");
    EXPECT_TRUE(MatchesPicture(d, "member_tab.png"));

    // Rooms are matched by name, not by id, so a room that shares its name with a member of the
    // category is not expected in the offer either.
    const std::size_t notInCategory =
        std::stoul(Sqlite(database,
                          "SELECT COUNT(*) FROM 部屋リスト WHERE 部屋名 NOT IN (SELECT r.部屋名 FROM "
                          "分類属性部屋 a JOIN 部屋リスト r ON a.リストID = r.部屋ID WHERE a.分類ID = 1);"));
    std::vector<std::string> offered, chosen;
    // The handler is registered ahead of the click on Command3(0) that opens the modal list. It
    // fills offered and chosen, which are checked once that click has returned.
    OnModal<roomroster::dlgHeyaiList>([&](roomroster::dlgHeyaiList& offer) {
        EXPECT_EQ(offer.windowTitle(), "部屋名の登録");
        EXPECT_EQ(offer.List1()->toolTip(), "Ctrl キーやShiftキーの併用で複数選択が可能です。");
        EXPECT_TRUE(offer.List1()->isWrapping());
        EXPECT_FALSE(offer.AddButton()->isEnabled());
        offered = Texts(*offer.List1());
        EXPECT_TRUE(MatchesPicture(offer, "heyai_list.png"));
        // Making row 1 current also selects it, and row 0 is then added to the selection. In the
        // reverse order, setCurrentRow could clear row 0 again.
        offer.List1()->setCurrentRow(1);
        offer.List1()->item(0)->setSelected(true);
        EXPECT_TRUE(offer.AddButton()->isEnabled());
        EXPECT_TRUE(offer.AddButton()->isDefault());
        // The names are read before the click on the add button, while the list is still open.
        chosen = {offer.List1()->item(0)->text().toStdString(), offer.List1()->item(1)->text().toStdString()};
        QTest::mouseClick(offer.AddButton(), Qt::LeftButton);
    });
    QTest::mouseClick(d.Command3(0), Qt::LeftButton);
    for (const std::string& name : present)
        EXPECT_EQ(std::count(offered.begin(), offered.end(), name), 0) << name;
    EXPECT_EQ(offered.size(), notInCategory);
    // The two rooms go to the end in list order, so chosen[0] stands at index present.size() and
    // chosen[1] after it. The ASSERT stops the test before a shorter list is indexed.
    ASSERT_EQ(d.List2()->count(), static_cast<int>(present.size() + 2));
    EXPECT_EQ(Texts(*d.List2())[present.size()], chosen[0]);
    EXPECT_EQ(Sqlite(database,
                     "SELECT DispCode FROM 分類属性部屋 WHERE 分類ID = 1 ORDER BY DispCode DESC LIMIT 2;"),
              std::to_string(present.size() + 2) + "\n" + std::to_string(present.size() + 1) + "\n");

    // The first member removed: the rest of the category are numbered 1 to k again.
    Pick(*d.List2(), {0}, 0);
    prompt.answers = {PromptAnswer::Ok};
    QTest::mouseClick(d.Command3(1), Qt::LeftButton);
    EXPECT_EQ(prompt.shown.back().text, "選択された部屋名を解除します。");
    EXPECT_EQ(prompt.shown.back().title, "部屋名の解除");
    // Two rooms joined and one left, so present.size() + 1 remain. A minimum of 1 and a maximum
    // equal to the count fit a numbering without gaps.
    EXPECT_EQ(
        Sqlite(database, "SELECT MIN(DispCode), MAX(DispCode), COUNT(*) FROM 分類属性部屋 WHERE 分類ID = 1;"),
        "1|" + std::to_string(present.size() + 1) + "|" + std::to_string(present.size() + 1) + "\n");

    // The last member moves up; the second tab shows its own members.
    Pick(*d.List2(), {d.List2()->count() - 1}, d.List2()->count() - 1);
    QTest::mouseClick(d.Command3(2), Qt::LeftButton);
    // The last row held chosen[1], which has now changed places with chosen[0] and is last but
    // one.
    EXPECT_EQ(Texts(*d.List2())[d.List2()->count() - 2], chosen[1]);
    d.TabStrip1()->setCurrentIndex(1);
    EXPECT_EQ(d.List2()->currentItem(), nullptr);
    EXPECT_EQ(
        static_cast<std::size_t>(d.List2()->count()),
        std::stoul(Sqlite(database,
                          "SELECT COUNT(*) FROM 分類属性部屋 a JOIN 部屋リスト r ON a.リストID = r.部屋ID "
                          "WHERE a.分類ID = 2;")));

    QTest::mouseClick(d.Command1(1), Qt::LeftButton);
    EXPECT_EQ(Modified(), "True");
    // The statement is prepared on the connection that was opened before the dialog, and only
    // after OK. Its count shows that the edits were committed and can be seen outside the dialog's
    // own connection.
    platform::SqliteStatement count =
        std::move(editor.Prepare("SELECT COUNT(*) FROM 分類属性部屋 WHERE 分類ID = 1").value());
    ASSERT_TRUE(count.Step().value());
    EXPECT_EQ(count.Int32(0), static_cast<int32_t>(present.size() + 1));
    EXPECT_NE(MemberDump(database), members);
    // After OK, the database has no table or index left whose name begins with temp.
    EXPECT_EQ(Sqlite(database, "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'temp%';"), "0\n");
}

TEST_F(RosterDialog, EscAfterAnEditCancelsAndAStartWithoutADatabaseShowsNoDialog) {
    const std::string categories = CategoryDump(database);
    frmroomroster& d = Open();
    prompt.inputs = {"書斎"};
    QTest::mouseClick(d.Command2(0), Qt::LeftButton);
    // Proves that the addition had reached the file, so the equal dump after Esc shows a real
    // restore and not an edit that was never written.
    ASSERT_NE(CategoryDump(database), categories);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Modified(), "False");
    EXPECT_EQ(CategoryDump(database), categories);
    EXPECT_EQ(d.Owner(), nullptr);  // no ini, and no window system that owns by id

    // Destroying the dialog releases its database before the file is removed. The reference d must
    // not be used from here on.
    dialog.reset();
    fs::remove(database);
    EXPECT_EQ(frmroomroster::Create(program, prompt), nullptr);
    EXPECT_EQ(prompt.shown.back().icon, PromptIcon::Error);
    // SQLite can create an empty file when it opens a path that does not exist; a failed start
    // must not leave one behind.
    EXPECT_FALSE(fs::exists(database));
}

// The built program folder as it ships, copied so that the database the tool makes stays out of the
// build: no roomroster.ini, the engine database only as its template, until the tool makes it.
TEST(ShippedRoster, StartsOnThePackagesOwnDatabaseAndEditsACategory) {
    // This test has no fixture, so the order of its locals matters: the dialog, declared last, is
    // destroyed first, then the prompt, the temporary folder and the application object.
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    const fs::path built = KEST_PROGRAM_FOLDER;
    const fs::path program = dir / "program";
    fs::create_directories(program);
    fs::copy_file(built / "heimen.ini", program / "heimen.ini");
    fs::copy(built / "data", program / "data", fs::copy_options::recursive);
    // What an editor run from the build folder left is not what ships.
    fs::remove(program / "data" / "jx_Engine3.mfl");
    // The template has to be there, because the database is made from it when Create runs.
    ASSERT_TRUE(fs::exists(program / "data" / "jx_Engine3.ebf"));

    testing_support::ScriptedPrompt prompt;
    std::unique_ptr<frmroomroster> d = frmroomroster::Create(program, prompt);
    // On failure the detail of the last message is printed as the reason. The empty check is
    // needed because back() on an empty vector is undefined.
    ASSERT_NE(d, nullptr) << (prompt.shown.empty() ? "" : prompt.shown.back().detail);
    d->show();
    QApplication::processEvents();
    const fs::path database = program / "data" / "jx_Engine3.mfl";
    // The canonical form resolves symbolic links, which a temporary folder's path may contain, so
    // two spellings of one file compare equal. It also throws if the database was not made.
    EXPECT_EQ(fs::canonical(d->db().path()), fs::canonical(database));
    prompt.inputs = {"書斎"};
    QTest::mouseClick(d->Command2(0), Qt::LeftButton);
    QTest::mouseClick(d->Command1(1), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(platform::IniGet(program / "roomroster.ini", "Setting", "Modified", ""), "True");
    // An added category gets the highest order number, so the first row in descending order is the
    // new one.
    EXPECT_EQ(Sqlite(database, "SELECT 分類名 FROM 分類リスト部屋 ORDER BY DispCode DESC LIMIT 1;"),
              "書斎\n");
    EXPECT_EQ(Sqlite(database, "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'temp%';"), "0\n");
}

}  // namespace
}  // namespace roomroster_test
