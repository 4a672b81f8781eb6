#pragma once
// The environment values the room windows read: the unit word of mat counts and the name of the
// current room-attribute set. The start-up fills them from kestrum.ini; the set dialog's save renames
// the set in memory only.
#include <string>

namespace rooms {

struct RoomEnvSettings {
    std::string EnvJouUnit = "帖";
    std::string EnvHeyaZokuseiFile = "日本語.hzf";
};

}  // namespace rooms
