/*
 * Lists property folders on the left and the chosen folder's plans on the right, and opens,
 * renames, creates and deletes them. A left press passes through eventFilter to PressAt, which
 * sets currentList_, currentText_ and currentTag_, the target of DeleteCurrent; the click after it
 * lets OpenBrowserItem list a folder, and a double click on a plan runs the editor. MakeBukkenList
 * rebuilds the left list and then the right one. Rebuilding destroys the items, so selections are
 * carried over as text. filling_ marks changes made by code, which must not count as renames.
 */
#include "launcher/forms/open_page.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <system_error>

#include "launcher/bukken_browser.h"
#include "launcher/forms/launcher_pictures.h"
#include "launcher/forms/launcher_window.h"
#include "launcher/forms/name_form.h"
#include "launcher/launcher_files.h"
#include "launcher/launcher_start.h"
#include "launcher/plan_preview.h"
#include "model/file_utils.h"
#include "platform/desktop.h"
#include "platform/forms/form_font.h"

namespace launcher {

namespace {

// The tag, not the position in the list, decides what an item is: PathOf builds the path from it,
// and the root is kept from rename and deletion by it.
const QString kTagRoot = QStringLiteral("rootBukken");
const QString kTagBukken = QStringLiteral("Bukken");
const QString kTagHeimen = QStringLiteral("Heimen");

QString ListText(const std::string& text) {
    return QString::fromStdString(text);
}

// Sizes sort by bytes and dates by time; names as the texts stand.
class PlanItem : public QTreeWidgetItem {
  public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // The size and date columns compare the numbers stored under kSortRole, because as text 10
    // would sort ahead of 9. An item outside a tree falls back to the name column.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 0) return text(0) < other.text(0);
        return data(column, frmOpen::kSortRole).toLongLong() <
               other.data(column, frmOpen::kSortRole).toLongLong();
    }
};

}  // namespace

