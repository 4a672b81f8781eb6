#pragma once
// The kind-record fields that the element makers write, under the names the inputs know them by; the
// records still keep several of them by their place in the file.
#include <cstdint>
#include <string>

#include "model/records/kind_record_types.h"

namespace editor {

// Rooms.
inline std::string& RoomLabel(model::RoomRecord& r) {
    return r.Name;
}
inline std::string& RoomName(model::RoomRecord& r) {
    return r.Text2;
}
inline int16_t& RoomStyle(model::RoomRecord& r) {
    return r.Int1;
}
inline int16_t& RoomSizeDisplay(model::RoomRecord& r) {
    return r.Int2;
}
inline int32_t& RoomDrawColor(model::RoomRecord& r) {
    return r.Long1;
}
inline int16_t& RoomListID(model::RoomRecord& r) {
    return r.Int3;
}
inline int16_t& RoomKabeHeight(model::RoomRecord& r) {
    return r.Int5;
}

// Fittings.
inline std::string& TateguTexture(model::TateguRecord& r) {
    return r.Text1;
}
inline int16_t& TateguHeight(model::TateguRecord& r) {
    return r.Height;
}

// Exterior areas.
inline int32_t& GaikouAreaHeight(model::GaikouAreaRecord& r) {
    return r.Long1;
}
inline int32_t& GaikouAreaGLHeight(model::GaikouAreaRecord& r) {
    return r.Long2;
}

}  // namespace editor
