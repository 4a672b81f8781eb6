#include "model/textures/surface_slots.h"

#include <array>

namespace model {

namespace {

struct SlotRow {
    const char* name;
    int16_t mapped;
};

// By slot number.
constexpr std::array<SlotRow, kSurfaceSlotCount> kSlots{{
    {"屋根", 1},       {"鼻隠し", 1},     {"軒裏", 1},       {"外壁１", 1},     {"地面", 1},
    {"樹木", 1},       {"ポーチ", 1},     {"天窓", 1},       {"基礎", 1},       {"手摺", 1},
    {"外壁２", 1},     {"ボーダー", 0},   {"ヤギリ", 1},     {"庇屋根", 1},     {"庇鼻隠し", 1},
    {"出窓庇屋根", 1}, {"出窓鼻隠し", 1}, {"雨戸", 1},       {"雨戸側面", 1},   {"Ｓ雨戸", 1},
    {"Ｓ雨戸側面", 1}, {"ベランダ", 1},   {"背景", 1},       {"階段", 1},       {"面格子", 1},
    {"面格子側面", 1}, {"仮開口", 1},     {"建具外", 1},     {"建具内", 1},     {"建具ガラス", 1},
}};

}  // namespace

void InitSurfaceSlots(SurfaceSlots& slots) {
    slots = SurfaceSlots{};
    for (size_t i = 0; i < kSlots.size(); ++i)
        RegisterSurfaceSlot(slots, kSlots[i].name, kSlots[i].mapped, static_cast<int16_t>(i));
}

SurfaceSlots NewSurfaceSlots() {
    SurfaceSlots slots;
    InitSurfaceSlots(slots);
    return slots;
}

void RegisterSurfaceSlot(SurfaceSlots& slots, std::string_view name, int16_t mapped, int16_t slot) {
    int16_t at = 0;
    while (at < slots.SurfaceSlotCount && slots.SurfaceSlotNames[static_cast<size_t>(at)] != name) ++at;
    if (at == slots.SurfaceSlotCount) {
        if (static_cast<size_t>(at) + 1 >= slots.SurfaceSlotInfos.size()) {
            slots.SurfaceSlotNames.resize(slots.SurfaceSlotNames.size() + 10);
            slots.SurfaceSlotInfos.resize(slots.SurfaceSlotInfos.size() + 10);
        }
        ++slots.SurfaceSlotCount;
    }
    slots.SurfaceSlotNames[static_cast<size_t>(at)] = std::string(name);
    slots.SurfaceSlotInfos[static_cast<size_t>(at)] = SurfaceSlotInfo{mapped, slot};
}

std::string GetSurfaceSlotTexture(const SurfaceSlots& slots, const ExteriorTextureSet& textures,
                                  std::string_view name, std::string_view fallback) {
    for (int16_t i = 0; i < slots.SurfaceSlotCount; ++i) {
        const SurfaceSlotInfo& info = slots.SurfaceSlotInfos[static_cast<size_t>(i)];
        if (slots.SurfaceSlotNames[static_cast<size_t>(i)] != name || info.Mapped != 1) continue;
        if (info.Slot < 0 || info.Slot >= kSurfaceSlotCount ||
            static_cast<size_t>(info.Slot) >= textures.SurfaceTextures.size())
            return std::string(fallback);
        return textures.SurfaceTextures[static_cast<size_t>(info.Slot)];
    }
    return std::string(fallback);
}

}  // namespace model
