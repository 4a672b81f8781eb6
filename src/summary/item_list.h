#pragma once
// The list and combo boxes that the catalogue lookups fill, as the logic sees them: texts with an
// item value. Forms adapt their widgets to it; tests and plain callers use ItemListEntries.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace summary {

class ItemList {
  public:
    virtual ~ItemList() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& text, int32_t itemData) = 0;
    virtual int Count() const = 0;
    virtual std::string ItemText(int index) const = 0;
};

class ItemListEntries : public ItemList {
  public:
    void Clear() override { items.clear(); }
    void AddItem(const std::string& text, int32_t itemData) override { items.emplace_back(text, itemData); }
    int Count() const override { return static_cast<int>(items.size()); }
    std::string ItemText(int index) const override { return items.at(static_cast<std::size_t>(index)).first; }

    std::vector<std::pair<std::string, int32_t>> items;
};

}  // namespace summary
