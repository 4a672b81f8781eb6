#pragma once
// The fields of a room record that the room drawing reads under their own names; the record still
// keeps several of them by position.
#include <cstdint>

#include "model/records/kind_record_types.h"
#include "platform/canvas_types.h"

namespace planview {

// Bits 0-2 the hatch code (0-5 line hatches, 6 none), bits 3-4 the colour scheme.
inline int16_t RoomStyle(const model::RoomRecord& r) {
    return r.Int1;
}
// 3: the room shows no label.
inline int16_t RoomSizeDisplay(const model::RoomRecord& r) {
    return r.Int2;
}
inline platform::Color RoomDrawColor(const model::RoomRecord& r) {
    return r.Long1;
}

inline constexpr int16_t kRoomSizeDisplayNone = 3;
inline constexpr int16_t kNoTexture = -1;

}  // namespace planview
