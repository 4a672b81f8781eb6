#pragma once
// Reduced copies of a loaded texture (half, quarter, ... size) for rendering at a distance, chained
// with their base texture in a ring.
#include <cstdint>
#include <functional>

#include "model/textures/texture_list.h"

namespace model {

// Adds the reduced copies of the texture at index, each made of 2 x 2 blocks of the level above (a
// last odd row or column is left out). letEventsRun, when given, runs every 16 entries; True when
// done, False when the table was emptied meanwhile or index names no texture.
bool MakeTextureMipmaps(TextureTable& table, int16_t index, const std::function<void()>& letEventsRun = {});

// Forgets every reduced copy: each named texture is a ring of one again.
void ResetTextureMipmaps(TextureTable& table);

}  // namespace model
