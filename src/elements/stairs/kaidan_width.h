#pragma once
// The stairs width typed in the palette, read once for the band and the record alike.
#include <cstdint>
#include <string_view>

namespace stairs {

struct KaidanWidth {
    int16_t width = 0;
    bool refused = false;  // the text held a number above 32767: beep
};

// Whole millimetres: a number below 100, an empty text or one that is no whole number gives the grid
// module; a number above 32767 is refused and gives the grid module too.
KaidanWidth ReadKaidanWidth(std::string_view text, int32_t gridModule);

}  // namespace stairs
