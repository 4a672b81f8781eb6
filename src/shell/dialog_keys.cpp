/*
 * Judges one typed character by its code alone, without looking at the text already in the box;
 * full-width digits pass wherever ASCII digits do.
 */
#include "shell/dialog_keys.h"

namespace shell {
namespace {

constexpr char32_t kEnter = 13;

// Numeric by itself: the ASCII digits and their full-width forms.
bool IsDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19);
}

}  // namespace

KeyAction AngleBoxKey(char32_t c) {
    if (c == '-' || IsDigit(c)) return KeyAction::Accept;
    if (c < 32 && c != kEnter) return KeyAction::Accept;
    return KeyAction::Discard;
}

KeyAction NumberBoxKey(char32_t c) {
    // Must come before the next test, which would accept Enter (13) as a code up to 32.
    if (c == kEnter) return KeyAction::Discard;
    if (c <= 32 || IsDigit(c)) return KeyAction::Accept;
    return KeyAction::DiscardWithBeep;
}

KeyAction DistanceBoxKey(char32_t c) {
    return IsDigit(c) ? KeyAction::Accept : KeyAction::Discard;
}

}  // namespace shell
