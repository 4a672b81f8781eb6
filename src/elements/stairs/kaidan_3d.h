#pragma once
// The 3-D stairs: every chain of stairs parts reaching outside its floor's outline becomes risers,
// treads, winders on landings, a sloped underside and side walls where the outline leaves the stairs
// open.
#include <cstdint>

#include "model/plan.h"
#include "model/scene_builder.h"

namespace stairs {

inline constexpr int16_t PartKindKaidan = 28;
inline constexpr int16_t PartKindKaidanWall = 29;
inline constexpr int16_t kKaidanStepSlot = 23;  // surface "階段"
inline constexpr int16_t kKaidanWallSlot = 3;   // surface "外壁１"

struct KaidanWallBox {
    model::ScenePoint p;
    model::ScenePoint q;
    bool capStart = false;
    bool capEnd = false;
    float angleStart = 0;
    float angleEnd = 0;
    bool extendStart = false;
    bool extendEnd = false;
    int32_t heightStart = 0;
    int32_t heightEnd = 0;
};

struct Kaidan3DEnv {
    model::SceneBuilder& scene;
    int16_t KabeHalfWidth = 60;
};

void MakeKaidan3DAll(const model::Plan& plan, const Kaidan3DEnv& env);
void MakeKaidan3D(const model::Plan& plan, const Kaidan3DEnv& env, model::ElementIndex firstPart,
                  model::FloorIndex floor);
void AddKaidanWallBox(model::SceneBuilder& scene, const KaidanWallBox& box, int32_t texture);
model::Point GetKaidanStartPoint(const model::Plan& plan, model::ElementIndex part);

}  // namespace stairs
