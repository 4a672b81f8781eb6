#pragma once
// A run of consecutive entries of a layer's list.
#include <cstdint>

namespace sheet {

struct SheetRange {
    int16_t first = 0;
    int16_t count = 0;  // a group's range counts its header

    bool operator==(const SheetRange&) const = default;
};

}  // namespace sheet
