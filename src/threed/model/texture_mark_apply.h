#pragma once
// The texture marks at work on the scene: each face a build adds is tied to the mark of its key, which
// puts the user's texture, offsets, texel sizes and axis back or records the builder's; the user's
// settings recorded from a face; faces of chosen plan elements hidden or shown.
#include <cstdint>
#include <span>

#include "model/geometry/geometry_types.h"
#include "model/plan.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"

namespace threed {

// A point of the mark frame (the plane frame with its origin at the face's texture axis origin) placed
// on the plane.
model::Vertex3 MarkFrameToPlane(const Scene& scene, int32_t plane, int32_t u, int32_t v);

// Bit 0: the texture is fitted once across the face's v extent, bit 1 across its u extent; within the
// tolerance, or below it when strict.
int16_t PlaneFitMode(const Scene& scene, int32_t plane, int64_t tolerance, bool strict);

// 0 for plane -1; -1 when the user's mark was put on the face; otherwise the index of the mark that now
// holds the face's own settings. A face whose frame or extents pass 32 bits raises an overflow run-time
// error before the mark table changes.
int16_t ApplyTextureMark(Scene& scene, TextureLoader& textures, int16_t source, int16_t kind, int16_t serial,
                         int32_t plane);
// The face's settings become the user's in its mark; a face without a mark records nothing.
void RecordPlaneTextureMark(Scene& scene, int32_t plane);
int16_t GetPlaneTextureMark(const Scene& scene, int32_t plane);
// Hides (or shows) the faces whose marks name an element flagged in selected; never the ground's.
void UpdateMarkedPlaneVisibility(Scene& scene, std::span<const int16_t> selected, bool show);
// The placed parts and exterior areas of the exterior layer, shown or hidden in the 3-D model.
void SetGaikou3DVisible(Scene& scene, bool visible);

}  // namespace threed
