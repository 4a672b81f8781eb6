/*
 * Drives the room attribute dialog through its own widgets, over a fixture's engine database, and
 * checks what each action leaves in the widgets, in the tables and in the ini files. Edits of the
 * room list show first in the dialog and its Temp table, and reach 部屋リスト when "更新(&A)" or OK
 * commits them. Messages and confirmations are collected in f.prompt.shown instead of stopping the
 * test. Each test makes its WidgetsApp before the first widget, because Qt widgets need a running
 * application and locals are destroyed in reverse order.
 */
#include "elements/rooms/forms/heya_zokusei_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <set>

#include "elements/rooms/forms/click_frame.h"
#include "elements/rooms/forms/file_save_box.h"
#include "elements/rooms/forms/heya_zokusei_menu.h"
#include "elements/rooms/forms/ribbon_button.h"
#include "elements/rooms/forms/room_select_form.h"
#include "elements/rooms/heya_zokusei_sets.h"
#include "elements/rooms/room_fixture.h"
#include "forms_support.h"
#include "platform/ini_file.h"
#include "summary/db_field_helpers.h"

namespace {

namespace fs = std::filesystem;

using rooms::HeyaZokuseiDlg;
using rooms_testing::RoomFixture;
using rooms_testing::Sqlite3;

// Looks a widget up by type and object name at any depth below the parent. A miss is reported with
// the name but doesn't end the test, and the null pointer is returned, so the object names set by
// the dialog are part of what these tests depend on.
template <typename T>
T* Find(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_TRUE(child) << name;
    return child;
}

// Clicks the palette's second view button before reading, so the names come from that view
// whatever was shown earlier. The palette stays in that view afterwards.
std::vector<std::string> AllNames(rooms::RoomSelectForm& palette) {
    palette.ViewRibbon(1)->click();
    std::vector<std::string> names;
    for (int i = 0; i < palette.RoomList()->count(); ++i)
        names.push_back(palette.RoomList()->item(i)->text().toStdString());
    return names;
}

// The menu item, the dialog's buttons and the save box, driven as the user would; then a start-up with
// the saved set named in kestrum.ini (read and imported as the start-up does) lists the same rooms.
TEST(HeyaZokuseiDlg, AddApplySaveThenARestartOnTheSavedSet) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    rooms_testing::LoggedCommands commands;
    rooms::RoomEnvSettings env;
    // Declared outside the block because the names read from the first palette are compared with
    // those of the second, after the first is gone.
    std::vector<std::string> after;
    {
        rooms::RoomSelectForm palette(f.db, commands, env, f.programFolder(), f.prompt);
        bool drove = false;
        // The menu call further down blocks in the modal dialog's own event loop, so the user's
        // steps are queued first and run inside that loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<HeyaZokuseiDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->windowTitle(), "部屋属性設定");
            Find<QTabWidget>(*dialog, "TabStrip1")->setCurrentIndex(1);
            EXPECT_FALSE(Find<QPushButton>(*dialog, "Command1_2")->isEnabled());
            Find<QPushButton>(*dialog, "Command2_0")->click();  // 追加(&N)
            EXPECT_TRUE(Find<QPushButton>(*dialog, "Command1_2")->isEnabled());
            EXPECT_TRUE(rooms_testing::MatchesPicture(*dialog, "heya_zokusei_list.png"));
            // This button commits and leaves the dialog open, so the new room can be read from the
            // engine table while the dialog still runs. It got ID 6, after the five rooms of the
            // fixture.
            Find<QPushButton>(*dialog, "Command1_2")->click();  // 更新(&A)
            EXPECT_FALSE(Find<QPushButton>(*dialog, "Command1_2")->isEnabled());
            EXPECT_EQ(Sqlite3(f.db.EngineDbPath,
                              "SELECT 部屋ID, 部屋名 FROM 部屋リスト ORDER BY DispCode DESC LIMIT 1"),
                      "6,'新規部屋リスト'\n");
            // The same arrangement one level deeper: the click that opens the save box returns
            // only when the box closes, so the steps for the box are queued before it.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<rooms::dlgFileSave*>(QApplication::activeModalWidget());
                ASSERT_TRUE(box);
                EXPECT_EQ(box->FileName(), "日本語.hzf");
                // Only the bare name is typed. The extension is added on saving, as the name
                // 試験.hzf in the settings shows later.
                box->NameBox()->setText("試験");
                Find<QPushButton>(*box, "cmdSave")->click();
            });
            Find<QPushButton>(*dialog, "Command1_3")->click();  // ファイルに保存
            Find<QPushButton>(*dialog, "Command1_0")->click();  // OK
            // A failed ASSERT inside the lambda leaves only the lambda. This flag, set as its last
            // step, lets the outer test see that all the steps ran.
            drove = true;
        });
        rooms::mnuHeyaZokusei_Click({f.db.EngineDbPath, f.programFolder(), f.dataFolder(), env, f.prompt},
                                    &palette, nullptr);
        EXPECT_TRUE(drove);
        EXPECT_TRUE(f.prompt.shown.empty());
        EXPECT_EQ(Sqlite3(f.db.EngineDbPath, "SELECT 部屋名 FROM 部屋リスト ORDER BY DispCode"),
                  "'洋室'\n'和室'\n'浴室'\n'納戸'\n'外部収納'\n'新規部屋リスト'\n");
        // Adding a room also created a sheet for it in 部屋マスタ, here with ID 7.
        EXPECT_EQ(
            Sqlite3(f.db.EngineDbPath, "SELECT シートID, シート名 FROM 部屋マスタ WHERE シート属性 = 6"),
            "7,'新規シート'\n");
        // The working tables must be gone once the dialog has ended, or they would stay behind in
        // the engine database.
        EXPECT_EQ(Sqlite3(f.db.EngineDbPath, "SELECT count(*) FROM sqlite_schema WHERE name LIKE 'Temp%'"),
                  "0\n");
        EXPECT_EQ(env.EnvHeyaZokuseiFile, "試験.hzf");
        // The saved set is an SQLite file itself, so it can be queried directly: five rooms and
        // the added one.
        EXPECT_EQ(Sqlite3(f.programFolder() / "部屋属性" / "試験.hzf", "SELECT count(*) FROM 部屋リスト"),
                  "6\n");
        // The palette was reloaded by the menu.
        after = AllNames(palette);
        EXPECT_EQ(after.back(), "新規部屋リスト");
    }
    // A new start: the engine database made afresh from its template, the set named in kestrum.ini.
    fs::path ini = f.programFolder() / "kestrum.ini";
    ASSERT_TRUE(platform::IniSet(ini, "EnvRoomZokusei", "HeyaZokusei", env.EnvHeyaZokuseiFile));
    // The connection has to be closed before the file is removed, since an open handle would keep
    // the old database in use or block the removal. With the database made new, the added room can
    // come back only through the saved set.
    f.db.mainConnection.reset();
    fs::remove(f.db.EngineDbPath);
    ASSERT_TRUE(summary::InitEngineDatabase(f.db, f.dataFolder(), f.prompt));
    rooms::RoomEnvSettings restarted;
    restarted.EnvHeyaZokuseiFile = platform::IniGet(ini, "EnvRoomZokusei", "HeyaZokusei", "日本語.hzf");
    ASSERT_TRUE(
        rooms::ImportHeyaZokuseiSet(f.sql(), f.programFolder(), restarted.EnvHeyaZokuseiFile, f.prompt));
    rooms::RoomSelectForm palette(f.db, commands, restarted, f.programFolder(), f.prompt);
    // Compares names and order, so a room that was lost, doubled or moved by the round trip
    // through the file fails here.
    EXPECT_EQ(AllNames(palette), after);
}

