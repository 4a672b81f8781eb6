/*
 * Returns the lent WallInputs or, when none is lent, one default object shared by all callers.
 */
#include "editor/input/wall_inputs.h"

#include "editor/editor.h"
#include "editor/plugins.h"

namespace editor {

WallInputs& WallInputsOf(const Editor& e) {
    static WallInputs defaults;
    WallInputs* lent = e.plugins->Lent<WallInputs>();
    return lent != nullptr ? *lent : defaults;
}

}  // namespace editor
