#pragma once
// A yes/no field of a sheet record holds -1 for yes and 0 for no.
#include <cstdint>

namespace sheet {

inline constexpr int16_t kSheetTrue = -1;

constexpr int16_t BooleanField(bool v) {
    return v ? kSheetTrue : int16_t{0};
}

}  // namespace sheet
