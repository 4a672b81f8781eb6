#include "summary/area_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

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

std::string CutAreaText(double x) {
    return AreaText(CutHundredths(x));
}

std::string AreaText(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", x);
    std::string text = buffer;
    // A value cut or rounded to zero from below is written without its sign.
    if (text == "-0.00") text = "0.00";
    return text;
}

float ValIfNumeric(std::string_view text) {
    const std::optional<double> v = ParseStandardNumber(text);
    return v ? static_cast<float>(*v) : 0.0f;
}

}  // namespace summary
