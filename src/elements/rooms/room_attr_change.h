#pragma once
// A live change of one placed room's attributes, as the room attribute change dialog makes it: the
// rooms count as changed, the room takes the values, its label is rebuilt when the name display
// changed, and the plan is redrawn.
#include <cstdint>

#include "model/indices.h"

namespace editor {
struct Editor;
}  // namespace editor

namespace rooms {

// What the dialog applies to a room in one go.
struct RoomAttrValues {
    int16_t style = 0;
    int32_t color = 0;
    int16_t sizeDisp = 0;
    int16_t roomFlag = 0;
};

// The element must be a room; the flag word also goes into its SubType.
void ChangeRoomAttr(editor::Editor& e, model::ElementIndex room, const RoomAttrValues& values);

}  // namespace rooms
