/*
 * Lets the user pick the room-list entry that names a merged room. Two lists are stacked in one
 * place, and the checked radio button decides both which list is visible and which one answers the
 * getters. Rows carry their id as item data, so lookups go by id and the text is only for show.
 * The whole list has to be filled before the selected one, because the selected rows copy their
 * names from it. ShowModal then blocks until the dialog closes, and the choice is read from the
 * widgets, which keep their state while hidden.
 */
#include "elements/rooms/forms/room_connect_dlg_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace rooms {
namespace {

constexpr int kIdRole = Qt::UserRole;

// Giving the list to the constructor appends the item and makes the list its owner, so callers
// need not keep the returned pointer.
QListWidgetItem* NewEntry(QListWidget* list, const QString& name, int16_t id) {
    auto* item = new QListWidgetItem(name, list);
    item->setData(kIdRole, int(id));
    return item;
}

}  // namespace

RoomConnectDlgForm::RoomConnectDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("RoomConnectDlgForm");
    setWindowTitle("部屋合成");
    // Customised hints with only the title leave out the close box; Escape still ends the dialog
    // through reject().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    selectList_ = new QListWidget(this);
    selectList_->setObjectName("List1_0");
    allList_ = new QListWidget(this);
    allList_->setObjectName("List1_1");
    auto* lists = new QStackedLayout;
    lists->addWidget(selectList_);
    lists->addWidget(allList_);

    auto* frame = new QGroupBox("部屋リスト", this);
    frame->setObjectName("SSFrame1");
    option1_ = new QRadioButton("選択されている部屋", frame);
    option1_->setObjectName("SSOption1");
    option2_ = new QRadioButton("すべての部屋", frame);
    option2_->setObjectName("SSOption2");
    auto* options = new QVBoxLayout(frame);
    options->addWidget(option1_);
    options->addWidget(option2_);

    check_ = new QCheckBox("不要な建具を削除", this);
    check_->setObjectName("SSCheck1");
    connect_ = new QPushButton("合成", this);
    connect_->setObjectName("SSCommand1");
    auto* cancel = new QPushButton("キャンセル", this);
    cancel->setObjectName("SSCommand2");

    auto* side = new QVBoxLayout;
    side->addWidget(frame);
    side->addWidget(check_);
    side->addStretch();
    side->addWidget(connect_);
    side->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(side);
    resize(360, 220);

    // toggled also fires for the button going off, so each handler acts only on "on". The captured
    // layout belongs to the dialog's own layout and lives as long as the buttons do.
    connect(option1_, &QRadioButton::toggled, this, [lists](bool on) {
        if (on) lists->setCurrentIndex(0);
    });
    connect(option2_, &QRadioButton::toggled, this, [lists](bool on) {
        if (on) lists->setCurrentIndex(1);
    });
    connect(connect_, &QPushButton::clicked, this, &RoomConnectDlgForm::Confirm);
    // Hiding keeps the confirmed flag as it is: only "合成" or a double click sets it.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(selectList_, &QListWidget::itemDoubleClicked, this, &RoomConnectDlgForm::Confirm);
    connect(allList_, &QListWidget::itemDoubleClicked, this, &RoomConnectDlgForm::Confirm);

    option1_->setChecked(true);
}

void RoomConnectDlgForm::Confirm() {
    confirmed_ = true;
    accept();
}

// Before each showing, a first row is made current so that confirming at once still yields an
// entry. With no selected rooms the choice moves to the whole list, and the option for the empty
// list is disabled.
void RoomConnectDlgForm::showEvent(QShowEvent* event) {
    if (selectList_->count() == 0) {
        option2_->setChecked(true);
        option1_->setEnabled(false);
    } else {
        selectList_->setCurrentRow(0);
    }
    if (allList_->count() > 0) allList_->setCurrentRow(0);
    QDialog::showEvent(event);
}

// Finds the name by id in the whole list. An id that is not there adds nothing, and the same id
// passed twice adds two rows.
void RoomConnectDlgForm::SetSelectListByListID(int16_t id) {
    for (int i = 0; i < allList_->count(); ++i) {
        const QListWidgetItem* item = allList_->item(i);
        if (item->data(kIdRole).toInt() == id) NewEntry(selectList_, item->text(), id);
    }
}

void RoomConnectDlgForm::SetAllList(const std::string& name, int16_t id) {
    NewEntry(allList_, QString::fromStdString(name), id);
}

QListWidget* RoomConnectDlgForm::ChosenList() const {
    if (option1_->isChecked()) return selectList_;
    if (option2_->isChecked()) return allList_;
    return nullptr;
}

// None means that the chosen list has no current row, as when it is empty. The cast loses nothing,
// since NewEntry stored an int16_t.
std::optional<int16_t> RoomConnectDlgForm::GetListIndex() {
    const QListWidget* list = ChosenList();
    if (list == nullptr || list->currentItem() == nullptr) return std::nullopt;
    return static_cast<int16_t>(list->currentItem()->data(kIdRole).toInt());
}

bool RoomConnectDlgForm::GetTateguFlag() {
    return check_->isChecked();
}

void RoomConnectDlgForm::DelFromAllRoomList(int16_t id) {
    for (int i = 0; i < allList_->count(); ++i) {
        if (allList_->item(i)->data(kIdRole).toInt() == id) {
            // takeItem hands ownership back, so the item must be deleted here. Only the first
            // match goes.
            delete allList_->takeItem(i);
            return;
        }
    }
}

std::string RoomConnectDlgForm::GetListName() {
    const QListWidget* list = option1_->isChecked() ? selectList_ : allList_;
    return list->currentItem() != nullptr ? list->currentItem()->text().toStdString() : std::string();
}

void RoomConnectDlgForm::FillAllList(const std::vector<RoomListItem>& entries) {
    // An empty catalogue leaves the present rows standing.
    if (entries.empty()) return;
    allList_->clear();
    for (const RoomListItem& e : entries) SetAllList(e.name, e.id);
}

bool RoomConnectDlgForm::ShowModal() {
    exec();
    return GetOK();
}

}  // namespace rooms
