#pragma once
// Number conversions and checked arithmetic with the rules of the plan model.
#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

// Nearest integer, halves to the even neighbour (the default conversion of fractions).
inline double RoundHalfEven(double v) {
    return std::nearbyint(v);
}
// The same to 32 bits, for values the caller knows to fit.
inline int32_t Round32(double v) {
    return static_cast<int32_t>(RoundHalfEven(v));
}

// Fraction to a 16-/32-bit integer; empty when the rounded value does not fit.
std::optional<int16_t> ToInt16(double v);
std::optional<int32_t> ToInt32(double v);

// Checked arithmetic for the operations where an overflow is an error.
std::optional<int16_t> CheckedAdd16(int16_t a, int16_t b);
std::optional<int32_t> CheckedSub32(int32_t a, int32_t b);
std::optional<int32_t> CheckedMul32(int32_t a, int32_t b);

// A number from a settings text, or the fallback when the text holds none.
double ParseNumberOr(const char* text, double fallback);

}  // namespace platform
