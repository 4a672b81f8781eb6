#pragma once
// The openings (fittings of type 11) picked on the current floor, for their joining.
#include "editor/editor.h"

namespace editor {

// True with two or more picked openings; unless checkOnly, each of them gets mark bit 0x80. The marks
// of the floor's fittings are cleared first; no element changes otherwise.
bool KaikouConnect(Editor& e, bool checkOnly);
bool CheckKaikouSelect(Editor& e);
void CmdKaikouConnect(Editor& e);

}  // namespace editor
