#pragma once
// The list and combo boxes behind summary::ItemList; the item value is kept under Qt::UserRole.
#include <QComboBox>
#include <QListWidget>

#include "summary/item_list.h"

namespace summary {

class ComboBoxItems : public ItemList {
  public:
    explicit ComboBoxItems(QComboBox& box) : box_(box) {}
    void Clear() override;
    void AddItem(const std::string& text, int32_t itemData) override;
    int Count() const override;
    std::string ItemText(int index) const override;

  private:
    QComboBox& box_;
};

class ListWidgetItems : public ItemList {
  public:
    explicit ListWidgetItems(QListWidget& list) : list_(list) {}
    void Clear() override;
    void AddItem(const std::string& text, int32_t itemData) override;
    int Count() const override;
    std::string ItemText(int index) const override;

  private:
    QListWidget& list_;
};

}  // namespace summary
