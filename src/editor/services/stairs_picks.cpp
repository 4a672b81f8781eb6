/*
 * Answers a stairs pick with no element, through one shared default object.
 */
#include "editor/services/stairs_picks.h"

namespace editor {

model::ElementIndex StairsPicks::PickKaidan(const Editor&, model::Point, model::LayerIndex) {
    return model::kNoElement;
}

StairsPicks& NoStairsPicks() {
    static StairsPicks none;
    return none;
}

}  // namespace editor
