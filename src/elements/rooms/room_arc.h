#pragma once
// The room with an arc side: a chord of two presses, a bulge pulled out of it, and a third press that
// makes the room and merges it with the room of the same name it grows out of.
#include <cstdint>
#include <string_view>

#include "editor/editor.h"
#include "model/point.h"

namespace rooms {

// Selects the room of the layer whose edge lies nearest to p, and the one nearest to q, each within 30
// pixels, when its name (as plain text) is the name; a room near both ends is selected once.
void SelectRoomsByWall(editor::Editor& e, model::LayerIndex layer, std::string_view name, model::Point p,
                       model::Point q);

}  // namespace rooms
