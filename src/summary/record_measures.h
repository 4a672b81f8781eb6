#pragma once
// The stored measures that the area calculation and the formula quantities read from kind records,
// where the plan model still names the fields by their place in the file.
#include <cstdint>
#include <cstring>

#include "model/records/kind_record_types.h"

namespace summary {

// The grid module in mm stored with the room's area.
inline int32_t RoomModule(const model::RoomRecord& r) {
    return r.Long2;
}
// The perimeter in mm.
inline double RoomSyuiL(const model::RoomRecord& r) {
    return r.Perimeter;
}
// The fitting's height in mm.
inline int16_t TateguHeight(const model::TateguRecord& t) {
    return t.Int2;
}

// The two wall-face areas in mm², the two Singles after Long1. No operation sets them; they are kept
// as read from plan files.
inline float KabeMenseki(const model::KabeRecord& k, int which) {
    float v;
    std::memcpy(&v, k.Bytes12.data() + 4 * which, sizeof v);
    return v;
}
inline float KabeMenseki1(const model::KabeRecord& k) {
    return KabeMenseki(k, 0);
}
inline float KabeMenseki2(const model::KabeRecord& k) {
    return KabeMenseki(k, 1);
}

}  // namespace summary
