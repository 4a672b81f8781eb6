/*
 * Parses the whole text as one integer and falls back to the grid module when it cannot be used.
 */
#include "elements/stairs/kaidan_width.h"

#include <charconv>

namespace stairs {
namespace {

constexpr int32_t kStairsNarrowest = 100;
constexpr int32_t kStairsWidest = 32767;

// A module that is not positive or does not fit 16 bits is replaced by 910.
int16_t ModuleWidth(int32_t gridModule) {
    return static_cast<int16_t>(gridModule > 0 && gridModule <= kStairsWidest ? gridModule : 910);
}

}  // namespace

KaidanWidth ReadKaidanWidth(std::string_view text, int32_t gridModule) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters, so "900mm" gives the module without a beep.
    if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size())
        return {ModuleWidth(gridModule), false};
    if (error == std::errc::result_out_of_range || value > kStairsWidest)
        return {ModuleWidth(gridModule), true};
    if (value < kStairsNarrowest) return {ModuleWidth(gridModule), false};
    return {static_cast<int16_t>(value), false};
}

}  // namespace stairs
