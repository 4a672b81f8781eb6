#pragma once
// The percentages the wait and progress windows show.
#include <cstdint>
#include <optional>

namespace shell {

// The wait window: value / maximum × 100 with the fraction cut off, within 0..100. A maximum of 0 or
// less shows 0 rather than dividing by it.
int WaitPercent(int32_t value, int32_t maximum);

// The progress dialog: value / maximum × 100 to the nearest, halves to even; none when it cannot be
// shown (a maximum of 0, or a value beyond the bar's 0..100), and the bar then keeps what it shows.
std::optional<int> ProgressPercent(int32_t value, int32_t maximum);

}  // namespace shell
