#pragma once
// What a search reads of an element, bounded by what the element holds: a file may give a vertex count
// beyond its points or a record index naming no record.
#include <algorithm>
#include <cstddef>
#include <span>

#include "model/element_store.h"
#include "model/records/record_pool.h"

namespace editor {

using model::ElementVertices;

// Null when the element's record index names no record of the pool.

template <typename Record>
const Record* KindRecordOf(const model::RecordPool<Record>& pool, const model::PlanElement& e) {
    return pool.Holds(e.KindIndex) ? &pool[e.KindIndex] : nullptr;
}

}  // namespace editor