// Opens the dialog with show() rather than as a modal loop, so a test can work on it line by line
// without queued steps.
struct OpenDialog {
    explicit OpenDialog(RoomFixture& f)
        : dialog({f.db.EngineDbPath, f.programFolder(), f.dataFolder(), env, f.prompt}) {
        EXPECT_TRUE(dialog.OpenStatus());
        dialog.show();
    }
    // Reads a field of the current entry from the dialog's edit data, so a change can be checked
    // before it is committed.
    std::string Entry(const std::string& field) {
        rooms::HeyaZokuseiEdit& e = *dialog.Edit();
        return summary::FieldToString(e.Data1().Value(e.CurrentRow(), field));
    }
    // Must stay above the dialog: members are constructed in the order of their declaration, and
    // the dialog's constructor is given this object.
    rooms::RoomEnvSettings env;
    HeyaZokuseiDlg dialog;
};

// Walks through rooms that show different states of the first tab, then edits the first room and
// follows each change in the edit data, the enabled buttons and the preview.
TEST(HeyaZokuseiDlg, TheFirstTabShowsAndEditsTheCurrentEntry) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    OpenDialog o(f);
    HeyaZokuseiDlg& d = o.dialog;
    auto* list = Find<QListWidget>(d, "List1");
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 0);
    // 洋室: solid, so colour mode only; the size shown with the unit.
    EXPECT_TRUE(Find<QRadioButton>(d, "Option1_0")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(d, "Option1_1")->isEnabled());
    EXPECT_EQ(Find<QLabel>(d, "roomJyohoMei")->text(), "洋室6帖");
    EXPECT_EQ(Find<QComboBox>(d, "TypeCmb")->currentText(), "居室");
    EXPECT_EQ(Find<QComboBox>(d, "cmbCategory")->currentText(), "居室");
    EXPECT_EQ(Find<QLabel>(d, "lblTexture")->text(), "");
    // 和室: black lines on its colour, no type (its flags name type 11, whose Flag is stale at 0).
    list->setCurrentRow(1);
    EXPECT_TRUE(Find<QRadioButton>(d, "Option1_1")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(d, "Option1_1")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(d, "TypeCmb")->currentIndex(), -1);
    EXPECT_EQ(Find<QLabel>(d, "lblTexture")->text(), "texture\\tatami.bmp");
    EXPECT_TRUE(rooms_testing::MatchesPicture(d, "heya_zokusei_attributes.png"));
    // 納戸: a category without a record leaves the combo without selection.
    list->setCurrentRow(3);
    EXPECT_EQ(Find<QComboBox>(d, "cmbCategory")->currentIndex(), -1);
    EXPECT_EQ(Find<QLabel>(d, "roomJyohoMei")->text(), "");

    list->setCurrentRow(0);
    // Moving through the list has changed nothing, so there is nothing to commit yet.
    EXPECT_FALSE(Find<QPushButton>(d, "Command1_2")->isEnabled());
    // A hatched style replaces the solid one, which makes the line colour choices available.
    rooms_testing::LeftPress(*Find<rooms::ClickFrame>(d, "roomStyleSelectLbl_3"));
    EXPECT_EQ(o.Entry("ｽﾀｲﾙ"), "3");
    EXPECT_TRUE(Find<QRadioButton>(d, "Option1_1")->isEnabled());
    Find<QRadioButton>(d, "Option1_2")->click();
    // The line mode is added to the style number: style 3 plus 16 for white lines gives 19.
    EXPECT_EQ(o.Entry("ｽﾀｲﾙ"), "19");
    rooms_testing::LeftPress(*Find<rooms::ClickFrame>(d, "colorPalet_3"));
    // The colour is stored with red in the lowest byte, so 255 is pure red, as the preview's
    // pixels confirm.
    EXPECT_EQ(o.Entry("描画色"), "255");
    // White lines on red.
    std::set<QRgb> colours;
    QImage preview = d.PreviewImage();
    // One column of 35 pixels is enough to cross both the lines and the ground between them. The
    // set then holds each colour once, and a third colour would fail the comparison.
    for (int y = 5; y < 40; ++y) colours.insert(preview.pixel(50, y));
    EXPECT_EQ(colours, (std::set<QRgb>{qRgb(255, 0, 0), qRgb(255, 255, 255)}));
    // Going back to the solid style drops the 16 of the white lines: the field becomes 6, not 22,
    // and the mode returns to the first choice.
    rooms_testing::LeftPress(*Find<rooms::ClickFrame>(d, "roomStyleSelectLbl_6"));
    EXPECT_EQ(o.Entry("ｽﾀｲﾙ"), "6");
    EXPECT_TRUE(Find<QRadioButton>(d, "Option1_0")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(d, "Option1_2")->isEnabled());
    Find<QRadioButton>(d, "roomMeiDsp_2")->click();
    EXPECT_EQ(o.Entry("ｻｲｽﾞ表示"), "2");
    // With size display 2 the number stays but the unit goes: 洋室6 where the label first read 洋室6帖.
    EXPECT_EQ(Find<QLabel>(d, "roomJyohoMei")->text(), "洋室6");
    // The signal is emitted by hand because Qt sends activated only for a choice made by the user,
    // not for an index set in code.
    Find<QComboBox>(d, "cmbCategory")->activated(1);
    EXPECT_EQ(o.Entry("分類ID"), "2");
    EXPECT_TRUE(Find<QPushButton>(d, "Command1_2")->isEnabled());
    // Nothing reaches the engine tables before a commit.
    EXPECT_EQ(Sqlite3(f.db.EngineDbPath, "SELECT ｽﾀｲﾙ, 描画色 FROM 部屋リスト WHERE 部屋ID = 1"),
              "6,16777215\n");
}

