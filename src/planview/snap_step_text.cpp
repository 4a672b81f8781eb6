#include "planview/snap_step_text.h"

#include <cmath>
#include <cstdint>

namespace planview {

std::string SnapStepText(double step) {
    // The format rounds a half tenth away from zero; "#" writes no leading zero.
    const int64_t tenths = std::llround(std::fabs(step) * 10.0);
    const int64_t whole = tenths / 10;
    const int64_t tenth = tenths % 10;
    std::string text = step < 0 && tenths != 0 ? "-" : "";
    if (whole != 0) text += std::to_string(whole);
    text += '.';
    if (tenth != 0) text += static_cast<char>('0' + tenth);
    return text;
}

}  // namespace planview
