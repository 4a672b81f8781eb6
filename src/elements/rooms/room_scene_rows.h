#pragma once
// The rooms' rows of the 3-D build: the slabs of the outdoor floors, the porches of floor 1 and the
// balconies of floors 2 and 3.
#include <cstdint>

#include "editor/plugins.h"

namespace rooms {

inline constexpr int16_t kPorchTextureSlot = 6;     // surface "ポーチ"
inline constexpr int16_t kVerandaTextureSlot = 21;  // "ベランダ"

void AddRoomSceneBuilds(editor::Plugins& plugins);

}  // namespace rooms
