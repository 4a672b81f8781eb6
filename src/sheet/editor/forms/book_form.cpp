/*
 * Shows the books and their pages as a two-level tree and edits the store's tables straight from
 * it. Fill builds the tree from the BookTable, and a node carries its place in the table as a text
 * tag, which the button handlers read back to find the book and page. NodeClick decides from the
 * chosen node which button is usable, so code that changes the current node has to call it
 * afterwards. Since a page's tag holds its position, the tags behind a deleted page have to be
 * rewritten before the next use.
 */
#include "sheet/editor/forms/book_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_paper.h"

namespace sheet_editor {
namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;
// A page made here is drawn at 1/100.
constexpr float kNewPageScale = 0.01f;

// Pads both numbers to three digits so that the tag can be cut at fixed places: book 2, position
// 14 gives "002014", read back as left(3) = 2 and right(3) = 14. Both numbers must lie between 0
// and 999, as a fourth digit would shift the cut.
QString PageTag(model::SheetBookIndex book, int16_t position) {
    return QStringLiteral("%1%2").arg(book.value(), 3, 10, QChar('0')).arg(position, 3, 10, QChar('0'));
}

// The tree has two levels only, so having a parent is what makes a node a page.
bool IsPageNode(const QTreeWidgetItem* node) {
    return node != nullptr && node->parent() != nullptr;
}

model::SheetBookIndex BookOfTag(const QString& tag) {
    return model::SheetBookIndex{static_cast<int16_t>(tag.left(3).toInt())};
}

}  // namespace

