/*
 * Turns a value and its maximum into a whole percentage, either cut off and clamped or rounded and
 * refused when out of range.
 */
#include "shell/progress_percent.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace shell {

int WaitPercent(int32_t value, int32_t maximum) {
    if (maximum <= 0) return 0;
    // The cast avoids integer division: 2 of 3 gives 66 here, and 67 in ProgressPercent.
    const double percent = std::trunc(static_cast<double>(value) / maximum * 100.0);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

std::optional<int> ProgressPercent(int32_t value, int32_t maximum) {
    if (maximum == 0) return std::nullopt;
    const auto percent = platform::ToInt32(static_cast<double>(value) / maximum * 100.0);
    if (!percent || *percent < 0 || *percent > 100) return std::nullopt;
    return *percent;
}

}  // namespace shell
