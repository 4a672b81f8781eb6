#pragma once
// The room record's fields that the room operations use, under the names the room operations know
// them by; the record still keeps several of them by their place in the file.
#include <cstdint>
#include <string>

#include "model/records/kind_record_types.h"

namespace rooms {

// Size display modes: what the label shows after the name.
enum SizeDispMode : int16_t {
    SizeDispNameOnly = 0,
    SizeDispJyousuWithUnit = 1,
    SizeDispJyousuOnly = 2,
    SizeDispHidden = 3,
};

// The label as drawn, its font part after character 1.
inline std::string& LabelText(model::RoomRecord& r) {
    return r.Name;
}
inline const std::string& LabelText(const model::RoomRecord& r) {
    return r.Name;
}
inline std::string& RoomName(model::RoomRecord& r) {
    return r.Text2;
}
inline const std::string& RoomName(const model::RoomRecord& r) {
    return r.Text2;
}
inline int16_t& SizeDisp(model::RoomRecord& r) {
    return r.Int2;
}
inline int16_t SizeDisp(const model::RoomRecord& r) {
    return r.Int2;
}
inline int16_t& HeyaID(model::RoomRecord& r) {
    return r.Int3;
}
inline int16_t HeyaID(const model::RoomRecord& r) {
    return r.Int3;
}
// The grid module in force when the area was last stored.
inline int32_t& Module(model::RoomRecord& r) {
    return r.Module;
}
inline int32_t Module(const model::RoomRecord& r) {
    return r.Module;
}

// The measured extent of the label's visible text, two 32-bit values in file order.
struct LabelExtent {
    int32_t width = 0;
    int32_t height = 0;
};

inline LabelExtent GetLabelExtent(const model::RoomRecord& r) {
    auto at = [&r](size_t o) {
        return static_cast<int32_t>(uint32_t{r.Bytes10[o]} | uint32_t{r.Bytes10[o + 1]} << 8 |
                                    uint32_t{r.Bytes10[o + 2]} << 16 | uint32_t{r.Bytes10[o + 3]} << 24);
    };
    return {at(0), at(4)};
}

inline void SetLabelExtent(model::RoomRecord& r, LabelExtent extent) {
    auto put = [&r](size_t o, int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (size_t b = 0; b < 4; ++b) r.Bytes10[o + b] = static_cast<uint8_t>(u >> (8 * b));
    };
    put(0, extent.width);
    put(4, extent.height);
}

}  // namespace rooms
