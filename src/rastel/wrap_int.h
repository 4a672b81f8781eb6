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

// Division by a divisor that holds over a span, as a multiplication: for 32-bit magnitudes the
// quotient floor(n / d) is exactly the high half of n x (floor((2^64 - 1) / d) + 1). Rounds toward zero
// and wraps like Div; the divisor must not be zero.
class SpanDivisor {
  public:
    explicit SpanDivisor(int32_t d)
        : magnitude_(d < 0 ? 0u - static_cast<uint32_t>(d) : static_cast<uint32_t>(d)),
          negative_(d < 0),
          factor_(magnitude_ > 1 ? ~uint64_t{0} / magnitude_ + 1 : 0) {}

    int32_t Divide(int32_t n) const {
        const uint32_t un = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
        const uint32_t q = magnitude_ == 1
                               ? un
                               : static_cast<uint32_t>((static_cast<unsigned __int128>(factor_) * un) >> 64);
        return static_cast<int32_t>((n < 0) != negative_ ? 0u - q : q);
    }

  private:
    uint32_t magnitude_;
    bool negative_;
    uint64_t factor_;
};

}  // namespace rastel