// Checks edits made through the grid's model, which go the same way as typed cells, and the rule
// that exactly one row must be selected for deletion.
TEST(HeyaZokuseiDlg, GridRefusesBadCellsAndDeletesOneSelectedRow) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    OpenDialog o(f);
    HeyaZokuseiDlg& d = o.dialog;
    Find<QTabWidget>(d, "TabStrip1")->setCurrentIndex(1);
    auto* grid = Find<QTableView>(d, "DBGrid2");
    QAbstractItemModel* model = grid->model();
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_TRUE(grid->isColumnHidden(3));
    EXPECT_EQ(model->headerData(9, Qt::Horizontal).toString(), "表示");
    // 26 full-width characters, one more than the 25 the message allows.
    std::string long26;
    for (int i = 0; i < 26; ++i) long26 += "部";
    EXPECT_FALSE(model->setData(model->index(0, 1), QString::fromStdString(long26)));
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, "部屋名が長すぎます。\r部屋名は全角文字で25文字まで入力できます。");
    // The refused text must leave the old name in the cell.
    EXPECT_EQ(model->index(0, 1).data().toString(), "洋室");
    EXPECT_TRUE(model->setData(model->index(0, 1), "居間"));
    EXPECT_EQ(Find<QListWidget>(d, "List1")->item(0)->text(), "居間");
    // A new position: the grid and the list box take the new order once the grid is done.
    EXPECT_TRUE(model->setData(model->index(0, 9), "3"));
    // The new order is applied from the event loop, not inside setData, so the loop has to turn
    // before the rows are read. Position 3 is row 2, as rows count from 0.
    QApplication::processEvents();
    EXPECT_EQ(model->index(2, 1).data().toString(), "居間");
    EXPECT_EQ(Find<QListWidget>(d, "List1")->item(2)->text(), "居間");

    auto* remove = Find<QPushButton>(d, "Command2_1");
    EXPECT_FALSE(remove->isEnabled());
    grid->selectRow(4);
    EXPECT_TRUE(remove->isEnabled());
    // Adds a second row to the selection, where selectRow replaces it. With none or two selected
    // the button is disabled.
    grid->selectionModel()->select(model->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_FALSE(remove->isEnabled());
    grid->selectRow(4);
    // Drops the message about the long name, so that the count of 2 covers the confirmations
    // alone.
    f.prompt.shown.clear();
    remove->click();  // both confirmations answered yes
    EXPECT_EQ(f.prompt.shown.size(), 2u);
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(Find<QListWidget>(d, "List1")->count(), 4);
    EXPECT_TRUE(rooms_testing::MatchesPicture(d, "heya_zokusei_grid.png"));
}

