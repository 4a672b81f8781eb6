#pragma once
// The environment values the room windows and the room refresh read: the unit word of mat counts,
// the name of the current room-attribute set and the default look of room labels. The start-up fills
// them from kestrum.ini; the set dialog's save renames the set in memory only.
#include <string>

#include "model/env_settings.h"
#include "platform/canvas_types.h"

namespace rooms {

struct RoomEnvSettings {
    std::string EnvJouUnit = "帖";
    std::string EnvHeyaZokuseiFile = "日本語.hzf";
    platform::CanvasFont EnvRoomFont{.name = "ＭＳ Ｐゴシック", .size = 10.0f};
    platform::Color EnvRoomFontColor = 0;
    // Label sizes follow the mat count instead of EnvRoomFont.
    bool EnvRoomNameSize = false;
    // Set in link mode; mat counts then keep one decimal.
    std::string LinkOutputPath;
};

// The room part of the environment settings read from kestrum.ini.
RoomEnvSettings RoomEnvOf(const model::EnvSettings& env);

}  // namespace rooms
