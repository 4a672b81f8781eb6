#pragma once
// The named surface kinds (roof, outer wall, ground ...) through which a texture name "@kind:fallback"
// stands for the plan's exterior texture of that kind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/textures/exterior_textures.h"

namespace model {

struct SurfaceSlotInfo {
    int16_t Mapped = 0;  // 1: the name stands for its exterior texture
    int16_t Slot = 0;    // the exterior texture's number
};

struct SurfaceSlots {
    // Parallel, both with the upper index 0 when empty, grown by 10.
    std::vector<std::string> SurfaceSlotNames = std::vector<std::string>(1);
    std::vector<SurfaceSlotInfo> SurfaceSlotInfos = std::vector<SurfaceSlotInfo>(1);
    int16_t SurfaceSlotCount = 0;
};

// Empties the registry and registers the 30 kinds in their order.
void InitSurfaceSlots(SurfaceSlots& registry);
SurfaceSlots NewSurfaceSlots();
// A name already registered is given the new values.
void RegisterSurfaceSlot(SurfaceSlots& registry, std::string_view name, int16_t mapped, int16_t slot);
// The exterior texture of the first mapped kind of that name, or fallback.
std::string GetSurfaceSlotTexture(const SurfaceSlots& registry, const ExteriorTextureSet& textures,
                                  std::string_view name, std::string_view fallback);

}  // namespace model
