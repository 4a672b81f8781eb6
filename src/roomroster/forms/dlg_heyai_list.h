#pragma once
// dlgHeyaiList: the rooms of the room list to add to a category, in three columns.
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sqlite_db.h"

namespace roomroster {

class dlgHeyaiList : public QDialog {
    Q_OBJECT

  public:
    dlgHeyaiList(platform::SqliteDb& db, QWidget* parent);

    // Leaves every room of one of these names out of the offer.
    void CancelArr(const std::vector<std::string>& names);
    // The selected rooms' names and 部屋ID, in list order.
    void SelectedList(std::vector<std::string>& names, std::vector<int32_t>& ids) const;
    // True unless 追加 was pressed.
    bool Cancel() const { return cancel_; }

    QListWidget* List1() { return list1_; }
    QPushButton* AddButton() { return add_; }
    QPushButton* CancelButton() { return cancel_button_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void UpdateColumns();
    QListWidget* list1_;
    QPushButton* add_;
    QPushButton* cancel_button_;
    bool cancel_ = true;
};

}  // namespace roomroster
