#pragma once
// What the roof builders share: the face kinds and surface slots of roof parts, and the one way they
// write a face into the scene (its own parent, no holes, 8 mm texels unless the texture gives its size,
// keyed under the current part source with the next serial).
#include <cstdint>
#include <span>

#include "threed/model/wall_faces.h"

namespace roofs {

inline constexpr int16_t PartKindYaneTop = 15;
inline constexpr int16_t PartKindHanakakusi = 16;  // fascia, and the sides of roof slabs
inline constexpr int16_t PartKindKeraba = 17;      // verge board

inline constexpr int16_t kYaneSlot = 0;        // surface "屋根"
inline constexpr int16_t kHanakakusiSlot = 1;  // "鼻隠し"

// The flag of roof tops and undersides, as the renderer reads it.
inline constexpr uint16_t kRoofSurfaceFlag = 2;
inline constexpr int32_t kRoofTexelSize = 0x40000;

// Rounded, and held to the 16-bit range (an overhang or board width past it stays at the end).
int16_t ClampToInt16(double v);

// Writes the face through the scene vertices in their order into the next plane record, its texture u
// axis from axisOrigin to axisEnd, without counting it; false when its normal is degenerate or it has fewer
// than three corners.
bool WriteRoofPlane(const threed::WallBuildEnv& env, std::span<const int32_t> vertices, uint16_t flags,
                    int16_t slot, int32_t axisOrigin, int32_t axisEnd);
// Counts the written face and keys it; its index.
int32_t CountRoofPlane(const threed::WallBuildEnv& env, int16_t partKind);
// Both: a face whose normal is degenerate is still counted and keyed, so that the serials stay in order.
int32_t EmitRoofPlane(const threed::WallBuildEnv& env, std::span<const int32_t> vertices, uint16_t flags,
                      int16_t slot, int32_t axisOrigin, int32_t axisEnd, int16_t partKind);

}  // namespace roofs
