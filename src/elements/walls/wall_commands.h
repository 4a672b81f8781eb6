#pragma once
// The commands of walls, columns, wall finishes and wall-thickness marks: each enters its state, docks
// the wall palette where it has one, and redraws.
#include "editor/editor.h"

namespace walls {

void CmdInputKabe(editor::Editor& e);
void CmdInputHasira(editor::Editor& e);
// The wall-finish pick works on the floor outlines, brought up to date first.
void CmdChangeKabeAttr(editor::Editor& e);
// The wall-thickness marks: an input object started without a mode, over the background as it was.
void CmdKabeatu(editor::Editor& e);

}  // namespace walls
