#pragma once
// Safe reach from an entry to its record and over a layer's list, for the walks that must pass over
// damaged entries (an index outside its table, a count past the array) instead of failing.
#include <algorithm>
#include <cstdint>
#include <span>

#include "model/sheet_store.h"

namespace sheet {

// The record of a handed-out slot, or nullptr.
template <typename Record>
const Record* SheetRecordAt(const model::SheetTable<Record>& table, int32_t index) {
    if (index < 0 || index >= table.Count || static_cast<size_t>(index) >= table.Records.size())
        return nullptr;
    return &table.Records[static_cast<size_t>(index)];
}

template <typename Record>
Record* SheetRecordAt(model::SheetTable<Record>& table, int32_t index) {
    if (index < 0 || index >= table.Count || static_cast<size_t>(index) >= table.Records.size())
        return nullptr;
    return &table.Records[static_cast<size_t>(index)];
}

// Entries 0..Count-1 of a layer.
inline std::span<const model::SheetOp> SheetLayerEntries(const model::SheetLayer& layer) {
    size_t n = std::min(static_cast<size_t>(std::max<int16_t>(layer.Count, 0)), layer.Ops.size());
    return {layer.Ops.data(), n};
}

inline std::span<model::SheetOp> SheetLayerEntries(model::SheetLayer& layer) {
    size_t n = std::min(static_cast<size_t>(std::max<int16_t>(layer.Count, 0)), layer.Ops.size());
    return {layer.Ops.data(), n};
}

inline bool IsSelectedEntry(const model::SheetOp& e) {
    return (e.OpFlags & model::kSheetOpSelected) != 0;
}

// The members a header claims, never past the end of a list of n entries.
inline int32_t ClampedMemberCount(const model::SheetOp& header, int32_t headerIndex, int32_t n) {
    return std::clamp<int32_t>(header.EntityIndex, 0, std::max(n - 1 - headerIndex, 0));
}

}  // namespace sheet
