/*
 * Converts and computes integers so that a result out of range comes back empty instead of
 * wrapped. Fractions are rounded and then checked by FitRounded; the integer operations work in 64
 * bits and are narrowed by Fit.
 */
#include "platform/numbers.h"

#include <limits>
#include <string_view>

#include "platform/number_text.h"

namespace platform {
namespace {

template <typename T>
std::optional<T> FitRounded(double v) {
    // NaN would pass both range comparisons, which are false for it, and reach a cast with
    // undefined behaviour.
    if (!std::isfinite(v)) return std::nullopt;
    // Rounded before the check: for 16 bits 32767.4 fits as 32767, but 32767.5 becomes 32768 and
    // is refused.
    double r = RoundHalfEven(v);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

template <typename T>
std::optional<T> Fit(int64_t v) {
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

}  // namespace

std::optional<int16_t> ToInt16(double v) {
    return FitRounded<int16_t>(v);
}
std::optional<int32_t> ToInt32(double v) {
    return FitRounded<int32_t>(v);
}

std::optional<int16_t> CheckedAdd16(int16_t a, int16_t b) {
    return Fit<int16_t>(int64_t{a} + b);
}
std::optional<int32_t> CheckedSub32(int32_t a, int32_t b) {
    return Fit<int32_t>(int64_t{a} - b);
}
std::optional<int32_t> CheckedMul32(int32_t a, int32_t b) {
    // The largest product, 2^62 from two minimum values, still fits in 64 bits.
    return Fit<int32_t>(int64_t{a} * b);
}

double ParseNumberOr(const char* text, double fallback) {
    if (!text) return fallback;
    const std::string_view all(text);
    size_t used = 0;
    const std::optional<double> v = LeadingNumber(all, used);
    if (!v || !std::isfinite(*v)) return fallback;
    // Only blanks and tabs may follow: "12 " gives 12, "12 mm" the fallback.
    const size_t rest = all.find_first_not_of(" \t", used);
    return rest == std::string_view::npos ? *v : fallback;
}

}  // namespace platform
