#pragma once
// The stairs' commands: the input of stairs along a walking line, and the completion call of the
// stairs pattern palette.
#include <cstdint>

#include "editor/editor.h"

namespace stairs {

// Enters StateOperation with a stairs object; the pattern palette docked and shown, snap step two.
void CmdInputKaidanPattern(editor::Editor& e);

// The stairs pattern palette's build button: the option chosen, the width and "壁に沿って配置する".
// In StateOperation the walking line is the stairs object's, so this only ends the rubber band.
void PatternEnd(editor::Editor& e, bool leftSide, int16_t width, bool alongWall);

}  // namespace stairs
