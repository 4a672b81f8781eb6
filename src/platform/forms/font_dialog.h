#pragma once
// The system's font dialog with a colour choice beside it, shared by every dialog that sets a text's
// font.
#include <optional>

#include "platform/font_choice.h"

class QWidget;

namespace platform {

// Modal; empty when cancelled. The colour list holds the sixteen system colours, and the current
// colour as "カスタム" when it is none of them.
std::optional<FontChoice> ChooseFontAndColour(QWidget* parent, const FontChoice& current);

}  // namespace platform
