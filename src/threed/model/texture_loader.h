#pragma once
// What loads a texture by name into the plan's texture table, as the builders and the marks ask for it.
#include <cstdint>
#include <string>
#include <string_view>

namespace threed {

// Folder "" stands for the texture root and is set to it.
class TextureLoader {
  public:
    virtual ~TextureLoader() = default;
    virtual int16_t LoadTexture(std::string_view name, std::string& folder) = 0;
};

}  // namespace threed