BookForm::BookForm(model::SheetStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName("BookForm");
    setWindowTitle(QString::fromUtf8("ページ管理"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    add_ = new QPushButton(QString::fromUtf8("追加"), this);
    add_->setObjectName("Command1");
    delete_ = new QPushButton(QString::fromUtf8("削除"), this);
    delete_->setObjectName("Command2");
    delete_->setEnabled(false);
    close_ = new QPushButton(QString::fromUtf8("閉じる"), this);
    close_->setObjectName("Command3");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    layout->addLayout(buttons);
    setFixedSize(300, 360);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // itemClicked comes from the mouse alone; setCurrentItem does not raise it, which is why Fill,
    // AddPage and DeletePage call NodeClick themselves.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { NodeClick(node); });
    connect(add_, &QPushButton::clicked, this, [this] { AddPage(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeletePage(); });
    connect(close_, &QPushButton::clicked, this, [this] { accept(); });
    Fill();
}

QString BookForm::KeyOf(const QTreeWidgetItem& node) {
    return node.data(0, kKeyRole).toString();
}

QString BookForm::TagOf(const QTreeWidgetItem& node) {
    return node.data(0, kTagRole).toString();
}

QTreeWidgetItem* BookForm::PageNode(QTreeWidgetItem* bookNode, model::SheetBookIndex book, int16_t position) {
    auto* page = new QTreeWidgetItem(bookNode);
    page->setText(
        0, QString::fromStdString(sheet::GetSheetPageCaption(store_, book, model::SheetPageIndex{position})));
    page->setData(0, kTagRole, PageTag(book, position));
    // A page's label may be edited, but its caption always comes from the book.
    page->setFlags(page->flags() | Qt::ItemIsEditable);
    return page;
}

void BookForm::Fill() {
    tree_->clear();
    const model::SheetBookIndex shown = sheet::FindSheetBookOfLayer(store_, model::GetCurSheetLayer(store_));
    QTreeWidgetItem* selected = nullptr;
    for (int16_t b = 0; b < store_.BookTable.Count; ++b) {
        const model::SheetBookIndex book{b};
        const model::SheetBook& entry = store_.BookTable.At(book);
        auto* node = new QTreeWidgetItem(tree_);
        node->setText(0,
                      QString::fromStdString(entry.Name + " " + sheet::GetPaperSetupName(entry.PaperSetup)));
        node->setData(0, kKeyRole, QStringLiteral("k%1").arg(b));
        node->setData(0, kTagRole, QString::number(b));
        for (int16_t p = 0; p < sheet::GetSheetBookPageCount(store_, book); ++p) PageNode(node, book, p);
        node->setExpanded(true);
        if (book == shown) selected = node;
    }
    if (tree_->topLevelItemCount() > 0) tree_->scrollToItem(tree_->topLevelItem(0));
    // A shown layer of no book selects nothing, and neither button is offered.
    if (selected == nullptr) {
        add_->setEnabled(false);
        delete_->setEnabled(false);
        return;
    }
    tree_->setCurrentItem(selected);
    NodeClick(selected);
}

void BookForm::NodeClick(QTreeWidgetItem* node) {
    if (node == nullptr) {
        add_->setEnabled(false);
        delete_->setEnabled(false);
        return;
    }
    if (!IsPageNode(node)) {
        add_->setEnabled(true);
        delete_->setEnabled(false);
        return;
    }
    add_->setEnabled(false);
    const QString tag = TagOf(*node);
    const model::SheetBookIndex book = BookOfTag(tag);
    const model::SheetPageIndex page{static_cast<int16_t>(tag.right(3).toInt())};
    const model::SheetBook& entry = store_.BookTable.At(book);
    // HoldsPage is asked first and guards the PageAt call. The page whose layer is the current one
    // keeps 削除 off, so the sheet on view cannot be deleted from here.
    const bool shown = entry.HoldsPage(page) && model::FindSheetLayer(store_, entry.PageAt(page).LayerName) ==
                                                    model::GetCurSheetLayer(store_);
    delete_->setEnabled(!shown);
}

void BookForm::AddPage() {
    QTreeWidgetItem* bookNode = tree_->currentItem();
    if (bookNode == nullptr || IsPageNode(bookNode)) return;
    const model::SheetBookIndex book{static_cast<int16_t>(TagOf(*bookNode).toInt())};
    // The layer has to exist before AddSheetPage can put it in the book; the index that call
    // returns is the new page's position and goes into the node's tag and caption.
    const model::SheetLayerIndex layer = model::NewTempSheetLayer(store_);
    const model::SheetPageIndex page = sheet::AddSheetPage(store_, book, layer);
    sheet::SheetLayerAt(store_, layer).Scale = kNewPageScale;
    QTreeWidgetItem* node = PageNode(bookNode, book, page.value());
    tree_->setCurrentItem(node);
    NodeClick(node);
    tree_->scrollToItem(node);
    tree_->setFocus();
}

void BookForm::DeletePage() {
    QTreeWidgetItem* node = tree_->currentItem();
    if (!IsPageNode(node) || !delete_->isEnabled()) return;
    const QString tag = TagOf(*node);
    const model::SheetBookIndex book = BookOfTag(tag);
    const model::SheetPageIndex page{static_cast<int16_t>(tag.right(3).toInt())};
    const model::SheetBook& entry = store_.BookTable.At(book);
    if (!entry.HoldsPage(page)) return;
    // The layer is looked up while the page is still in the book; once RemoveSheetPage has run,
    // the same position may hold the following page.
    const model::SheetLayerIndex layer = model::FindSheetLayer(store_, entry.PageAt(page).LayerName);
    // Kept before the node is deleted, since the loop below still needs the book node.
    QTreeWidgetItem* bookNode = node->parent();
    if (layer != model::kNoSheetLayer) {
        sheet::RemoveSheetPage(store_, book, layer);
        model::ReleaseSheetLayer(store_, layer);
    }
    delete node;
    if (QTreeWidgetItem* now = tree_->currentItem()) tree_->scrollToItem(now);
    tree_->setFocus();
    // The pages behind the deleted one have moved up by one. With positions 0 to 3 in book 2 and 1
    // deleted, the node tagged "002002" is now child 1 and becomes "002001"; without this the next
    // deletion would hit the wrong page. Captions are renewed for the whole book.
    for (int k = 0; k < bookNode->childCount(); ++k) {
        QTreeWidgetItem* pageNode = bookNode->child(k);
        const int16_t position = static_cast<int16_t>(k);
        pageNode->setText(0, QString::fromStdString(
                                 sheet::GetSheetPageCaption(store_, book, model::SheetPageIndex{position})));
        if (TagOf(*pageNode).right(3).toInt() != k) pageNode->setData(0, kTagRole, PageTag(book, position));
    }
    // The tree may have made another node current on the deletion, so the buttons are set again;
    // NodeClick takes null and turns both off.
    NodeClick(tree_->currentItem());
}

}  // namespace sheet_editor