// The window must have read its property root before this runs, since the constructor ends by
// listing it. The connections are made before that first filling, so filling_ is what keeps it
// from being taken for edits.
frmOpen::frmOpen(mdiMainForm& window, QWidget* parent)
    : QWidget(parent),
      window_(window),
      newFolder_(new QPushButton(QStringLiteral("　新規フォルダ"), this)),
      delete_(new QPushButton(QStringLiteral("　　　　削除"), this)),
      viewChoice_(new QComboBox(this)),
      bukkenList_(new QListWidget(this)),
      planList_(new QTreeWidget(this)),
      popup_(new QMenu(this)) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(palette);
    setMouseTracking(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 5);
    layout->setSpacing(0);
    auto* header = new QLabel(QStringLiteral(" 開く"), this);
    header->setFixedHeight(49);
    QFont headerFont = platform::FormFont("ＭＳ ゴシック", 20.25);
    headerFont.setItalic(true);
    header->setFont(headerFont);
    header->setStyleSheet(QStringLiteral("color: white; background: #008000;"));
    layout->addWidget(header);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral("background: #00C000;"));
    layout->addWidget(bar);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(6, 8, 6, 8);
    for (QPushButton* button : {newFolder_, delete_}) {
        button->setFixedSize(109, 28);
        tools->addWidget(button);
    }
    delete_->setEnabled(false);
    tools->addSpacing(24);
    tools->addWidget(new QLabel(QStringLiteral("表示方法"), this));
    viewChoice_->setFont(platform::FormFont("ＭＳ Ｐゴシック", 12));
    viewChoice_->addItem(QStringLiteral("一覧形式"), 0);
    viewChoice_->addItem(QStringLiteral("詳細形式"), 3);
    tools->addWidget(viewChoice_);
    tools->addStretch();
    layout->addLayout(tools);

    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(5, 0, 5, 0);
    lists->setSpacing(5);
    bukkenList_->setViewMode(QListView::IconMode);
    bukkenList_->setIconSize(QSize(32, 32));
    bukkenList_->setGridSize(QSize(74, 75));
    bukkenList_->setMovement(QListView::Static);
    bukkenList_->setResizeMode(QListView::Adjust);
    bukkenList_->setWordWrap(true);
    bukkenList_->setFixedWidth(216);
    // An edit starts from the edit key or from the popup's rename entry. A click is left free for
    // opening the folder.
    bukkenList_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    planList_->setColumnCount(3);
    planList_->setHeaderLabels(
        {QStringLiteral("ファイル名"), QStringLiteral("サイズ"), QStringLiteral("更新日時")});
    const QFontMetrics metrics(planList_->font());
    // Widths are measured from sample text in the list's own font, so they follow the font: the
    // name column takes three times ten full-width characters.
    planList_->setColumnWidth(0, 3 * metrics.horizontalAdvance(QStringLiteral("ああああああああああ")));
    planList_->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("XXX,XXX,XXX KB  ")));
    planList_->setColumnWidth(2, metrics.horizontalAdvance(QStringLiteral("YYYY年MM月DD日 HH:MM ")));
    planList_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    planList_->setRootIsDecorated(false);
    planList_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    planList_->header()->setSectionsClickable(true);
    lists->addWidget(bukkenList_);
    lists->addWidget(planList_, 1);
    layout->addLayout(lists, 1);

    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(bukkenList_), static_cast<QAbstractItemView*>(planList_)}) {
        // Mouse events go to the viewport inside the list, not to the list itself, so the filter
        // has to sit there.
        list->viewport()->installEventFilter(this);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        list->setMouseTracking(true);
    }
    // The press has already made the item current through PressAt, so OpenBrowserItem finds it
    // among the selected items.
    connect(bukkenList_, &QListWidget::itemClicked, this, [this] { OpenBrowserItem(0); });
    connect(bukkenList_, &QListWidget::itemDoubleClicked, this, [this] { OpenBrowserItem(0); });
    connect(planList_, &QTreeWidget::itemDoubleClicked, this, [this] { OpenBrowserItem(1); });
    // The signal gives the point in viewport coordinates, so the viewport must do the mapping.
    connect(bukkenList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowPopup(0, bukkenList_->viewport()->mapToGlobal(at)); });
    connect(planList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowPopup(1, planList_->viewport()->mapToGlobal(at)); });
    // A label edit ends in a changed text; the rename runs once the edit has closed.
    connect(bukkenList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // itemChanged also fires for each setData and setText made by code, hence the guard. For a
        // user's edit, kNameRole still holds the name from the last filling while the text is
        // already the new one: "A" edited to "B" gives oldName "A" and newName "B". The queued
        // call carries copies of the strings and no item pointer, because a successful rename
        // rebuilds the list and deletes the item.
        if (filling_) return;
        const QString oldName = item->data(kNameRole).toString(), newName = item->text();
        const QString tag = item->data(kTagRole).toString();
        if (oldName != newName)
            QMetaObject::invokeMethod(
                this, [this, oldName, newName, tag] { Renamed(0, oldName, newName, tag); },
                Qt::QueuedConnection);
    });
    connect(planList_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (filling_ || column != 0) return;
        const QString oldName = item->data(0, kNameRole).toString(), newName = item->text(0);
        if (oldName != newName)
            QMetaObject::invokeMethod(
                this, [this, oldName, newName] { Renamed(1, oldName, newName, kTagHeimen); },
                Qt::QueuedConnection);
    });
    connect(planList_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The order flips with each header click, whichever column it hits, so moving to another
        // column reverses the direction as well.
        sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        planList_->sortItems(column, sortOrder_);
    });
    // The item data, not the index, is the style: index 1 passes 3 to SetViewStyle.
    connect(viewChoice_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetViewStyle(viewChoice_->itemData(index).toInt()); });
    connect(newFolder_, &QPushButton::clicked, this, &frmOpen::NewFolder);
    connect(delete_, &QPushButton::clicked, this, &frmOpen::DeleteCurrent);

    static constexpr std::array<const char*, 4> kEntries = {"名前を変更", "ｴｸｽﾌﾟﾛｰﾗを起動する",
                                                            "最新の情報に更新", "削除"};
    // The index is cast to Popup, so kEntries must keep the order of the enumerators. Entry 3, the
    // deletion, is set apart by a separator.
    for (size_t i = 0; i < kEntries.size(); ++i) {
        if (i == 3) popup_->addSeparator();
        actions_[i] = popup_->addAction(QString::fromUtf8(kEntries[i]));
        const Popup entry = static_cast<Popup>(i);
        connect(actions_[i], &QAction::triggered, this, [this, entry] { RunPopup(entry); });
    }

    MakeBukkenList();
    viewChoice_->setCurrentIndex(0);
    // Index 0 is already current since the first addItem, so setCurrentIndex sends no signal and
    // the style has to be applied directly.
    SetViewStyle(0);
}

