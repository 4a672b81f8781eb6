#pragma once
// A plan point: integer millimetres, y pointing down the screen.
#include <cstdint>

namespace model {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace model
