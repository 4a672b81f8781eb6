/*
 * Lays one flat rectangle under the model as its ground. The scene's box, widened by a margin,
 * gives the four corners, and the index of the added face then carries the texture offset, the
 * texel size and the ground mark.
 */
#include "elements/placed_parts/ground_3d.h"

#include <array>
#include <optional>

namespace fixtures {

namespace {

constexpr int32_t kGroundMargin = 1500;
constexpr int16_t kGroundOffsetV = 10000;

}  // namespace

void MakeGround3D(const threed::PartBuildEnv& env) {
    const std::optional<model::SceneBox> box = env.scene.SceneBounds();
    if (!box) return;
    // The box's y is the scene's z here. With min.x 0 and max.x 8000 the ground runs from x -1500
    // to 9500.
    const int32_t x0 = box->min.x - kGroundMargin, x1 = box->max.x + kGroundMargin;
    const int32_t z0 = box->min.y - kGroundMargin, z1 = box->max.y + kGroundMargin;
    const std::array<model::ScenePoint, 4> corners{model::ScenePoint{x0, 0, z0}, model::ScenePoint{x0, 0, z1},
                                                   model::ScenePoint{x1, 0, z1},
                                                   model::ScenePoint{x1, 0, z0}};
    const int32_t plane = env.scene.AddPolygonFace(corners, threed::SlotTexture(env, threed::kJimenSlot));
    // With no face added there is no index for the texture calls below.
    if (plane == -1) return;
    env.scene.SetPlaneTextureOffset(plane, 0, kGroundOffsetV);
    env.scene.SetPlaneTexelSize(plane, threed::kSlabTexelSize, threed::kSlabTexelSize, false);
    env.scene.ApplyTextureMark(model::kNoElement, threed::PartKindGround, 0, plane);
}

}  // namespace fixtures
