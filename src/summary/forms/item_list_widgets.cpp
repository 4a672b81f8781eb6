/*
 * Adapters that let code written against ItemList fill a Qt combo box or list widget; texts cross
 * as UTF-8.
 */
#include "summary/forms/item_list_widgets.h"

namespace summary {

void ComboBoxItems::Clear() {
    box_.clear();
}

void ComboBoxItems::AddItem(const std::string& text, int32_t itemData) {
    box_.addItem(QString::fromStdString(text), QVariant(itemData));
}

int ComboBoxItems::Count() const {
    return box_.count();
}

std::string ComboBoxItems::ItemText(int index) const {
    return box_.itemText(index).toStdString();
}

void ListWidgetItems::Clear() {
    list_.clear();
}

void ListWidgetItems::AddItem(const std::string& text, int32_t itemData) {
    // Constructing the item with the list as parent appends it and hands over ownership.
    auto* item = new QListWidgetItem(QString::fromStdString(text), &list_);
    item->setData(Qt::UserRole, QVariant(itemData));
}

int ListWidgetItems::Count() const {
    return list_.count();
}

std::string ListWidgetItems::ItemText(int index) const {
    // item() gives null for an index out of range, which then reads as an empty text.
    const QListWidgetItem* item = list_.item(index);
    return item ? item->text().toStdString() : std::string();
}

}  // namespace summary
