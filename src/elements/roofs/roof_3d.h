#pragma once
// The 3-D faces of dormers, chimneys and roof windows, built into the scene store after the roof faces,
// each face keyed by (element, part kind, serial) so that the user's texture choices survive rebuilds.
#include <cstdint>
#include <span>

#include "model/indices.h"
#include "model/scene_builder.h"

namespace model {
struct Plan;
}

namespace roofs {

inline constexpr int16_t PartKindDoumaRoof = 15;
inline constexpr int16_t PartKindDoumaWall = 18;
inline constexpr int16_t PartKindEntotu = 19;
inline constexpr int16_t PartKindRoofWindow = 20;
inline constexpr int16_t kYaneRoofSlot = 0;      // "屋根"
inline constexpr int16_t kYaneWallSlot1 = 3;     // "外壁１"
inline constexpr int16_t kYaneSkylightSlot = 7;  // "天窓"
inline constexpr int16_t kYaneWallSlot2 = 10;    // "外壁２"
inline constexpr int32_t kYanePaneFlag = 0x10;

struct Roof3DEnv {
    model::SceneBuilder& scene;
    bool aboSwitch = false;  // chimneys stand on the face under them, and none where there is none
};

// A dormer not linked to a sloped face, a zero-length part, and (with the switch) a chimney off the roof
// build nothing.
void MakeDouma3D(const model::Plan& plan, const Roof3DEnv& env, model::ElementIndex element);
void MakeEntotu3D(const model::Plan& plan, const Roof3DEnv& env, model::ElementIndex element);
void MakeRoofWind3D(const model::Plan& plan, const Roof3DEnv& env, model::ElementIndex element);
// Every dormer, chimney and roof window of the roof-parts layer.
void MakeYaneParts3D(const model::Plan& plan, const Roof3DEnv& env);

}  // namespace roofs
