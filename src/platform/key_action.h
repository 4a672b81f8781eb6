#pragma once
// What a number box does with a typed character: take it, drop it, or drop it with a beep. The small
// dialogs' key rules answer it; platform/forms/key_filter applies a rule to a box.
namespace platform {

enum class KeyAction { Accept, Discard, DiscardWithBeep };

}  // namespace platform
