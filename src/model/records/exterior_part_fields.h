#pragma once
// The fields of a placed part's record that are read under their own names; the record keeps them by
// position.
#include <array>

#include "model/point.h"
#include "model/records/kind_record_types.h"

namespace model {

// The part model's plan footprint in millimetres: the minimum corner (left, top) and the maximum
// corner (right, bottom). Its vertical extent follows in the two longs.
inline const std::array<Point, 2>& ModelBounds(const GaikouPartRecord& r) {
    return r.MorePoints;
}
inline std::array<Point, 2>& ModelBounds(GaikouPartRecord& r) {
    return r.MorePoints;
}

}  // namespace model
