#pragma once
// Small pieces of the plan as 3-D faces: the ground around the whole model, square posts, raised slabs
// of outdoor floors and foundation strips. Every face is keyed for its texture mark.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/plan.h"
#include "model/point.h"
#include "model/scene_builder.h"

namespace threed {

inline constexpr int16_t PartKindGround = 0;
inline constexpr int16_t PartKindBoxSide = 1;
inline constexpr int16_t PartKindSlabSide = 2;
inline constexpr int16_t PartKindSlabTop = 3;
inline constexpr int16_t PartKindSlabBottom = 4;
inline constexpr int16_t PartKindKiso = 5;

inline constexpr int16_t kGaiheki1Slot = 3;   // surface "外壁１"
inline constexpr int16_t kJimenSlot = 4;      // "地面"
inline constexpr int16_t kKisoSlot = 8;       // "基礎"
inline constexpr int16_t kGaiheki2Slot = 10;  // "外壁２"

// 15 mm per texel, the ground's and the slabs'.
inline constexpr int32_t kSlabTexelSize = 491520;

struct PartBuildEnv {
    model::SceneBuilder& scene;
    int16_t KabeHalfWidth = 60;
    bool AboSwitch = false;
};

// 1500 mm beyond the scene's box on every side, at height 0; nothing on an empty scene.
void MakeGround3D(const PartBuildEnv& env);
// The four sides of a box standing on the plan point, from bottom to top.
void MakeBoxSides3D(const PartBuildEnv& env, model::Point centre, int16_t width, int16_t depth,
                    int32_t bottom, int32_t top, int16_t slot);
// A 110 mm post from the foundation top up to 20 mm above the lowest roof face over it (else the eaves),
// on a foundation block of its own.
void MakePorchHasira3D(const model::Plan& plan, const PartBuildEnv& env, model::Point point);
// An outdoor floor's outline raised from base by thickness; nothing when the current source has bit
// 0x200 in its sub type.
void MakeRoomSlab3D(const model::Plan& plan, const PartBuildEnv& env, std::span<const model::Point> points,
                    int32_t base, int16_t thickness, std::string_view textureName, bool smallOffset);
// The foundation strip of a wall line (two points) or of an outline (three or more) up to the foundation
// top.
void MakeKiso3D(const model::Plan& plan, const PartBuildEnv& env, std::span<const model::Point> points);

}  // namespace threed
