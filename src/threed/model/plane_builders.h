#pragma once
// The shared ways of adding faces to the scene (quad, triangle, pentagon, polygon, a face with a fitted
// texture that may be a hole), the hole chains, and placing a texture on a face.
#include <cstdint>
#include <span>

#include "model/geometry/geometry_types.h"
#include "platform/result.h"
#include "threed/model/scene_store.h"

namespace threed {

// 4.0 mm per texel, the generic builders' default.
inline constexpr int32_t kDefaultTexelSize = 131072;

// The corners are points[i] in the order given. Fails, adding no face, when the texture's own size
// makes a texel size beyond 32 bits.
platform::Result<int32_t> AddQuadPlane(Scene& scene, std::span<const model::Vertex3> points, int16_t i0,
                                       int16_t i1, int16_t i2, int16_t i3, int32_t texture, bool hashed);
platform::Result<int32_t> AddTrianglePlane(Scene& scene, std::span<const model::Vertex3> points, int16_t i0,
                                           int16_t i1, int16_t i2, int32_t texture);
platform::Result<int32_t> AddPentagonPlane(Scene& scene, std::span<const model::Vertex3> points, int16_t i0,
                                           int16_t i1, int16_t i2, int16_t i3, int16_t i4, int32_t texture);
// A face through the corners in their order, texture axis along the first edge, 4 mm texels; the index,
// or -1 when the corners span no area (the record then stays beyond the count for the next face).
platform::Result<int32_t> AddCornerFace(Scene& scene, std::span<const model::Vertex3> corners,
                                        int32_t texture);
// Consecutive equal corners collapse and a closing repeat of the first is dropped; the face enters
// the table only with three corners or more. The record index either way; no texture axis.
platform::Result<int32_t> AddPolygonPlane(Scene& scene, std::span<const model::Vertex3> points,
                                          std::span<const int16_t> indices, int16_t count, int16_t texture);
// A face whose texture axis lies along its lower edge, the texture fitted across sizeU by sizeV
// (mode 1) or repeated by the texture's own size (mode 0); a hole of parent unless parent is -1.
// count becomes 0 for a degenerate face, which still enters the table.
platform::Result<int32_t> AddFittedPlane(Scene& scene, std::span<const model::Vertex3> points, int16_t& count,
                                         int32_t parent, int16_t texture, int32_t sizeU, int32_t sizeV,
                                         int16_t mode);
// hole becomes the first hole of outer (once, whatever it was before).
void AddPlaneHole(Scene& scene, int32_t outer, int32_t hole);
// hole leaves parent's chain and is a plane of its own.
void RemovePlaneHole(Scene& scene, int32_t parent, int32_t hole);

// mm per texel as reals.
platform::Status SetPlaneTextureScale(Scene& scene, int32_t plane, float u, float v);
// Fixed-point texel sizes; a texture that gives its own size overrides them.
platform::Status SetPlaneTexelSize(Scene& scene, int32_t plane, int32_t sizeU, int32_t sizeV);
// The texture once across the extents in mm. A failure changes nothing.
platform::Status FitPlaneTextureU(Scene& scene, int32_t plane, int32_t extentU);
platform::Status FitPlaneTextureV(Scene& scene, int32_t plane, int32_t extentV);
platform::Status FitPlaneTextureUV(Scene& scene, int32_t plane, int32_t extentU, int32_t extentV);

}  // namespace threed
