#pragma once
// The current fitting's settings as the fitting palette pushes them, and the fitting input mode. A
// fitting waiting for its opening side, or one under modification, shows each change at once.
#include <cstdint>
#include <string_view>

#include "editor/editor.h"

namespace fittings {

void SetCurTateguMaisu(editor::Editor& e, int16_t n);
// While a fitting waits for its side its length follows the width, about its midpoint.
void SetCurTateguWidth(editor::Editor& e, int16_t n);
// Also drops a waiting first part of a corner bay window.
void SetCurTateguType(editor::Editor& e, int16_t n);
// "kinzoku" makes the fitting metal, anything else wooden.
void SetCurTateguTukuri(editor::Editor& e, std::string_view material);
// The option bits of mask take those of bits; also drops a waiting corner part.
void SetCurTateguFlag(editor::Editor& e, int16_t mask, int16_t bits);

// 0 a click on an edge, 1 the width by two points. Ignored outside fitting input and while a fitting
// waits for its side.
void SetTateguInputMode(editor::Editor& e, int16_t mode);
int16_t GetTateguInputMode(const editor::Editor& e);

}  // namespace fittings