// A pointer event of the left button on the grid's rows, as the pointer gives it.
void GridMouse(QTableView& grid, QEvent::Type type, QPoint at) {
    // Follows Qt's convention: a move names no button of its own but reports the left one as held,
    // while a release names the button and no longer reports it as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    // Item views receive the mouse through their viewport, and positions are relative to it,
    // without the headers.
    QApplication::sendEvent(grid.viewport(), &event);
}

// The point lies 10 pixels into the name column, halfway down the row. It takes the current scroll
// position into account, so it must be computed again after scrolling.
QPoint RowMiddle(QTableView& grid, int row) {
    return {grid.columnViewportPosition(1) + 10, grid.rowViewportPosition(row) + grid.rowHeight(row) / 2};
}

// Gives the order as one quoted string of ID:position pairs, so '1:1,5:2' means room 1 is first
// and room 5 second. The inner query sorts the rows before they are joined.
std::string Positions(const fs::path& db, const char* table) {
    return Sqlite3(db, std::string("SELECT group_concat(部屋ID || ':' || DispCode) FROM (SELECT * FROM ") +
                           table + " ORDER BY DispCode)");
}

// Positions 1 to 5: the room at 5 dragged onto the row of 2 takes 2, and 2, 3 and 4 move to 3, 4 and 5,
// as typing 2 would; it stays current, the list box follows, and "更新(&A)" commits the order.
TEST(HeyaZokuseiDlg, ARowDraggedOntoAnotherTakesItsPosition) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    // Makes position and ID equal, so every shift can be read from the pairs. It has to run before
    // the dialog opens and takes its working copy.
    ASSERT_TRUE(f.sql().Exec("UPDATE 部屋リスト SET DispCode = 部屋ID"));
    OpenDialog o(f);
    HeyaZokuseiDlg& d = o.dialog;
    Find<QTabWidget>(d, "TabStrip1")->setCurrentIndex(1);
    auto* grid = Find<QTableView>(d, "DBGrid2");
    // Qt's own scrolling during a drag is off, since the dialog scrolls by its own rule.
    EXPECT_FALSE(grid->hasAutoScroll());
    grid->selectRow(4);
    // A press on another row selects it as the grid does; no drag starts.
    GridMouse(*grid, QEvent::MouseButtonPress, RowMiddle(*grid, 2));
    EXPECT_FALSE(d.DraggingRow());
    GridMouse(*grid, QEvent::MouseButtonRelease, RowMiddle(*grid, 2));
    // The press above moved the selection to row 2. A drag starts only from the row already
    // selected, so row 4 is selected again.
    grid->selectRow(4);
    GridMouse(*grid, QEvent::MouseButtonPress, RowMiddle(*grid, 4));
    ASSERT_TRUE(d.DraggingRow());
    // Passes over row 3 on the way to row 1. Row 3 must lose its selection again, or three rows
    // would be counted.
    GridMouse(*grid, QEvent::MouseMove, RowMiddle(*grid, 3));
    GridMouse(*grid, QEvent::MouseMove, RowMiddle(*grid, 1));
    // The dragged row and the row under the pointer are selected.
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 2);
    GridMouse(*grid, QEvent::MouseButtonRelease, RowMiddle(*grid, 1));
    EXPECT_FALSE(d.DraggingRow());
    EXPECT_EQ(Positions(f.db.EngineDbPath, "Temp部屋リスト"), "'1:1,5:2,2:3,3:4,4:5'\n");
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "外部収納");
    auto* list1 = Find<QListWidget>(d, "List1");
    EXPECT_EQ(list1->item(1)->text(), "外部収納");
    // The list box shows the new order but has no current row, while the grid keeps the moved room
    // current.
    EXPECT_EQ(list1->currentRow(), -1);
    auto* apply = Find<QPushButton>(d, "Command1_2");
    ASSERT_TRUE(apply->isEnabled());
    // Until the commit, the drop has changed only the working table.
    EXPECT_EQ(Positions(f.db.EngineDbPath, "部屋リスト"), "'1:1,2:2,3:3,4:4,5:5'\n");
    apply->click();
    EXPECT_EQ(Positions(f.db.EngineDbPath, "部屋リスト"), "'1:1,5:2,2:3,3:4,4:5'\n");
}

