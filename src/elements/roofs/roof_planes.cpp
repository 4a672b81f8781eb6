/*
 * Appends single roof faces to the scene's plane table in two steps. The write step fills the
 * record just past the counted planes, and the count step takes that record in and keys it. Until
 * a count follows, a second write lands in the same record, so a caller may look at a written face
 * and leave it out simply by not counting it.
 */
#include "elements/roofs/roof_planes.h"

#include <limits>

#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace roofs {

int16_t ClampToInt16(double v) {
    // Written as a negated comparison so that NaN also ends here, at -32768, and never reaches the
    // cast.
    if (!(v > std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
    if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(platform::RoundHalfEven(v));
}

bool WriteRoofPlane(const threed::WallBuildEnv& env, std::span<const int32_t> vertices, uint16_t flags,
                    int16_t slot, int32_t axisOrigin, int32_t axisEnd) {
    threed::Scene& scene = env.scene;
    // Room is made before the reference is taken, because the record at PlaneCount lies past the
    // counted planes.
    scene.ReservePlanes(1);
    const int32_t index = scene.PlaneCount;
    threed::Plane3& p = scene.PlaneAt(index);
    p.VertexIndices.assign(vertices.begin(), vertices.end());
    p.ParentPlane = index;
    p.NextHole = -1;
    p.TextureIndex = static_cast<int16_t>(threed::SlotTexture(env, slot));
    p.TextureOffsetU = 0;
    p.TextureOffsetV = 0;
    // A texture whose own size overflows the texels keeps the builder's.
    if (!threed::SetPlaneTexelSize(scene, index, kRoofTexelSize, kRoofTexelSize).ok()) {
        p.TexelSizeU = kRoofTexelSize;
        p.TexelSizeV = kRoofTexelSize;
    }
    p.Flags = flags;
    p.CornerCount = static_cast<int16_t>(vertices.size());
    p.AxisOrigin = axisOrigin;
    p.AxisEnd = axisEnd;
    int16_t count = p.CornerCount;
    scene.ComputePlaneNormal(p, count);
    // Fewer than three corners leave the normal zero without marking it degenerate.
    return count >= 3;
}

int32_t CountRoofPlane(const threed::WallBuildEnv& env, int16_t partKind) {
    const int32_t index = env.scene.PlaneCount++;
    const int32_t serial = env.builds.NextPartSerial();
    // The serial is drawn once per counted face, so the keys follow the order of counting.
    env.builds.ApplyTextureMark(env.builds.GetPartSource(), partKind, serial, index);
    return index;
}

int32_t EmitRoofPlane(const threed::WallBuildEnv& env, std::span<const int32_t> vertices, uint16_t flags,
                      int16_t slot, int32_t axisOrigin, int32_t axisEnd, int16_t partKind) {
    WriteRoofPlane(env, vertices, flags, slot, axisOrigin, axisEnd);
    return CountRoofPlane(env, partKind);
}

}  // namespace roofs
