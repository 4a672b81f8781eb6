#pragma once
// The thickness of the walls that cross each fitting at its two end points, by fitting record. The
// fittings take their insets from it; the wall-thickness pass fills it before the fittings draw.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/indices.h"

namespace planview {

// A fitting that no wall mark crosses keeps the standard thickness at both ends.
inline constexpr int16_t kDefaultKabeatu = 120;

struct KabeatuPair {
    int16_t first = kDefaultKabeatu;   // the wall at the first end point, mm
    int16_t second = kDefaultKabeatu;  // the wall at the second end point, mm
};

struct KabeatuPairs {
    std::vector<KabeatuPair> pairs;
};

// Every record of a fitting table of this capacity back to the standard pair, so that any record
// index handed out so far has its entry.
inline void ResetKabeatuPairs(KabeatuPairs& table, int16_t capacity) {
    table.pairs.assign(capacity < 0 ? 0 : static_cast<std::size_t>(capacity) + 1, KabeatuPair{});
}

// The pair of a fitting record; none for no table, no record or an index beyond the table.
inline const KabeatuPair* FindKabeatuPair(const KabeatuPairs* table, model::RecordIndex index) {
    if (table == nullptr || index.value() < 0) return nullptr;
    const auto i = static_cast<std::size_t>(index.value());
    return i < table->pairs.size() ? &table->pairs[i] : nullptr;
}

}  // namespace planview
