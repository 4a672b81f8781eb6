#pragma once
// The storeys as a range, and a value per storey reached by its floor. A floor outside 1 to 3 reaching
// a storey's slot is a program fault; code that takes a floor from a file checks IsStorey first.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/indices.h"
#include "platform/check.h"

namespace model {

inline constexpr std::array<FloorIndex, 3> kStoreys{kFloor1, kFloor2, kFloor3};

constexpr bool IsStorey(FloorIndex floor) noexcept {
    return floor >= kFloor1 && floor <= kFloor3;
}

// The floor under and over this one, by number; neither is checked.
constexpr FloorIndex FloorBelow(FloorIndex floor) noexcept {
    return FloorIndex{static_cast<int16_t>(floor.value() - 1)};
}
constexpr FloorIndex FloorAbove(FloorIndex floor) noexcept {
    return FloorIndex{static_cast<int16_t>(floor.value() + 1)};
}

template <typename T>
struct FloorTable {
    std::array<T, kStoreys.size()> Slots{};

    constexpr T& At(FloorIndex floor) {
        KEST_CHECK(IsStorey(floor));
        return Slots[floor.slot() - 1];
    }
    constexpr const T& At(FloorIndex floor) const {
        KEST_CHECK(IsStorey(floor));
        return Slots[floor.slot() - 1];
    }
};

}  // namespace model
