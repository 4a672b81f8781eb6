#pragma once
// What the number boxes of the plan window's small dialogs do with a typed character: take it, drop
// it, or drop it with a beep. Control characters arrive as their codes (Backspace 8, Enter 13).
#include <cstdint>

#include "platform/key_action.h"

namespace shell {

using platform::KeyAction;

// The angle box of "回転角度設定": a minus sign, digits, and control characters other than Enter.
KeyAction AngleBoxKey(char32_t c);
// The number box of the number dialog: control characters and the blank except Enter, and digits;
// anything else beeps.
KeyAction NumberBoxKey(char32_t c);
// The distance box of "ポイント移動": digits only; Backspace and Enter are dropped too.
KeyAction DistanceBoxKey(char32_t c);

}  // namespace shell