// In the 120-twip bands at the grid's edges each movement of the pointer scrolls one row; a pointer
// held still scrolls nothing more.
TEST(HeyaZokuseiDlg, ADraggedRowScrollsTheGridOneRowPerMovementInTheBands) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    OpenDialog o(f);
    HeyaZokuseiDlg& d = o.dialog;
    Find<QTabWidget>(d, "TabStrip1")->setCurrentIndex(1);
    auto* grid = Find<QTableView>(d, "DBGrid2");
    // Room for about three of the five rows, so that the bar can move by at least two. Events are
    // processed next to bring the bar's range up to date.
    grid->setFixedHeight(grid->horizontalHeader()->height() + 3 * grid->rowHeight(0));
    QApplication::processEvents();
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_GE(bar->maximum(), 2);
    grid->selectRow(2);
    // Puts row 2 at the top of the viewport, which leaves two rows to scroll up.
    bar->setValue(2);
    GridMouse(*grid, QEvent::MouseButtonPress, RowMiddle(*grid, 2));
    ASSERT_TRUE(d.DraggingRow());
    const int x = RowMiddle(*grid, 2).x();
    // Three pixels inside the lower edge, well within the band: 120 twips are 8 pixels at 96 dpi.
    const int bottom = grid->viewport()->height() - 3;
    GridMouse(*grid, QEvent::MouseMove, {x, 3});
    EXPECT_EQ(bar->value(), 1);
    GridMouse(*grid, QEvent::MouseMove, {x, 3});  // held still
    EXPECT_EQ(bar->value(), 1);
    // A single pixel sideways counts as a movement, although the height within the band is the
    // same.
    GridMouse(*grid, QEvent::MouseMove, {x + 1, 3});
    EXPECT_EQ(bar->value(), 0);
    GridMouse(*grid, QEvent::MouseMove, {x, bottom});
    EXPECT_EQ(bar->value(), 1);
    GridMouse(*grid, QEvent::MouseMove, {x, bottom});
    EXPECT_EQ(bar->value(), 1);
    GridMouse(*grid, QEvent::MouseMove, {x, bottom + 1});
    EXPECT_EQ(bar->value(), 2);
    // In the middle nothing scrolls.
    GridMouse(*grid, QEvent::MouseMove, {x, grid->viewport()->height() / 2});
    EXPECT_EQ(bar->value(), 2);
    // Dropped where there is no row: nothing moves.
    GridMouse(*grid, QEvent::MouseButtonRelease, {x, grid->viewport()->height() + 40});
    EXPECT_FALSE(d.DraggingRow());
    // Both tables agree, so the drop outside the rows ended the drag without touching the working
    // order.
    EXPECT_EQ(Positions(f.db.EngineDbPath, "Temp部屋リスト"), Positions(f.db.EngineDbPath, "部屋リスト"));
}

