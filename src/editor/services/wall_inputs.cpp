/*
 * Provides the shared default wall answers and reads the editor's walls slot, which must not be
 * null.
 */
#include "editor/services/wall_inputs.h"

#include "editor/editor.h"

namespace editor {

WallInputs& NoWallInputs() {
    static WallInputs none;
    return none;
}

WallInputs& WallInputsOf(const Editor& e) {
    return *e.services.walls;
}

}  // namespace editor
