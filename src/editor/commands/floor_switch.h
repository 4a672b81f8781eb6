#pragma once
// The current floor.
#include <cstdint>

#include "editor/editor.h"

namespace editor {

// Makes floor k (1 to 3) current: the input in progress is aborted but the command stays, the roof or
// wall palette of the command re-reads its floor values, the undo history restarts and the floor is
// drawn. The floor-copy menu items follow the current floor in every case.
void CmdChangeKai(Editor& e, model::FloorIndex k);
inline model::FloorIndex GetCurKai(const Editor& e) {
    return e.CurKai;
}

}  // namespace editor
