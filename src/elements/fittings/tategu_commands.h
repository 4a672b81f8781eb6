#pragma once
// The two commands of the fitting palette's family: fitting input and fitting select.
#include "editor/editor.h"

namespace fittings {

// By the palette's mode: kInputMode enters fitting input with the width by two points, kSelectMode runs
// CmdTateguSelect, anything else does nothing. The caller releases the other ribbons first.
void CmdInputTategu(editor::Editor& e);

// Fitting select, the palette docked and its panels locked: settings change only with a pick.
void CmdTateguSelect(editor::Editor& e);

}  // namespace fittings
