#pragma once
// The commands that delegate their input to an InputOperation, and the completion call of the stairs
// pattern palette.
#include <cstdint>

#include "editor/editor.h"

namespace editor {

void CmdInputKaidanPattern(Editor& e);  // stairs along a walking line
void CmdInputSunpou(Editor& e);         // dimensions
void CmdInputLine(Editor& e);
void CmdInputLineC(Editor& e);  // the polyline of the line palette
void CmdInputRect(Editor& e);
void CmdKabeatu(Editor& e);  // wall-thickness marks

// The stairs pattern palette's build button: the option chosen, the width and "壁に沿って配置する".
// In StateOperation the walking line is the stairs object's, so this only ends the rubber band.
void PatternEnd(Editor& e, bool leftSide, int16_t width, bool alongWall);

}  // namespace editor
