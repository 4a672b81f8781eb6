#pragma once
// What a search reads of an element, bounded by what the element holds: a file may give a vertex count
// beyond its points or a record index naming no record.
#include <algorithm>
#include <cstddef>
#include <span>

#include "model/element_store.h"
#include "model/records/record_pool.h"

namespace editor {

// The first Count points, never more than the element holds.
inline std::span<const model::Point> ElementVertices(const model::PlanElement& e) {
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(e.Count, 0)), e.Points.size());
    return {e.Points.data(), n};
}

// Null when the element's record index names no record of the pool.

template <typename Record>
const Record* KindRecordOf(const model::RecordPool<Record>& pool, const model::PlanElement& e) {
    return pool.Holds(e.KindIndex) ? &pool[e.KindIndex] : nullptr;
}

}  // namespace editor
