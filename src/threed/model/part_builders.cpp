/*
 * Builds small 3-D parts as textured faces through the scene builder. Plan points are raised to
 * two heights as a pair of rings, neighbouring ring corners give the four-cornered sides, and each
 * side is added and tied to a texture mark under the builder's current part source.
 */
#include "threed/model/part_builders.h"

#include <utility>

namespace threed {

using model::ScenePoint;

int32_t SlotTexture(const PartBuildEnv& env, int16_t slot) {
    return env.scene.LoadTexture(env.scene.SurfaceTextureFile(slot), "");
}

void KeyedFace(const PartBuildEnv& env, std::span<const ScenePoint> corners, int32_t texture, int16_t kind,
               int32_t texel) {
    model::SceneBuilder& scene = env.scene;
    const int32_t plane = scene.AddPolygonFace(corners, texture);
    // A refused face leaves here before a serial is drawn, so it gets no mark.
    if (plane == -1) return;
    if (texel != 0) scene.SetPlaneTexelSize(plane, texel, texel, false);
    scene.ApplyTextureMark(scene.GetPartSource(), kind, scene.NextPartSerial(), plane);
}

PartRings RingsBackwards(std::span<const model::Point> points, int32_t low, int32_t high) {
    PartRings r;
    // The test comes before the decrement: k runs from the last point to 0, and no points give two
    // empty rings.
    for (size_t k = points.size(); k-- > 0;) {
        r.bottom.push_back({points[k].x, low, points[k].y});
        r.top.push_back({points[k].x, high, points[k].y});
    }
    return r;
}

std::array<ScenePoint, 4> RingSide(const PartRings& r, size_t i) {
    // The last side closes the ring: with four corners, i = 3 joins corner 3 to corner 0. The ring
    // must not be empty, as its size is the divisor.
    const size_t j = (i + 1) % r.bottom.size();
    return {r.bottom[i], r.bottom[j], r.top[j], r.top[i]};
}

void MakeBoxSides3D(const PartBuildEnv& env, model::Point centre, int16_t width, int16_t depth,
                    int32_t bottom, int32_t top, int16_t slot) {
    // Halves are truncated, so an odd width of 105 gives a box 104 wide.
    const int32_t c = width / 2, d = depth / 2;
    PartRings r;
    // The corner order sets the winding of the sides, and with it the way they face.
    for (const auto& [dx, dz] : {std::pair{-c, -d}, std::pair{-c, d}, std::pair{c, d}, std::pair{c, -d}}) {
        r.bottom.push_back({centre.x + dx, bottom, centre.y + dz});
        r.top.push_back({centre.x + dx, top, centre.y + dz});
    }
    const int32_t texture = SlotTexture(env, slot);
    // 4 mm texels unless the texture gives its size: the face builder's own.
    for (size_t i = 0; i < 4; ++i) KeyedFace(env, RingSide(r, i), texture, PartKindBoxSide, 0);
}

}  // namespace threed
