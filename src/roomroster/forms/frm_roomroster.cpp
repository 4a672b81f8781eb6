/*
 * Runs the dialog that edits room categories and their member rooms. An edit goes to the database
 * first, and only if that succeeds is the visible list changed to match and the session marked as
 * changed; a failure is reported and leaves the list as it was. Each list item carries its
 * database id, a category id on the first tab and a membership RecID on the second. The second tab
 * is rebuilt from the database on entering it, so it picks up edits made on the first. Closing by
 * any route ends in done, which finishes the session once.
 */
#include "roomroster/forms/frm_roomroster.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "roomroster/forms/dlg_heyai_list.h"
#include "roomroster/forms/roster_lists.h"

namespace roomroster {
namespace {

using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

constexpr std::string_view kStartFailed = "部屋分類設定を開始できませんでした。";
constexpr std::string_view kNameTooLong = "分類名が長すぎます。";

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string TakenMessage(const std::string& name) {
    return "「" + name + "」はすでに登録されています。\r他の分類名を入力してください。";
}

// Without autoDefault, pressing Enter elsewhere in the dialog does not click one of these buttons.
QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The session is started before any widget exists, so a failed start leaves no half-built dialog.
// The caller must check for null. The constructor is private, hence the plain new instead of
// make_unique.
std::unique_ptr<frmroomroster> frmroomroster::Create(const std::filesystem::path& programFolder,
                                                     platform::Prompt& prompt) {
    platform::Result<RosterSession> session = RosterSession::Start(programFolder);
    if (!session) {
        prompt.MessageWithDetail(kStartFailed, session.error().message, PromptIcon::Error);
        return nullptr;
    }
    return std::unique_ptr<frmroomroster>(new frmroomroster(std::move(session.value()), prompt));
}

// settings_ is copied out of session_ and must stay declared after it; the copy remains readable
// once done has dropped the session. The two lists and the tab strip start without a parent and
// get one when the tab pages put them into their layouts.
frmroomroster::frmroomroster(RosterSession session, platform::Prompt& prompt)
    : session_(std::move(session)),
      settings_(session_->settings()),
      prompt_(prompt),
      tabs_(new QTabWidget(this)),
      list1_(new RosterList),
      list2_(new RosterList),
      tabStrip_(new QTabBar),
      ok_(Button(QStringLiteral("OK"), "Command1_1", this)),
      cancel_(Button(QStringLiteral("ｷｬﾝｾﾙ"), "Command1_2", this)) {
    setWindowTitle(QStringLiteral("部屋分類設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tabs_->setObjectName("SSTab1");
    tabs_->addTab(MakeCategoryTab(), QStringLiteral("分類リスト"));
    tabs_->addTab(MakeMemberTab(), QStringLiteral("分類属性"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, [this] {
        cancelled_ = false;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        reject();
    });
    // The signals are connected after the pages are added, so building the dialog triggers no
    // refresh. Later, only a change from another tab to index 1 rebuilds the category tabs.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        const bool toMembers = index == 1 && lastTab_ != 1;
        lastTab_ = index;
        if (toMembers) RefreshCategoryTabs();
    });
    connect(tabStrip_, &QTabBar::currentChanged, this, [this](int index) {
        if (!refreshing_ && index >= 0) ShowCategoryRooms(tabStrip_->tabData(index).toString());
    });

    AttachOwner();
    setFixedSize(520, 400);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LoadCategoryList();
    UseRosterRowHeight(*list1_);
    UseRosterRowHeight(*list2_);
    tabs_->setCurrentIndex(0);
}

frmroomroster::~frmroomroster() {
    // A dialog destroyed without closing (a test's) ends as its close box ends it.
    if (!finished_) done(QDialog::Rejected);
    // done has already detached the dialog from this window. Only the QWindow wrapper is deleted;
    // the other program's window stays.
    delete owner_;
}

QWidget* frmroomroster::MakeCategoryTab() {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("部屋分類"), page);
    auto* inner = new QHBoxLayout(frame);
    list1_->setObjectName("List1");
    list1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    inner->addWidget(list1_, 1);
    auto* column = new QVBoxLayout;
    const QString texts[] = {QStringLiteral("新規追加"), QStringLiteral("変更"), QStringLiteral("↑移動"),
                             QStringLiteral("↓移動"), QStringLiteral("削除")};
    // The index ties together the caption, the object name and the handler connected below, so a
    // new caption must keep all three in step.
    for (int i = 0; i < 5; ++i) {
        command2_[i] = Button(texts[i], QStringLiteral("Command2_%1").arg(i), frame);
        column->addWidget(command2_[i]);
    }
    column->addStretch();
    inner->addLayout(column);
    connect(command2_[0], &QPushButton::clicked, this, [this] { AddCategory(); });
    connect(command2_[1], &QPushButton::clicked, this, [this] { mfnEditBunrui(); });
    connect(command2_[2], &QPushButton::clicked, this, [this] { MoveCategory(MoveDirection::Up); });
    connect(command2_[3], &QPushButton::clicked, this, [this] { MoveCategory(MoveDirection::Down); });
    connect(command2_[4], &QPushButton::clicked, this, [this] { DeleteCategories(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame, 1);
    layout->addWidget(MakeExplanation(QStringLiteral("部屋リストの分類タブを編集します"), page));
    return page;
}

QWidget* frmroomroster::MakeMemberTab() {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("部屋分類"), page);
    auto* inner = new QHBoxLayout(frame);
    auto* strip = new QVBoxLayout;
    // No spacing, so that the tab strip sits directly on the list it switches.
    strip->setSpacing(0);
    tabStrip_->setObjectName("TabStrip1");
    tabStrip_->setExpanding(false);
    tabStrip_->setUsesScrollButtons(true);
    list2_->setObjectName("List2");
    list2_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    strip->addWidget(tabStrip_);
    strip->addWidget(list2_, 1);
    inner->addLayout(strip, 1);
    auto* column = new QVBoxLayout;
    const QString texts[] = {QStringLiteral("追加登録"), QStringLiteral("解除"), QStringLiteral("↑移動"),
                             QStringLiteral("↓移動")};
    for (int i = 0; i < 4; ++i) {
        command3_[i] = Button(texts[i], QStringLiteral("Command3_%1").arg(i), frame);
        column->addWidget(command3_[i]);
    }
    column->addStretch();
    inner->addLayout(column);
    connect(command3_[0], &QPushButton::clicked, this, [this] { AssignRoomsToCategory(); });
    connect(command3_[1], &QPushButton::clicked, this, [this] { mfncancelHeyaList(); });
    connect(command3_[2], &QPushButton::clicked, this, [this] { MoveCategoryRoom(MoveDirection::Up); });
    connect(command3_[3], &QPushButton::clicked, this, [this] { MoveCategoryRoom(MoveDirection::Down); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame, 1);
    layout->addWidget(MakeExplanation(QStringLiteral("タブに属している部屋名を編集します"), page));
    return page;
}

void frmroomroster::AttachOwner() {
    // Only X11 can own a window by another program's id; elsewhere the dialog stands alone.
    if (settings_.ownerWindow == 0 || QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    owner_ = QWindow::fromWinId(static_cast<WId>(settings_.ownerWindow));
    // winId forces the native window into being; before that windowHandle returns null and no
    // owner could be set.
    winId();
    if (owner_ && windowHandle()) windowHandle()->setTransientParent(owner_);
}

void frmroomroster::Report(const platform::Status& status) {
    if (!status)
        prompt_.MessageWithDetail("データベースに書き込めませんでした。", status.error().message,
                                  PromptIcon::Error);
}

// A failed query shows as an empty list, without a message.
void frmroomroster::LoadCategoryList() {
    platform::Result<std::vector<ListEntry>> entries = CategoryEntries(db());
    FillListFromQuery(*list1_, entries ? entries.value() : std::vector<ListEntry>{});
}

// Loops until a name is usable or the user gives up. A refused name becomes the next proposal, so
// it can be corrected instead of retyped. The checks run from cheap to costly: empty or unchanged,
// then length, then the database lookup.
std::string frmroomroster::AskCategoryName(std::string_view text, std::string_view title,
                                           std::string proposal, const QString& unchanged) {
    for (;;) {
        const std::string answer = prompt_.InputBox(text, title, proposal);
        // Adding passes a null QString as unchanged, which switches that comparison off. Renaming
        // passes the present name; it must be tested before the lookup, which would otherwise find
        // the category's own row and call the name taken.
        if (answer.empty() || (!unchanged.isNull() && Q(answer) == unchanged)) return {};
        // The limit counts CP932 bytes, not characters: 25 kanji take 50 bytes and pass, 26 take
        // 52 and are refused.
        if (platform::Cp932Length(answer) > kCategoryNameBytes) {
            prompt_.Message(kNameTooLong, PromptIcon::Warning, PromptButtons::Ok, title);
            proposal = answer;
            continue;
        }
        platform::Result<bool> taken = CategoryNameTaken(db(), answer);
        if (!taken) {
            Report(taken.error());
            return {};
        }
        if (!taken.value()) return answer;
        if (prompt_.Message(TakenMessage(answer), PromptIcon::Warning, PromptButtons::OkCancel, title) !=
            PromptAnswer::Ok)
            return {};
        proposal = answer;
    }
}

void frmroomroster::AddCategory() {
    const std::string name =
        AskCategoryName("追加する分類名を入力してください。", "分類の追加", "新規分類", QString());
    if (name.empty()) return;
    platform::Result<int32_t> id = AddCategoryRow(db(), name);
    if (!id) return Report(id.error());
    // Constructing the item with the list as parent appends it, which matches the row's place at
    // the end of the order. The id must be stored, as later edits find the row by it.
    auto* item = new QListWidgetItem(Q(name), list1_);
    item->setData(Qt::UserRole, id.value());
    session_->MarkChanged();
}

// Rename and move act on one entry, so a multiple selection is dropped first. clearSelection
// leaves the current item as it is, so the pointer stays good.
QListWidgetItem* frmroomroster::CurrentEntry(QListWidget& list) {
    QListWidgetItem* current = list.currentItem();
    if (!current) return nullptr;
    if (list.selectedItems().size() > 1) list.clearSelection();
    return current;
}

void frmroomroster::mfnEditBunrui() {
    QListWidgetItem* entry = CurrentEntry(*list1_);
    if (!entry) return;
    const QString present = entry->text();
    const std::string name =
        AskCategoryName("分類名を入力してください。", "分類名の編集", present.toStdString(), present);
    if (name.empty()) return;
    if (platform::Status renamed = RenameCategoryRow(db(), ItemId(*entry), name); !renamed)
        return Report(renamed);
    entry->setText(Q(name));
    session_->MarkChanged();
}

// The items stay in place and exchange text and id. The selection then follows the moved entry to
// the neighbour's row, so pressing the button again moves the same entry one step further.
void frmroomroster::SwapWithNeighbour(QListWidget& list, int index, int neighbour) {
    QListWidgetItem* a = list.item(index);
    QListWidgetItem* b = list.item(neighbour);
    const QString text = a->text();
    const QVariant data = a->data(Qt::UserRole);
    a->setText(b->text());
    a->setData(Qt::UserRole, b->data(Qt::UserRole));
    b->setText(text);
    b->setData(Qt::UserRole, data);
    a->setSelected(false);
    list.setCurrentItem(b, QItemSelectionModel::ClearAndSelect);
}

void frmroomroster::MoveCategory(MoveDirection direction) {
    QListWidgetItem* entry = CurrentEntry(*list1_);
    if (!entry) return;
    const int a = list1_->row(entry);
    const int neighbour = direction == MoveDirection::Up ? a - 1 : a + 1;
    // The first entry cannot go up nor the last one down: row 0 with Up gives -1, and nothing is
    // written.
    if (neighbour < 0 || neighbour >= list1_->count()) return;
    if (platform::Status moved = MoveCategoryRow(db(), a, list1_->count(), ItemId(*entry), direction); !moved)
        return Report(moved);
    SwapWithNeighbour(*list1_, a, neighbour);
    session_->MarkChanged();
}

void frmroomroster::DeleteCategories() {
    if (list1_->selectedItems().isEmpty()) return;
    if (prompt_.Message("選択された分類を削除します。", PromptIcon::Information, PromptButtons::OkCancel,
                        "分類の削除") != PromptAnswer::Ok)
        return;
    // The ids are collected before the database call, while the selection still marks the same
    // rows that are removed afterwards.
    std::vector<int32_t> ids;
    for (int i = 0; i < list1_->count(); ++i)
        if (list1_->item(i)->isSelected()) ids.push_back(ItemId(*list1_->item(i)));
    if (platform::Status deleted = DeleteCategoryRows(db(), ids); !deleted) return Report(deleted);
    // From the bottom up, so a removal does not shift rows still to be visited: with rows 1 and 3
    // selected, 3 goes first and 1 keeps its index.
    for (int i = list1_->count() - 1; i >= 0; --i)
        if (list1_->item(i)->isSelected()) delete list1_->takeItem(i);
    session_->MarkChanged();
}

void frmroomroster::RefreshCategoryTabs() {
    // Removing and adding tabs can change the current tab and emit currentChanged. The flag mutes
    // that handler, so members are read once, at the end, and not for half-built tabs.
    refreshing_ = true;
    while (tabStrip_->count() > 1) tabStrip_->removeTab(tabStrip_->count() - 1);
    // One tab is kept even when there are no categories. Its empty key then tells the other
    // methods that no category is chosen; otherwise the first category takes this tab over.
    if (tabStrip_->count() == 0) tabStrip_->addTab(QString());
    tabStrip_->setTabText(0, QString());
    tabStrip_->setTabData(0, QString());
    platform::Result<std::vector<ListEntry>> categories = CategoryEntries(db());
    if (categories) {
        bool first = true;
        for (const ListEntry& category : categories.value()) {
            const int tab = first ? 0 : tabStrip_->addTab(QString());
            tabStrip_->setTabText(tab, Q(category.text));
            tabStrip_->setTabData(tab, QStringLiteral("k%1").arg(category.id));
            first = false;
        }
    }
    tabStrip_->setCurrentIndex(0);
    refreshing_ = false;
    ShowCategoryRooms(tabStrip_->tabData(0).toString());
}

// Tab keys are "k" plus the category id: "k12" loses its first character and gives 12. The empty
// key fails to parse, which sets exists to false and returns 0.
int32_t frmroomroster::CurrentCategory(bool& exists) const {
    const int tab = tabStrip_->currentIndex() >= 0 ? tabStrip_->currentIndex() : 0;
    const QString key = tabStrip_->tabData(tab).toString();
    const int32_t id = key.mid(1).toInt(&exists);
    return id;
}

void frmroomroster::ShowCategoryRooms(const QString& tabKey) {
    bool isNumber = false;
    const int32_t id = tabKey.mid(1).toInt(&isNumber);
    // The list stays hidden and empty when the key holds no number; for a real category
    // FillListFromQuery shows it again.
    list2_->setVisible(false);
    list2_->clear();
    if (!isNumber) return;
    platform::Result<std::vector<ListEntry>> members = MemberEntries(db(), id);
    FillListFromQuery(*list2_, members ? members.value() : std::vector<ListEntry>{});
}

void frmroomroster::AssignRoomsToCategory() {
    std::vector<std::string> present;
    for (int i = 0; i < list2_->count(); ++i) present.push_back(list2_->item(i)->text().toStdString());
    std::vector<std::string> names;
    std::vector<int32_t> rooms;
    {
        // The inner block ends the picker's life as soon as the selection is copied out. Rooms
        // already in the list are left out of the offer by name, because the items here hold
        // RecIDs and not room ids.
        dlgHeyaiList offer(db(), this);
        offer.CancelArr(present);
        offer.exec();
        if (!offer.Cancel()) offer.SelectedList(names, rooms);
    }
    bool exists = false;
    const int32_t category = CurrentCategory(exists);
    if (rooms.empty() || !exists) return;
    platform::Result<std::vector<int32_t>> records = AddMemberRows(db(), category, rooms);
    if (!records) return Report(records.error());
    // names, rooms and records run in parallel, so the item for names[i] takes records[i]. It must
    // be the RecID, since removing and moving members look rows up by it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(Q(names[i]), list2_);
        item->setData(Qt::UserRole, records.value()[i]);
    }
    session_->MarkChanged();
}

// Only memberships are removed; the rooms themselves stay in the room list and can be added again.
void frmroomroster::mfncancelHeyaList() {
    if (list2_->selectedItems().isEmpty()) return;
    if (prompt_.Message("選択された部屋名を解除します。", PromptIcon::Information, PromptButtons::OkCancel,
                        "部屋名の解除") != PromptAnswer::Ok)
        return;
    bool exists = false;
    const int32_t category = CurrentCategory(exists);
    std::vector<int32_t> records;
    for (int i = 0; i < list2_->count(); ++i)
        if (list2_->item(i)->isSelected()) records.push_back(ItemId(*list2_->item(i)));
    if (platform::Status deleted = DeleteMemberRows(db(), category, records); !deleted)
        return Report(deleted);
    for (int i = list2_->count() - 1; i >= 0; --i)
        if (list2_->item(i)->isSelected()) delete list2_->takeItem(i);
    session_->MarkChanged();
}

void frmroomroster::MoveCategoryRoom(MoveDirection direction) {
    QListWidgetItem* entry = CurrentEntry(*list2_);
    bool exists = false;
    const int32_t category = CurrentCategory(exists);
    if (!entry || !exists) return;
    const int b = list2_->row(entry);
    const int neighbour = direction == MoveDirection::Up ? b - 1 : b + 1;
    if (neighbour < 0 || neighbour >= list2_->count()) return;
    // The row and count are passed as they stand before the swap, so the list must not be touched
    // until this call has succeeded.
    if (platform::Status moved = MoveMemberRow(db(), b, list2_->count(), category, ItemId(*entry), direction);
        !moved)
        return Report(moved);
    SwapWithNeighbour(*list2_, b, neighbour);
    session_->MarkChanged();
}

void frmroomroster::done(int result) {
    if (!finished_) {
        // Set before Finish, so that a second call, from the destructor for example, cannot finish
        // the session twice.
        finished_ = true;
        // cancelled_ starts true and only OK clears it, so Escape and the close box end as Cancel
        // does. Finish needs the open database and so must come before the reset. After that db()
        // must not be used, while Changed() returns false.
        Report(session_->Finish(cancelled_));
        if (owner_ && windowHandle()) windowHandle()->setTransientParent(nullptr);
        session_.reset();  // the database closes
    }
    QDialog::done(result);
}

}  // namespace roomroster
