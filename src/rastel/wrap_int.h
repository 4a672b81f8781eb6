// The kernels' integer rules: 32-bit sums and products wrap, shifts of signed values are arithmetic,
// and division rounds toward zero. Done in unsigned arithmetic so that no step is undefined.
#pragma once

#include <cstdint>

#define RASTEL_EXPORT extern "C" __attribute__((visibility("default")))

namespace rastel {

inline int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// A shift count is taken modulo 32, as the processor does.
inline int32_t Shl(int32_t a, int n) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) << (n & 31));
}
inline int32_t Sar(int32_t a, int n) {
    return a >> (n & 31);
}
// The caller has ruled out a zero divisor; the one quotient that does not fit wraps.
inline int32_t Div(int32_t a, int32_t b) {
    return (b == -1) ? Sub(0, a) : a / b;
}

}  // namespace rastel
