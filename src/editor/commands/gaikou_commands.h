#pragma once
// The commands of the exterior layer that need no catalogue: entering the exterior states, the height
// change of one selected part or area through the exterior palette, and the clearing of the element
// under edit.
#include "editor/editor.h"

namespace editor {

// Enters the exterior part input with no part chosen; the exterior palette docked and shown.
void CmdGaikouInput(Editor& e);
void CmdGaikouSelect(Editor& e);
void CmdGaikouBoxInput(Editor& e);
void CmdGaikouPolyInput(Editor& e);

// Loads the exterior palette with the heights of the selected exterior element and keeps the element
// as the one whose change is pending; a compass mark or symbol loads nothing.
void CmdChangeGaikou(Editor& e);
// The palette's heights given to the pending element (parts and areas; other kinds keep theirs). The
// exterior stamp is bumped whenever an element was pending.
void ChangeGaikouInfo(Editor& e);

// Forgets the element under edit and redraws.
void SelectClear(Editor& e);

}  // namespace editor
