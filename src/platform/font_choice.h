#pragma once
// A font with its colour, as the font dialog hands it back, and the dialog as a function the logic
// can be given (a test answers it with a value).
#include <functional>
#include <optional>

#include "platform/canvas_types.h"

namespace platform {

struct FontChoice {
    CanvasFont font;
    Color colour = 0;
};

// Asks for a font and colour starting from the given ones; empty when cancelled.
using FontChooser = std::function<std::optional<FontChoice>(const FontChoice& current)>;

}  // namespace platform
