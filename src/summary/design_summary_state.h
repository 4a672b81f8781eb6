#pragma once
// What the design summary keeps while it is open: the snapshot taken when it opens, which Cancel puts
// back, and its exterior sheet lists and fitting key list with their guard tags.
#include <array>
#include <cstdint>
#include <string>

#include "model/property_record.h"
#include "model/records/plan_wide_records.h"
#include "summary/item_list.h"

namespace summary {

struct SummarySnapshot {
    int16_t BukkenSheetDirty = 0;
    model::KouhouRecord Kouhou;
    model::BukkenRecord BukkenData;
    // The construction set whose rows 物件シート holds.
    std::string SetName;
};

// A list of the dialog as the procedures see it. While the tag is empty a selection change does
// nothing; otherwise it holds the item value selected when the settings were shown.
struct TaggedList {
    ItemListEntries entries;
    int selected = -1;
    std::string tag;

    // The item value of the selected entry, or `none` when nothing is selected.
    int32_t SelectedValue(int32_t none) const {
        if (selected < 0 || selected >= entries.Count()) return none;
        return entries.items[static_cast<std::size_t>(selected)].second;
    }
};

// The exterior attributes with a sheet list of their own: 3 roof to 10 accessories.
inline constexpr int16_t kFirstListedAttribute = 3;
inline constexpr int kExteriorListCount = 8;

struct ExteriorSheetLists {
    // Element i is the list of attribute i + 3 and of KouhouSheetIds(i).
    std::array<TaggedList, kExteriorListCount> lists;
    TaggedList keys;
};

}  // namespace summary
