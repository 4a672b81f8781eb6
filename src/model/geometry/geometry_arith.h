#pragma once
// Checked arithmetic of the geometry library: the plan model's 32-bit integer sums and products, its
// conversions of fractions to Long and its divisions fail with GeometryError instead of wrapping or
// producing infinities.
#include <cmath>
#include <cstdint>

#include "model/geometry/geometry_types.h"
#include "platform/numbers.h"

namespace model {

inline int64_t Abs64(int64_t v) {
    return v < 0 ? -v : v;
}

inline int32_t FitLong(int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) throw GeometryError(GeometryFault::Overflow, "32-bit overflow");
    return static_cast<int32_t>(v);
}

inline int32_t AddLong(int32_t a, int32_t b) {
    return FitLong(int64_t{a} + b);
}
inline int32_t SubLong(int32_t a, int32_t b) {
    return FitLong(int64_t{a} - b);
}
inline int32_t MulLong(int32_t a, int32_t b) {
    return FitLong(int64_t{a} * b);
}

// Nearest Long, halves to even.
inline int32_t RoundLong(double v) {
    double r = platform::RoundHalfEven(v);
    if (!(r >= INT32_MIN && r <= INT32_MAX)) throw GeometryError(GeometryFault::Overflow, "Long overflow");
    return static_cast<int32_t>(r);
}

// Toward zero.
inline int32_t TruncLong(double v) {
    double r = std::trunc(v);
    if (!(r >= INT32_MIN && r <= INT32_MAX)) throw GeometryError(GeometryFault::Overflow, "Long overflow");
    return static_cast<int32_t>(r);
}

inline double DivideChecked(double n, double d) {
    if (d == 0) throw GeometryError(GeometryFault::Division, "division by zero");
    return n / d;
}

inline int SignOf(int64_t v) {
    return (v > 0) - (v < 0);
}

}  // namespace model