QAction* frmOpen::PopupAction(Popup entry) {
    return actions_[static_cast<size_t>(entry)];
}

// Style 3 shows the header, sizes and dates with 16-pixel icons; any other value gives names alone
// with 32-pixel icons.
void frmOpen::SetViewStyle(int style) {
    const bool report = style == 3;
    planList_->setHeaderHidden(!report);
    planList_->setColumnHidden(1, !report);
    planList_->setColumnHidden(2, !report);
    planList_->setIconSize(report ? QSize(16, 16) : QSize(32, 32));
}

QString frmOpen::SelectedText(int list) const {
    if (list == 0) {
        const QList<QListWidgetItem*> selected = bukkenList_->selectedItems();
        return selected.isEmpty() ? QString() : selected.front()->text();
    }
    const QList<QTreeWidgetItem*> selected = planList_->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}

// Takes the first item with this text and leaves the selection alone when there is none. Setting
// the current item sends no click, so a caller who wants the folder opened must do that itself.
void frmOpen::SelectByText(int list, const QString& text) {
    if (list == 0) {
        for (int i = 0; i < bukkenList_->count(); ++i) {
            if (bukkenList_->item(i)->text() != text) continue;
            bukkenList_->setCurrentItem(bukkenList_->item(i));
            bukkenList_->scrollToItem(bukkenList_->item(i));
            return;
        }
        return;
    }
    for (int i = 0; i < planList_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = planList_->topLevelItem(i);
        if (item->text(0) != text) continue;
        planList_->setCurrentItem(item);
        planList_->scrollToItem(item);
        return;
    }
}

