/*
 * Picks the room values out of the environment settings; LinkOutputPath is not among them and
 * stays for the caller to fill.
 */
#include "elements/rooms/room_settings.h"

namespace rooms {

RoomEnvSettings RoomEnvOf(const model::EnvSettings& env) {
    RoomEnvSettings room;
    room.EnvJouUnit = env.EnvJouUnit;
    room.EnvHeyaZokuseiFile = env.EnvHeyaZokuseiFile;
    room.EnvRoomFont = env.EnvRoomFont.font;
    room.EnvRoomFontColor = env.EnvRoomFontColor;
    room.EnvRoomNameSize = env.EnvRoomNameSize;
    return room;
}

}  // namespace rooms
