#include "summary/area_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/number_text.h"
#include "summary/formula_text.h"

namespace summary {
namespace {

// Far above the error of one multiplication by 100, far below a hundredth of the smallest area shown.
constexpr double kHundredthNoise = 1e-9;

}  // namespace

double CutHundredths(double x) {
    const double hundredths = x * 100;
    const double nearest = std::nearbyint(hundredths);
    const double cut = std::abs(hundredths - nearest) <= kHundredthNoise * std::max(1.0, std::abs(nearest))
                           ? nearest
                           : std::floor(hundredths);
    return cut / 100;
}

double CutSingleHundredths(float x) {
    const float hundredfold = x * 100.0f;
    return std::floor(static_cast<double>(hundredfold)) / 100;
}

std::string CutAreaText(double x) {
    return AreaText(CutHundredths(x));
}

std::string AreaText(double x) {
    // Written from whole hundredths: the texts are made on every calculation, and a general decimal
    // conversion costs more than the measuring of a whole house.
    const double hundredths = std::nearbyint(x * 100);
    if (!(std::abs(hundredths) < 1e15)) {
        return platform::FixedText(x, 2);
    }
    const auto h = static_cast<int64_t>(hundredths);
    const uint64_t magnitude = h < 0 ? static_cast<uint64_t>(-h) : static_cast<uint64_t>(h);
    std::string text = std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + magnitude % 100 / 10);
    text += static_cast<char>('0' + magnitude % 10);
    // A value cut or rounded to zero from below is written without its sign.
    return h < 0 ? "-" + text : text;
}

float ValIfNumeric(std::string_view text) {
    const std::optional<double> v = ParseStandardNumber(text);
    return v ? static_cast<float>(*v) : 0.0f;
}

}  // namespace summary