// Rebuilds the folder list and keeps the selected folder by its text, falling back to the root.
// Ends by opening the selected item, so the plans on the right match the left list again.
void frmOpen::MakeBukkenList() {
    const std::filesystem::path& root = window_.BukkenRoot();
    const QString remembered = SelectedText(0);
    filling_ = true;
    bukkenList_->clear();
    // A current folder is forgotten along with its item; a current plan is left for MakeFolderList
    // to forget.
    currentList_ = currentList_ == 0 ? -1 : currentList_;
    if (platform::Status entered = EnsureBukkenRoot(root); !entered) {
        // filling_ must be reset before leaving early, or later edits would be ignored. Both lists
        // stay empty when the root cannot be had.
        filling_ = false;
        planList_->clear();
        window_.Prompt().Message(entered.error().message, platform::PromptIcon::Error,
                                 platform::PromptButtons::Ok, kApplicationTitle);
        return;
    }
    const QIcon icon(BukkenIconPixmap(32));
    // The root item gets no editable flag, unlike the folders below, so its label cannot be
    // edited.
    auto* rootItem = new QListWidgetItem(icon, ListText(RootItemText(root)), bukkenList_);
    rootItem->setData(kTagRole, kTagRoot);
    rootItem->setData(kNameRole, rootItem->text());
    for (const std::string& name : ListBukkenFolders(root)) {
        auto* item = new QListWidgetItem(icon, ListText(name), bukkenList_);
        item->setData(kTagRole, kTagBukken);
        item->setData(kNameRole, item->text());
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    filling_ = false;
    SelectByText(0, remembered);
    if (bukkenList_->selectedItems().isEmpty()) bukkenList_->setCurrentItem(rootItem);
    OpenBrowserItem(0);
}

// Callers may pass currentFolder_ itself to list the same folder again. The plan selection is lost
// here, so a caller who needs it must save the text first and call SelectByText afterwards.
void frmOpen::MakeFolderList(const std::filesystem::path& folder) {
    filling_ = true;
    planList_->clear();
    if (currentList_ == 1) currentList_ = -1;
    currentFolder_ = folder;
    const QIcon icon(HeimenIconPixmap(32));
    for (const PlanEntry& plan : ListPlans(folder)) {
        // Sorting happens only on a header click; a refilled list stands in the order ListPlans
        // gives.
        auto* item = new PlanItem(planList_);
        item->setIcon(0, icon);
        item->setText(0, ListText(plan.name));
        item->setData(0, kTagRole, kTagHeimen);
        item->setData(0, kNameRole, item->text(0));
        item->setText(1, ListText(PlanSizeText(plan.bytes)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The raw byte count goes beside the formatted text, for PlanItem to compare.
        item->setData(1, kSortRole, static_cast<qlonglong>(plan.bytes));
        item->setText(2, ListText(PlanDateText(plan.modified)));
        item->setData(2, kSortRole, plan.modified.toMSecsSinceEpoch());
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    planList_->clearSelection();
    filling_ = false;
}

// The root tag ignores the name, a folder name is joined to the property root, and any other tag
// counts as a plan in currentFolder_.
std::filesystem::path frmOpen::PathOf(const QString& tag, const QString& name) const {
    if (tag == kTagRoot) return window_.BukkenRoot();
    if (tag == kTagBukken) return window_.BukkenRoot() / name.toStdString();
    return currentFolder_ / name.toStdString();
}

// A folder is listed on the right, a plan goes to the editor. The name and path are copied out at
// the start, because the items they come from are destroyed when a list is rebuilt.
void frmOpen::OpenBrowserItem(int list) {
    QString tag, name;
    if (list == 0) {
        const QList<QListWidgetItem*> selected = bukkenList_->selectedItems();
        if (selected.isEmpty()) return;
        tag = selected.front()->data(kTagRole).toString();
        name = selected.front()->text();
    } else {
        const QList<QTreeWidgetItem*> selected = planList_->selectedItems();
        if (selected.isEmpty()) return;
        tag = kTagHeimen;
        name = selected.front()->text(0);
    }
    const std::filesystem::path path = PathOf(tag, name);
    if (tag != kTagHeimen) {
        std::error_code ec;
        if (!std::filesystem::is_directory(path, ec)) {
            // A folder that has gone since the last listing causes a new listing. A missing root
            // does not, since MakeBukkenList opens the root itself and the two would call each
            // other without end.
            if (tag == kTagBukken) MakeBukkenList();
            return;
        }
        MakeFolderList(path);
        return;
    }
    // Returns once the chain is done, so the preview and the list below show the plan as the
    // editor left it. AfterEditorRun stays last, as it switches to the top page and reads the root
    // again, while the steps before it still use the old folder.
    window_.RunChainLine(EditorLine(path.string()));
    DrawPlanPreview(preview_, window_.ProgramFolder(), path, model::kFloor1);
    MakeFolderList(currentFolder_);
    SelectByText(1, name);
    window_.AfterEditorRun();
}

void frmOpen::ClearPreview() {
    preview_.Cls();
    remarks_.clear();
}

// Sets the target for deletion and the preview from what lies under the pointer. A press on empty
// space clears the target, and in the folder list it empties the plan list as well.
void frmOpen::PressAt(int list, const QPoint& at) {
    QString text, tag;
    if (list == 0) {
        if (QListWidgetItem* item = bukkenList_->itemAt(at)) {
            bukkenList_->setCurrentItem(item);
            text = item->text();
            tag = item->data(kTagRole).toString();
        }
    } else if (QTreeWidgetItem* item = planList_->itemAt(at)) {
        planList_->setCurrentItem(item);
        text = item->text(0);
        tag = kTagHeimen;
    }
    // An empty tag means that no item was hit.
    if (tag.isEmpty()) {
        if (list == 0) {
            bukkenList_->clearSelection();
            planList_->clear();
        } else {
            planList_->clearSelection();
        }
        ClearPreview();
        currentList_ = -1;
        delete_->setEnabled(false);
        return;
    }
    if (tag == kTagHeimen) {
        const std::filesystem::path path = PathOf(tag, text);
        DrawPlanPreview(preview_, window_.ProgramFolder(), path, model::kFloor1);
        remarks_ = ListText(ReadPlanRemarks(window_.ProgramFolder(), path));
    } else {
        ClearPreview();
    }
    currentList_ = list;
    currentText_ = text;
    currentTag_ = tag;
    // The root can be current but not deleted.
    delete_->setEnabled(tag != kTagRoot);
}

bool frmOpen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        // Only the left button sets the target here; the popup takes its own from the selection.
        // The event still goes on to the list, which needs it for its clicks.
        if (press->button() == Qt::LeftButton) {
            if (watched == bukkenList_->viewport()) PressAt(0, press->position().toPoint());
            if (watched == planList_->viewport()) PressAt(1, press->position().toPoint());
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Runs after the label already shows the new name, so a refused rename has to put the old one
// back. On success the lists are rebuilt, and a renamed folder stays selected because its label
// already carries the new text.
void frmOpen::Renamed(int list, const QString& oldName, const QString& newName, const QString& tag) {
    const std::filesystem::path folder = tag == kTagBukken ? window_.BukkenRoot() : currentFolder_;
    const bool renamed = tag != kTagRoot &&
                         RenameEntry(folder, oldName.toStdString(), newName.toStdString(), window_.Prompt());
    if (!renamed) {
        // The label keeps its old text.
        filling_ = true;
        if (list == 0) {
            for (int i = 0; i < bukkenList_->count(); ++i) {
                QListWidgetItem* item = bukkenList_->item(i);
                // Both the text and the stored name must match, so another item that really bears
                // the new name is left alone. After a failed change from "A" to "B", only the item
                // storing "A" goes back.
                if (item->text() == newName && item->data(kNameRole).toString() == oldName)
                    item->setText(oldName);
            }
        } else {
            for (int i = 0; i < planList_->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = planList_->topLevelItem(i);
                if (item->text(0) == newName && item->data(0, kNameRole).toString() == oldName)
                    item->setText(0, oldName);
            }
        }
        filling_ = false;
        return;
    }
    MakeBukkenList();
}

void frmOpen::NewFolder() {
    NameForm form(this);
    form.SetInitText(ListText(NewBukkenName(QDate::currentDate())));
    form.Guide(QStringLiteral("物件名を入力してください"));
    form.exec();
    if (!form.GetOK()) return;
    const std::string name = form.GetText();
    if (!CreateBukkenFolder(window_.BukkenRoot(), name, window_.Prompt())) return;
    // The new listing keeps the earlier selection, so the new folder is selected afterwards and
    // its plans are listed by a direct call.
    MakeBukkenList();
    SelectByText(0, ListText(name));
    MakeFolderList(window_.BukkenRoot() / name);
    // Sets by code what a press on the folder would set, so the delete button acts on the new
    // folder at once.
    currentList_ = 0;
    currentText_ = ListText(name);
    currentTag_ = kTagBukken;
    delete_->setEnabled(true);
}

// Acts on currentList_, currentText_ and currentTag_, which PressAt, NewFolder or RunPopup must
// have set. Beeps when nothing is current and does nothing for the root.
void frmOpen::DeleteCurrent() {
    if (currentList_ < 0) {
        window_.Prompt().Beep();
        return;
    }
    if (currentTag_ == kTagRoot) return;
    const std::filesystem::path path = PathOf(currentTag_, currentText_);
    const platform::PromptAnswer answer = window_.Prompt().Message(
        "'" + currentText_.toStdString() + "' をごみ箱に移動しますか？", platform::PromptIcon::Question,
        platform::PromptButtons::YesNo, kApplicationTitle);
    if (answer != platform::PromptAnswer::Yes) return;
    if (const platform::Status trashed = model::DeleteToRecycleBin(path.string()); !trashed) {
        window_.Prompt().MessageWithDetail(
            "「" + currentText_.toStdString() + "」をごみ箱に移動できませんでした。", trashed.error().message,
            platform::PromptIcon::Error);
        return;
    }
    std::error_code ec;
    // If the path is still there after the call, the lists and the target stay as they are.
    if (std::filesystem::exists(path, ec)) return;
    // Kept aside, because currentList_ is reset before the branch that needs it. currentText_
    // keeps its value and still names the row to remove.
    const int list = currentList_;
    currentList_ = -1;
    delete_->setEnabled(false);
    if (list == 1) {
        // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
        for (int i = 0; i < planList_->topLevelItemCount(); ++i)
            if (planList_->topLevelItem(i)->text(0) == currentText_) delete planList_->takeTopLevelItem(i);
        return;
    }
    // Listed again, with the root chosen and its plans shown: nothing names the folder that went.
    MakeBukkenList();
}

// Records which list the menu belongs to; RunPopup and mnuUpdate_Click read it from gViewIndex.
void frmOpen::PrepareMenu(int list) {
    gViewIndex = list;
    const bool selected = !SelectedText(list).isEmpty();
    const bool isRoot = list == 0 && !bukkenList_->selectedItems().isEmpty() &&
                        bukkenList_->selectedItems().front()->data(kTagRole).toString() == kTagRoot;
    PopupAction(Popup::Delete)->setEnabled(selected);
    PopupAction(Popup::Rename)->setEnabled(selected && !isRoot);
}

void frmOpen::ShowPopup(int list, const QPoint& at) {
    PrepareMenu(list);
    popup_->exec(at);
}

void frmOpen::RunPopup(Popup entry) {
    const int list = gViewIndex;
    switch (entry) {
        case Popup::Rename:
            // editItem only opens the editor in the label; the rename itself comes later through
            // itemChanged.
            if (list == 0 && !bukkenList_->selectedItems().isEmpty())
                bukkenList_->editItem(bukkenList_->selectedItems().front());
            if (list == 1 && !planList_->selectedItems().isEmpty())
                planList_->editItem(planList_->selectedItems().front(), 0);
            break;
        case Popup::Explorer: {
            // A selected plan or property folder opens the folder that holds it: currentFolder_
            // for a plan, the property root for a property folder. With the root item selected,
            // currentFolder_ is opened.
            std::filesystem::path folder = list == 1 ? currentFolder_ : window_.BukkenRoot();
            if (list == 0 && !bukkenList_->selectedItems().isEmpty() &&
                bukkenList_->selectedItems().front()->data(kTagRole).toString() != kTagBukken)
                folder = currentFolder_;
            platform::OpenLocalFile(folder);
            break;
        }
        case Popup::Refresh:
            mnuUpdate_Click();
            break;
        case Popup::Delete: {
            const QString text = SelectedText(list);
            if (text.isEmpty()) break;
            const QString tag =
                list == 1 ? kTagHeimen : bukkenList_->selectedItems().front()->data(kTagRole).toString();
            if (tag == kTagRoot) break;
            // A right press does not pass through PressAt, so the target is taken from the
            // selection before DeleteCurrent reads it.
            currentList_ = list;
            currentText_ = text;
            currentTag_ = tag;
            DeleteCurrent();
            break;
        }
    }
}

// Relists the side named by gViewIndex. The selection is restored by text, so an entry that has
// gone is not selected again; for the plans this is needed because MakeFolderList leaves none
// selected.
void frmOpen::mnuUpdate_Click() {
    const int list = gViewIndex;
    const QString remembered = SelectedText(list);
    if (list == 1) {
        MakeFolderList(currentFolder_);
    } else {
        MakeBukkenList();
    }
    SelectByText(list, remembered);
}

}  // namespace launcher