// Edits one work type and follows it on commit into its own record and into the room that uses it.
TEST(HeyaZokuseiDlg, TypeTabEditsTheWorkTypes) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    OpenDialog o(f);
    HeyaZokuseiDlg& d = o.dialog;
    Find<QTabWidget>(d, "TabStrip1")->setCurrentIndex(2);
    auto* types = Find<QListWidget>(d, "DBList1");
    ASSERT_EQ(types->count(), 3);
    types->setCurrentRow(1);
    EXPECT_EQ(Find<QLineEdit>(d, "TypeName")->text(), "和室");
    // This flag has a box but it is hidden. isVisibleTo asks about the box itself, whether or not
    // the dialog is on screen.
    EXPECT_FALSE(Find<QWidget>(d, "CheckFlag_3")->isVisibleTo(&d));
    Find<QAbstractButton>(d, "CheckFlag_6")->click();
    EXPECT_TRUE(Find<QPushButton>(d, "Command1_2")->isEnabled());
    auto* name = Find<QLineEdit>(d, "TypeName");
    name->setText("座敷");
    // setText doesn't send editingFinished, so the signal that makes the dialog take the name is
    // sent by hand.
    emit name->editingFinished();
    EXPECT_EQ(types->item(1)->text(), "座敷");
    EXPECT_TRUE(rooms_testing::MatchesPicture(d, "heya_zokusei_types.png"));
    Find<QPushButton>(d, "Command1_0")->click();
    EXPECT_EQ(
        Sqlite3(f.db.EngineDbPath, "SELECT 部屋タイプ, 床面積, Flag FROM 部屋タイプ WHERE タイプコード = 11"),
        "'座敷',1,75\n");
    // The commit also rewrites the flags of the rooms of this type: 75 is 64 for the ticked floor
    // area plus the type code 11.
    EXPECT_EQ(Sqlite3(f.db.EngineDbPath, "SELECT フラグ FROM 部屋リスト WHERE 部屋ID = 2"), "75\n");
}

