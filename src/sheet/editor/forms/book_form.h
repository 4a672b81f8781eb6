#pragma once
// "ページ管理": the books and their pages as a tree, with 追加 (a scratch page at the end of the chosen
// book), 削除 (the chosen page, unless it is the one shown) and 閉じる. It works on the engine's tables
// directly: what it adds or deletes stays when it closes.
#include <QDialog>

#include "model/sheet_store.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace sheet_editor {

class BookForm final : public QDialog {
    Q_OBJECT

  public:
    explicit BookForm(model::SheetStore& store, QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return tree_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* CloseButton() const { return close_; }

    // A book node's key ("k" and the book's index) and a node's tag (a book's index; a page's book and
    // position as "bbbppp").
    static QString KeyOf(const QTreeWidgetItem& node);
    static QString TagOf(const QTreeWidgetItem& node);

  private:
    void Fill();
    // The buttons as the chosen node allows.
    void NodeClick(QTreeWidgetItem* node);
    void AddPage();
    void DeletePage();
    QTreeWidgetItem* PageNode(QTreeWidgetItem* bookNode, model::SheetBookIndex book, int16_t position);

    model::SheetStore& store_;
    QTreeWidget* tree_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* close_;
};

}  // namespace sheet_editor
