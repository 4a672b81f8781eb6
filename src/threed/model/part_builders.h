#pragma once
// The kit of the small 3-D parts the kinds build (the ground, porch posts, outdoor slabs, foundation
// strips): their part kinds and surface slots, the builder they work on, square boxes, and the keyed
// faces and rings of points they are made of. Every face is keyed for its texture mark.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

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

// The surface slot's texture.
int32_t SlotTexture(const PartBuildEnv& env, int16_t slot);
// The face, its texels (0: the builder's own), and its mark under the current source.
void KeyedFace(const PartBuildEnv& env, std::span<const model::ScenePoint> corners, int32_t texture,
               int16_t kind, int32_t texel);

// Rings of points at two heights.
struct PartRings {
    std::vector<model::ScenePoint> bottom;
    std::vector<model::ScenePoint> top;
};
// The points walked backwards, at low and high.
PartRings RingsBackwards(std::span<const model::Point> points, int32_t low, int32_t high);
// The side from corner i to the next, bottom first.
std::array<model::ScenePoint, 4> RingSide(const PartRings& r, size_t i);

// The four sides of a box standing on the plan point, from bottom to top.
void MakeBoxSides3D(const PartBuildEnv& env, model::Point centre, int16_t width, int16_t depth,
                    int32_t bottom, int32_t top, int16_t slot);

}  // namespace threed
