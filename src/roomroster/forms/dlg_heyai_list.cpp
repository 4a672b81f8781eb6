/*
 * Offers the rooms read from the database and hands back the chosen ones, writing nothing itself.
 * The constructor fills the list and wires the buttons. The caller then strikes out the rooms it
 * already has, runs the dialog, asks how it ended and reads the selection while the dialog object
 * still lives. Showing or resizing the dialog recomputes the width of its three columns.
 */
#include "roomroster/forms/dlg_heyai_list.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "roomroster/category_edits.h"
#include "roomroster/forms/roster_lists.h"

namespace roomroster {

dlgHeyaiList::dlgHeyaiList(platform::SqliteDb& db, QWidget* parent)
    : QDialog(parent),
      list1_(new RosterList(this)),
      add_(new QPushButton(QStringLiteral("追加"), this)),
      cancel_button_(new QPushButton(QStringLiteral("キャンセル"), this)) {
    setWindowTitle(QStringLiteral("部屋名の登録"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    list1_->setObjectName("List1");
    add_->setObjectName("Command1_1");
    cancel_button_->setObjectName("Command1_2");
    list1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Three columns that fill from the top, as a list box of columns does.
    list1_->setViewMode(QListView::ListMode);
    list1_->setFlow(QListView::TopToBottom);
    list1_->setWrapping(true);
    list1_->setResizeMode(QListView::Adjust);
    list1_->setUniformItemSizes(true);
    list1_->setToolTip(QStringLiteral("Ctrl キーやShiftキーの併用で複数選択が可能です。"));
    UseRosterRowHeight(*list1_);
    if (auto rooms = RoomEntries(db)) FillListFromQuery(*list1_, rooms.value());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list1_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add_);
    buttons->addWidget(cancel_button_);
    layout->addLayout(buttons);
    // Filling the list left no entry current, so the button starts disabled. Once an entry is
    // current it is enabled and becomes the default, so Enter presses it.
    add_->setEnabled(false);
    add_->setAutoDefault(false);
    cancel_button_->setAutoDefault(false);
    connect(list1_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        add_->setEnabled(current != nullptr);
        add_->setDefault(current != nullptr);
    });
    connect(list1_, &QListWidget::itemDoubleClicked, this, [this] {
        if (add_->isEnabled()) add_->click();
    });
    connect(add_, &QPushButton::clicked, this, [this] {
        cancel_ = false;
        accept();
    });
    connect(cancel_button_, &QPushButton::clicked, this, [this] {
        cancel_ = true;
        reject();
    });
    setFixedSize(480, 340);
}

// The match is on the displayed text, so two rooms of the same name both go. Rows are walked from
// the last because takeItem shifts later rows up.
void dlgHeyaiList::CancelArr(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name.empty()) continue;
        const QString text = QString::fromStdString(name);
        for (int i = list1_->count() - 1; i >= 0; --i)
            if (list1_->item(i)->text() == text) delete list1_->takeItem(i);
    }
}

// Both vectors are emptied first and then grow together, so names[i] and ids[i] belong to the same
// row.
void dlgHeyaiList::SelectedList(std::vector<std::string>& names, std::vector<int32_t>& ids) const {
    names.clear();
    ids.clear();
    for (int i = 0; i < list1_->count(); ++i) {
        const QListWidgetItem* item = list1_->item(i);
        if (!item->isSelected()) continue;
        names.push_back(item->text().toStdString());
        ids.push_back(ItemId(*item));
    }
}

void dlgHeyaiList::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    UpdateColumns();
}

void dlgHeyaiList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    UpdateColumns();
}

void dlgHeyaiList::UpdateColumns() {
    // The list's own width is known once the layout placed it.
    layout()->activate();
    // The division rounds down so that three cells fit side by side: a viewport 470 wide gives
    // cells of 156, 468 in all.
    list1_->setGridSize(QSize(list1_->viewport()->width() / 3, RosterRowHeight(*list1_)));
}

}  // namespace roomroster