// Covers the two ways an edit doesn't reach the engine tables: the dialog is cancelled, or the
// database refuses the commit.
TEST(HeyaZokuseiDlg, CancelEscAndAFailedCommit) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    {
        OpenDialog o(f);
        Find<QPushButton>(o.dialog, "Command2_0")->click();
        // The sheet of a new room is written to 部屋マスタ at once, before any commit, so cancelling
        // has to take it out again: 7 sheets here, 6 after.
        EXPECT_EQ(Sqlite3(f.db.EngineDbPath, "SELECT count(*) FROM 部屋マスタ"), "7\n");
        o.dialog.reject();  // Esc or the window frame
        EXPECT_FALSE(o.dialog.isVisible());
    }
    EXPECT_EQ(Sqlite3(f.db.EngineDbPath, "SELECT count(*) FROM 部屋マスタ; SELECT count(*) FROM 部屋リスト;"),
              "6\n5\n");
    // Makes each insert into the room list fail with the text "no", which forces the commit to
    // fail. It is created after the first dialog has closed.
    ASSERT_TRUE(f.sql().ExecScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON 部屋リスト BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    OpenDialog o(f);
    Find<QPushButton>(o.dialog, "Command2_0")->click();
    Find<QPushButton>(o.dialog, "Command1_0")->click();  // OK
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    // rfind with position 0 tests whether the text begins with the message. Its end carries the
    // database's own reason.
    EXPECT_EQ(f.prompt.shown[0].text.rfind("部屋属性を更新できませんでした。\r", 0), 0u);
    EXPECT_TRUE(f.prompt.shown[0].text.ends_with(": no"));
    // After the failure the dialog stays open with all 6 entries, so the user's work isn't lost,
    // while the engine table still has its 5 rows.
    EXPECT_TRUE(o.dialog.isVisible());
    EXPECT_EQ(o.dialog.Edit()->Data1().RowCount(), 6);
    EXPECT_EQ(Sqlite3(f.db.EngineDbPath, "SELECT count(*) FROM 部屋リスト"), "5\n");
}

TEST(HeyaZokuseiDlg, ColoursReachHeimenIniOnlyOnCommitAndOnlyWhenChosen) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    fs::path ini = f.dataFolder() / "heimen.ini";
    // Written before the dialog opens, with one palette colour only. After OK without a colour
    // chosen, that key must still be the only one, with its old value: the defaults of the other
    // palette fields aren't written.
    testing_support::WriteFile(ini, "[RoomColors]\r\nPalet1=65280\r\n");
    OpenDialog o(f);
    Find<QPushButton>(o.dialog, "Command1_0")->click();
    EXPECT_EQ(platform::IniKeys(ini, "RoomColors"), std::vector<std::string>{"Palet1"});
    EXPECT_EQ(platform::IniGet(ini, "RoomColors", "Palet1", ""), "65280");
}

}  // namespace
