#pragma once
// The floor textures of rooms live in the plan's texture table (model::TextureTable): a file name per
// entry, its picture loaded when first used. Loading belongs to the 3-D subsystems (resampling,
// attribute files, fallback pictures); the plan view, and the canvas presses that give a new room its
// floor texture, reach the table only through this interface, which the program wires to one
// implementation for the open plan. FolderTextureStore (planview/folder_texture_store.h) is the plain
// one: the picture read as it is, by its name, under the program and texture folders.
#include <cstdint>
#include <string_view>

#include "model/textures/texture_list.h"

namespace planview {

class TextureStore {
  public:
    virtual ~TextureStore() = default;

    // The index in the table of the texture of that name, its picture loaded; a second request for the
    // same name gives the same entry without loading again. 0 for an empty name.
    virtual int16_t LoadTexture(std::string_view name) = 0;

    // The entry with its picture loaded first when it was not; none when index names no entry. A
    // picture that could not be read leaves an entry without pixels, which draws nothing.
    virtual const model::TextureEntry* GetTextureEntry(int16_t index) = 0;
};

}  // namespace planview
