#pragma once
// The developers' consistency check of a layer's list: entity indices within their tables, known op
// codes, group extents. It repairs nothing.
#include <cstdint>
#include <vector>

#include "model/sheet_store.h"

namespace sheet {

struct SheetLayerCheck {
    // The first inconsistent entry, where the walk stopped; -1 when the walk went through.
    int16_t failedEntry = -1;
    // Entries flagged as group members outside any group, met before the walk stopped (the sheet
    // editor sounds the beep for each); the walk goes on past them.
    std::vector<int16_t> strayMembers;

    bool operator==(const SheetLayerCheck&) const = default;
};

// Walks the layer's entries. An entry fails when its entity index is not a handed-out slot of its
// table, when its op code is unknown or deleted, or when it opens a group deeper than a stored sheet
// can hold. A layer not in use gives an empty result.
SheetLayerCheck CheckSheetLayer(const model::SheetStore& store, model::SheetLayerIndex layer);

}  // namespace sheet
