/*
 * Builds the dialog, connects its controls and runs its buttons, the grid's cell edits and the
 * type tab. The constructor opens a HeyaZokuseiEdit whose Data1 feeds the grid model and whose
 * Data2 feeds the type list; the handlers write the user's changes into those two. Commit passes
 * them on through CommitEdits, and the colours are saved only after it succeeds. Filling comes
 * before connecting, and later refills block the lists' signals, because currentRowChanged also
 * fires when the program changes a list. Room list items carry the 部屋ID as user data, which ties
 * them to their record whatever the row order.
 */
#include "elements/rooms/forms/heya_zokusei_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "elements/rooms/forms/click_frame.h"
#include "elements/rooms/forms/file_save_box.h"
#include "elements/rooms/forms/recordset_model.h"
#include "elements/rooms/heya_list_cells.h"
#include "platform/forms/canvas_widget.h"
#include "summary/db_field_helpers.h"
#include "summary/forms/etched_line.h"
#include "summary/forms/item_list_widgets.h"

namespace rooms {

namespace {

// The Yes/No fields of a room type by the number of their check box.
const char* TypeFieldOfCheck(int index) {
    // DBList1_Click and CheckFlag_Click pass 3 to 8 only, so the null of the default branch never
    // reaches a field lookup.
    switch (index) {
        case 3:
            return "床なし";
        case 4:
            return "天井なし";
        case 5:
            return "壁なし";
        case 6:
            return "床面積";
        case 7:
            return "建築面積";
        case 8:
            return "施工面積";
        default:
            return nullptr;
    }
}

// The order matters: the constructor sizes columns 0, 1 and 5 and hides 2 and 3 by number, and the
// row drag makes column 1 current. Inserting a column before the end shifts those numbers.
std::vector<RecordsetColumn> GridColumns() {
    return {{"部屋ID", "部屋ID", false}, {"部屋名", "部屋名"}, {"壁高", "壁高 [mm]"},
            {"床高", "床高 [mm]"},       {"ｽﾀｲﾙ", "ｽﾀｲﾙ"},     {"描画色", "描画色"},
            {"ｻｲｽﾞ表示", "ｻｲｽﾞ表示"},    {"備品", "備品"},     {"フラグ", "フラグ"},
            {"DispCode", "表示"}};
}

}  // namespace

HeyaZokuseiDlg::HeyaZokuseiDlg(HeyaZokuseiContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    BuildControls();
    SetupHeyaTabs();
    LoadRoomColors(RoomColorsFile(context_.dataFolder), colors_);
    for (int i = 0; i < kRoomColorCount; ++i) ShowColorCell(i);
    platform::Result<std::unique_ptr<HeyaZokuseiEdit>> edit = HeyaZokuseiEdit::Open(context_.engineDbPath);
    if (!edit) {
        // Returning here leaves edit_ null and ConnectHandlers uncalled, so none of its handlers
        // can reach the null edit; reject() then closes without the cancel steps.
        openStatus_ = edit.error();
        return;
    }
    edit_ = std::move(edit.value());
    previewColor_ = 0xFFFFFF;
    // markedStyle_ starts at 0, so this call first resets frame 0 and then marks the same frame.
    MarkStyle(0);
    gridModel_ = new RecordsetModel(
        edit_->Data1(), GridColumns(),
        [this](int row, const std::string& field, const QString& text) {
            return DBGrid2_StoreCell(row, field, text);
        },
        this);
    grid_->setModel(gridModel_);
    // A dragged row scrolls the grid by the row as the pointer moves in a band, never on a timer.
    grid_->setAutoScroll(false);
    // With one scroll bar step per row, the drag's value() - 1 and + 1 move the grid by exactly
    // one row.
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->viewport()->installEventFilter(this);
    // The wall and floor heights are edited on other pages; the name takes their room.
    grid_->setColumnWidth(1, grid_->columnWidth(1) + grid_->columnWidth(2));
    grid_->setColumnWidth(0, 52);
    grid_->setColumnWidth(5, 76);
    // Hidden only after the widths are read: a hidden column reports width 0 and would have added
    // nothing to the name column.
    grid_->setColumnHidden(2, true);
    grid_->setColumnHidden(3, true);
    OpenHeyaWorkRecordsets();
    ConnectHandlers();
    SelectFirstListItem();
    EnableApply(false);
    command2_[1]->setEnabled(false);
    summary::DrawEtchedLine(*this);
    // Centres by the difference of the two centres: a 1920 x 1040 area at the origin has centre
    // (959, 519), a 600 x 400 dialog (299, 199), so it moves to (660, 320).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The grid's model reads the work recordset: both go before the edit does, and the grid hides while
// they are still whole.
HeyaZokuseiDlg::~HeyaZokuseiDlg() {
    if (grid_ != nullptr) {
        grid_->viewport()->removeEventFilter(this);
        grid_->setModel(nullptr);
    }
    // The model is also a child of the dialog. Left to the base class it would be deleted after
    // the member edit_, whose recordset it reads; deleting it here also takes it off the child
    // list, so it is not deleted twice.
    delete gridModel_;
    gridModel_ = nullptr;
}

// The tab order is part of the logic: TabStrip1_Click tests for index 0 and the type name's
// handler for index 2. The first addTab emits currentChanged, so this must run before
// ConnectHandlers, while edit_ is still null.
void HeyaZokuseiDlg::SetupHeyaTabs() {
    tabs_->addTab(BuildAttributeTab(), "部屋属性");
    tabs_->addTab(BuildListTab(), "部屋リスト編集");
    tabs_->addTab(BuildTypeTab(), "タイプ定義");
}

// A failed category or fixture fill is reported and the rest goes on. The reload comes last, so
// the grid shows the work recordset as the fills left it.
void HeyaZokuseiDlg::OpenHeyaWorkRecordsets() {
    FillHeyaListBox();
    FillTypeCombo();
    summary::ComboBoxItems categories(*cmbCategory_);
    Report(edit_->FillCategoryCombo(categories));
    summary::ListWidgetItems fixtures(*list2_);
    Report(edit_->FillBihinListAndNames(
        context_.plan ? BihinListOf(*context_.plan) : std::vector<std::pair<std::string, int16_t>>{},
        fixtures));
    gridModel_->Reload();
}

// Calls no click handler while the items change, so the shown entry stays as it was; a caller that
// wants one shown follows with SelectFirstListItem.
void HeyaZokuseiDlg::FillHeyaListBox() {
    QSignalBlocker quiet(list1_);
    summary::ListWidgetItems items(*list1_);
    edit_->FillHeyaListBox(items);
}

// Row n of dbList1_ is row n of Data2, and DBList1_Click relies on that. Without the blocker,
// clear() would run DBList1_Click and lose typeRow_. The combo needs no blocker, since only its
// activated signal is connected.
void HeyaZokuseiDlg::FillTypeCombo() {
    summary::ComboBoxItems items(*typeCmb_);
    edit_->FillTypeCombo(items);
    QSignalBlocker quiet(dbList1_);
    dbList1_->clear();
    for (int row = 0; row < edit_->Data2().RowCount(); ++row)
        dbList1_->addItem(
            QString::fromStdString(summary::FieldToString(edit_->Data2().Value(row, "部屋タイプ"))));
}

void HeyaZokuseiDlg::ConnectHandlers() {
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    for (int i = 0; i < 7; ++i)
        connect(styleFrames_[static_cast<std::size_t>(i)], &ClickFrame::Clicked, this,
                [this, i] { roomStyleSelectLbl_Click(i); });
    // clicked, unlike toggled, is not emitted by setChecked, so ShowHeyaListEntry can set these
    // buttons without the handler storing the value again.
    for (int i = 0; i < 3; ++i)
        connect(colorOptions_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Option1_Click(i); });
    for (int i = 0; i < kRoomColorCount; ++i) {
        connect(colorCells_[static_cast<std::size_t>(i)], &ClickFrame::Clicked, this,
                [this, i] { colorPalet_Click(i); });
        connect(colorCells_[static_cast<std::size_t>(i)], &ClickFrame::DoubleClicked, this,
                [this, i] { colorPalet_DblClick(i); });
    }
    for (int i = 0; i < 4; ++i)
        connect(meiDsp_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { roomMeiDsp_Click(i); });
    // Only the user's choices reach the entry; the program's own selections do not.
    connect(typeCmb_, &QComboBox::activated, this, [this](int index) { TypeCmb_Click(index); });
    connect(cmbCategory_, &QComboBox::activated, this, [this](int index) { cmbCategory_Click(index); });
    connect(roomImage_, &platform::CanvasWidget::Resized, this, [this] { DrawPreview(); });
    connect(picTexture_, &platform::CanvasWidget::Resized, this, [this] { DrawTexturePreview(); });
    connect(cmdTexture_, &QPushButton::clicked, this, [this] { cmdTexture_Click(); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { TabStrip1_Click(index); });
    // setModel gives the view a new selection model, so this connection has to be made after the
    // model is set.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { DBGrid2_SelectionChanged(); });
    // A model reset clears the selection without emitting selectionChanged; without this the
    // delete button would keep its old state.
    connect(gridModel_, &QAbstractItemModel::modelReset, this, [this] { DBGrid2_SelectionChanged(); });
    connect(dbList1_, &QListWidget::currentRowChanged, this, [this] { DBList1_Click(); });
    // textEdited ignores setText, so loading another type's name does not enable "更新(&A)".
    connect(typeName_, &QLineEdit::textEdited, this, [this] { EnableApply(true); });
    connect(typeName_, &QLineEdit::editingFinished, this, [this] {
        if (tabs_->currentIndex() == 2) SaveCurrentType();
    });
    for (int i = 3; i <= 8; ++i)
        connect(checkFlags_[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { CheckFlag_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(command1_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(command2_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command2_Click(i); });
}

// ---- Buttons ----

bool HeyaZokuseiDlg::Commit() {
    // The grid reloads whether or not the commit succeeded, and before the message appears. The
    // caller must stop on false.
    platform::Status s = edit_->CommitEdits();
    gridModel_->Reload();
    if (!s)
        context_.prompt.Message("部屋属性を更新できませんでした。\r" + s.error().message,
                                platform::PromptIcon::Error);
    return static_cast<bool>(s);
}

// Does nothing when the opening failed. On a failed Commit, OK and "更新(&A)" return at once: the
// dialog stays open and the colour file is not written.
void HeyaZokuseiDlg::Command1_Click(int index) {
    if (!edit_) return;
    switch (index) {
        case 0:
            if (!Commit()) return;
            Report(SaveRoomColors(RoomColorsFile(context_.dataFolder), colors_));
            closing_ = true;
            accept();
            return;
        case 1:
            Report(edit_->RemoveNewHeyaSheets());
            // closing_ is set before the base call, so any later reject() goes straight through
            // and does not remove the sheets a second time.
            closing_ = true;
            QDialog::reject();
            return;
        case 2:
            if (!Commit()) return;
            // Runs only after a good commit, and before a later "ｷｬﾝｾﾙ" can call
            // RemoveNewHeyaSheets.
            edit_->ForgetNewSheets();
            FillTypeCombo();
            {
                // Drops the current row quietly; SelectFirstListItem then shows the first entry
                // once, which also sets the refilled type combo again.
                QSignalBlocker quiet(list1_);
                list1_->setCurrentRow(-1);
            }
            SelectFirstListItem();
            Report(SaveRoomColors(RoomColorsFile(context_.dataFolder), colors_));
            EnableApply(false);
            return;
        case 3: {
            // The local box is only the fallback for a context without a saveBox. No Commit runs
            // before this save.
            FileSaveBoxDialog box(context_.prompt, this);
            SaveHeyaZokuseiSetAs(edit_->HeyaDb(), context_.programFolder, context_.env.EnvHeyaZokuseiFile,
                                 context_.saveBox ? *context_.saveBox : box, context_.prompt);
            return;
        }
        default:
            return;
    }
}

// Index 0 adds an entry, any other index deletes one. Either way the grid is reloaded from the
// work recordset.
void HeyaZokuseiDlg::Command2_Click(int index) {
    if (!edit_) return;
    if (index == 0) {
        platform::Result<int16_t> id = edit_->NewHeyaListEntry();
        if (!id) {
            Report(id.error());
        } else {
            auto* item = new QListWidgetItem("新規部屋リスト");
            // List1_Click and the delete and rename loops find the item by this id, so an item
            // without it could not be matched to its record.
            item->setData(Qt::UserRole, int{id.value()});
            QSignalBlocker quiet(list1_);
            list1_->addItem(item);
        }
    } else {
        QModelIndexList rows = grid_->selectionModel()->selectedRows();
        std::optional<int> selected;
        // Zero or several selected rows leave selected empty, and DeleteHeyaListEntry is told that
        // no single row is meant.
        if (rows.size() == 1) selected = rows.front().row();
        platform::Result<std::optional<int16_t>> deleted =
            edit_->DeleteHeyaListEntry(selected, context_.prompt);
        if (!deleted) {
            Report(deleted.error());
        } else if (deleted.value()) {
            // An empty result without an error means that nothing was deleted, and the list stays
            // as it is.
            for (int i = 0; i < list1_->count(); ++i)
                if (list1_->item(i)->data(Qt::UserRole).toInt() == *deleted.value()) {
                    QSignalBlocker quiet(list1_);
                    // takeItem hands the item over to the caller, so it must be deleted here. The
                    // break is needed because the count has just changed.
                    delete list1_->takeItem(i);
                    break;
                }
            SelectFirstListItem();
        }
    }
    gridModel_->Reload();
    EnableApply(true);
}

// Command1_Click(1) ends in QDialog::reject() by its qualified name, so it does not come back
// through this override.
void HeyaZokuseiDlg::reject() {
    // Esc and the window frame close as "ｷｬﾝｾﾙ" does.
    if (closing_ || !edit_) {
        QDialog::reject();
        return;
    }
    Command1_Click(1);
}

// ---- The grid ----

bool HeyaZokuseiDlg::DBGrid2_StoreCell(int row, const std::string& field, const QString& text) {
    // Taken before the store, because a move changes row numbers: a record going from row 4 to row
    // 1 is found again by this id.
    int64_t rowId = edit_->Data1().RowId(row);
    HeyaCellOutcome outcome = StoreHeyaListCell(*edit_, row, field, text.toStdString(), context_.prompt);
    switch (outcome) {
        case HeyaCellOutcome::Refused:
            return false;
        case HeyaCellOutcome::Stored:
            break;
        case HeyaCellOutcome::Renamed: {
            int at = edit_->Data1().FindRowId(rowId);
            platform::Result<int32_t> idValue =
                at < 0 ? platform::Result<int32_t>(platform::Error{"gone"})
                       : summary::FieldToLong(edit_->Data1().Value(at, "部屋ID"));
            // A record that is gone or an id that does not convert gives -1, which is meant to
            // match no item, so no text changes.
            int id = idValue ? idValue.value() : -1;
            for (int i = 0; i < list1_->count(); ++i)
                if (list1_->item(i)->data(Qt::UserRole).toInt() == id) {
                    list1_->item(i)->setText(text);
                    break;
                }
            break;
        }
        case HeyaCellOutcome::Moved:
            // The grid finishes its own update first; then it shows the new order.
            QTimer::singleShot(0, this, [this, rowId] {
                gridModel_->Reload();
                int at = edit_->Data1().FindRowId(rowId);
                if (at >= 0)
                    grid_->selectionModel()->setCurrentIndex(gridModel_->index(at, 1),
                                                             QItemSelectionModel::NoUpdate);
                FillHeyaListBox();
            });
            break;
    }
    EnableApply(true);
    return true;
}

// Uses the same test as Command2_Click, which passes a row on only when exactly one is selected.
void HeyaZokuseiDlg::DBGrid2_SelectionChanged() {
    command2_[1]->setEnabled(grid_->selectionModel()->selectedRows().size() == 1);
}

// ---- The type tab ----

void HeyaZokuseiDlg::DBList1_Click() {
    // With no current row this becomes -1, the fields keep their contents, and SaveCurrentType and
    // CheckFlag_Click write nothing.
    typeRow_ = dbList1_->currentRow();
    if (typeRow_ < 0 || typeRow_ >= edit_->Data2().RowCount()) return;
    const WorkRecordset& types = edit_->Data2();
    typeName_->setText(QString::fromStdString(summary::FieldToString(types.Value(typeRow_, "部屋タイプ"))));
    for (int i = 3; i <= 8; ++i) {
        platform::Result<int32_t> v = summary::FieldToLong(types.Value(typeRow_, TypeFieldOfCheck(i)));
        // Any nonzero number checks the box, so 1 and -1 look the same; a value that does not
        // convert clears it. CheckFlag_Click writes back 1 or 0.
        checkFlags_[static_cast<std::size_t>(i)]->setChecked(v && v.value() != 0);
    }
}

// Writes the name into Data2 and rebuilds both type lists to show it. The row is kept aside
// because the rebuild empties dbList1_ and its selection.
void HeyaZokuseiDlg::SaveCurrentType() {
    if (typeRow_ < 0 || typeRow_ >= edit_->Data2().RowCount()) return;
    Report(
        edit_->Data2().SetValue(typeRow_, "部屋タイプ", platform::DbValue(typeName_->text().toStdString())));
    int keep = typeRow_;
    FillTypeCombo();
    QSignalBlocker quiet(dbList1_);
    // Selected under the blocker, since DBList1_Click would only load the fields again; typeRow_
    // still holds this row.
    dbList1_->setCurrentRow(keep);
}

void HeyaZokuseiDlg::CheckFlag_Click(int index) {
    EnableApply(true);
    if (typeRow_ < 0 || typeRow_ >= edit_->Data2().RowCount()) return;
    bool set = checkFlags_[static_cast<std::size_t>(index)]->isChecked();
    // Goes into Data2 at once; CommitEdits runs only with OK or "更新(&A)".
    Report(
        edit_->Data2().SetValue(typeRow_, TypeFieldOfCheck(index), platform::DbValue(int64_t{set ? 1 : 0})));
}

// ---- Helpers ----

void HeyaZokuseiDlg::EnableApply(bool enabled) {
    command1_[2]->setEnabled(enabled);
}

// Shows the first entry exactly once. setCurrentRow alone would emit nothing if row 0 were already
// current, so the signal is blocked and the handler called directly. An empty list leaves the
// display unchanged.
void HeyaZokuseiDlg::SelectFirstListItem() {
    if (list1_->count() == 0) return;
    {
        QSignalBlocker quiet(list1_);
        list1_->setCurrentRow(0);
    }
    List1_Click();
}

// Success is silent. A failure is shown but not passed back, so the calling handler carries on.
void HeyaZokuseiDlg::Report(const platform::Status& status) {
    if (!status) ShowHeyaDbError(status.error(), context_.prompt);
}

}  // namespace rooms
