/*
 * Keeps a list of surface names and uses it to turn a name into an entry of an ExteriorTextureSet.
 * A fixed table fills the list first; later registrations either overwrite the entry of the same
 * name or append one. Lookup scans the same parallel vectors from the start and falls back to the
 * caller's text when nothing usable is found.
 */
#include "model/textures/surface_slots.h"

#include <array>

namespace model {

namespace {

// A row's position becomes its slot number, so inserting or reordering rows would tie names to
// other entries of SurfaceTextures.
struct SlotRow {
    const char* name;
    int16_t mapped;
};

// By slot number.
constexpr std::array<SlotRow, kSurfaceSlotCount> kSlots{{
    {"屋根", 1},       {"鼻隠し", 1},     {"軒裏", 1},   {"外壁１", 1},   {"地面", 1},
    {"樹木", 1},       {"ポーチ", 1},     {"天窓", 1},   {"基礎", 1},     {"手摺", 1},
    {"外壁２", 1},     {"ボーダー", 0},   {"ヤギリ", 1}, {"庇屋根", 1},   {"庇鼻隠し", 1},
    {"出窓庇屋根", 1}, {"出窓鼻隠し", 1}, {"雨戸", 1},   {"雨戸側面", 1}, {"Ｓ雨戸", 1},
    {"Ｓ雨戸側面", 1}, {"ベランダ", 1},   {"背景", 1},   {"階段", 1},     {"面格子", 1},
    {"面格子側面", 1}, {"仮開口", 1},     {"建具外", 1}, {"建具内", 1},   {"建具ガラス", 1},
}};

}  // namespace

void InitSurfaceSlots(SurfaceSlots& registry) {
    registry = SurfaceSlots{};
    for (size_t i = 0; i < kSlots.size(); ++i)
        RegisterSurfaceSlot(registry, kSlots[i].name, kSlots[i].mapped, static_cast<int16_t>(i));
}

SurfaceSlots NewSurfaceSlots() {
    SurfaceSlots registry;
    InitSurfaceSlots(registry);
    return registry;
}

void RegisterSurfaceSlot(SurfaceSlots& registry, std::string_view name, int16_t mapped, int16_t slot) {
    int16_t at = 0;
    while (at < registry.SurfaceSlotCount && registry.SurfaceSlotNames[static_cast<size_t>(at)] != name) ++at;
    if (at == registry.SurfaceSlotCount) {
        // One entry beyond the count is kept in reserve, so both vectors grow from 1 to 11 at the
        // first name and to 21 at the eleventh.
        if (static_cast<size_t>(at) + 1 >= registry.SurfaceSlotInfos.size()) {
            registry.SurfaceSlotNames.resize(registry.SurfaceSlotNames.size() + 10);
            registry.SurfaceSlotInfos.resize(registry.SurfaceSlotInfos.size() + 10);
        }
        ++registry.SurfaceSlotCount;
    }
    registry.SurfaceSlotNames[static_cast<size_t>(at)] = std::string(name);
    registry.SurfaceSlotInfos[static_cast<size_t>(at)] = SurfaceSlotInfo{mapped, slot};
}

std::string GetSurfaceSlotTexture(const SurfaceSlots& registry, const ExteriorTextureSet& textures,
                                  std::string_view name, std::string_view fallback) {
    for (int16_t i = 0; i < registry.SurfaceSlotCount; ++i) {
        const SurfaceSlotInfo& info = registry.SurfaceSlotInfos[static_cast<size_t>(i)];
        // A match that is not mapped does not end the scan; with the built-in rows, ボーダー therefore
        // ends at the fallback.
        if (registry.SurfaceSlotNames[static_cast<size_t>(i)] != name || info.Mapped != 1) continue;
        // Slot is stored as registered, without a check, and the texture vector may be shorter
        // than expected, so both limits are tested before indexing.
        if (info.Slot < 0 || info.Slot >= kSurfaceSlotCount ||
            static_cast<size_t>(info.Slot) >= textures.SurfaceTextures.size())
            return std::string(fallback);
        return textures.SurfaceTextures[static_cast<size_t>(info.Slot)];
    }
    return std::string(fallback);
}

}  // namespace model
