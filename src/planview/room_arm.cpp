#include "planview/room_arm.h"

namespace planview {

// Rooms are painted by the room drawing, which is not part of this library yet.
void DrawRoomElement(const ElementDraw& d) {
    (void)d;
}

}  // namespace planview
