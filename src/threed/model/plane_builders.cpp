/*
 * Adds faces to the scene's plane table, links them into hole chains and sets how a texture lies
 * on them. A builder fills the record just past PlaneCount and raises the count last, so a face
 * that fails or is refused leaves a record that the next one overwrites. Texel sizes are
 * fixed-point and pass through one range-checked division, apart from those given as reals or
 * ready-made. The texture index has to be in the record before its texel size is set, because the
 * texture may bring its own size.
 */
#include "threed/model/plane_builders.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/textures/texture_list.h"
#include "platform/check.h"

namespace threed {

namespace {

// One millimetre in the fixed-point texel sizes: 4 mm per texel is 4 x 32768 = 131072.
constexpr double kTexelOne = 32768.0;

bool FitsInt16(int32_t v) {
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

platform::Error TexelFault(const std::string& what) {
    return platform::Error("texel size: " + what);
}

// extent x 32768 in 32 bits, divided in floating point.
platform::Result<int32_t> Texel(int32_t extent, double divisor, bool rounded) {
    // Formed in 64 bits so that the range test can see the overflow. Extents from -65536 to 65535
    // mm pass; 65536 x 32768 is already one beyond the largest 32-bit value.
    const int64_t product = int64_t{extent} * 32768;
    if (product < std::numeric_limits<int32_t>::min() || product > std::numeric_limits<int32_t>::max())
        return TexelFault("overflow: " + std::to_string(extent) + " mm x 32768 exceeds 32 bits");
    if (divisor == 0) return TexelFault("division by zero (a texture side of 0 or 1 pixel)");
    const double q = static_cast<double>(product) / divisor;
    // 1000 mm over 255 texels is 32768000 / 255 = 128501.96: 128502 rounded, 128501 truncated.
    const double r = rounded ? std::nearbyint(q) : std::trunc(q);
    // The range is tested before the cast, which is undefined for a real outside 32 bits. Negating
    // the whole test makes a NaN fail as well.
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        return TexelFault("overflow: the quotient exceeds 32 bits");
    return static_cast<int32_t>(r);
}

platform::Error OffsetFault(int32_t extent) {
    return platform::Error("texture offset: overflow: " + std::to_string(extent) + " mm exceeds 16 bits");
}

// Null for an index outside the texture list, negative ones included. WidthOf and HeightOf then
// give 0, which Texel refuses when the bare side is the divisor.
const model::TextureEntry* TextureOf(const Scene& scene, int32_t texture) {
    const auto& entries = scene.plan().textures.TextureEntries;
    if (texture < 0 || static_cast<size_t>(texture) >= entries.size()) return nullptr;
    return &entries[static_cast<size_t>(texture)];
}

double WidthOf(const model::TextureEntry* t) {
    return t != nullptr ? t->Width : 0;
}
double HeightOf(const model::TextureEntry* t) {
    return t != nullptr ? t->Height : 0;
}

const model::Vertex3& PointAt(std::span<const model::Vertex3> points, int32_t i) {
    KEST_CHECK(i >= 0 && static_cast<size_t>(i) < points.size());
    return points[static_cast<size_t>(i)];
}

platform::Result<int32_t> AddCornerPlane(Scene& scene, std::span<const model::Vertex3> points,
                                         std::span<const int16_t> corners, int32_t texture, bool hashed) {
    // Room is made before p is taken, since p refers into the table and is used until the face is
    // complete.
    scene.ReservePlanes(1);
    const int32_t index = scene.PlaneCount;
    Plane3& p = scene.PlaneAt(index);
    p.VertexIndices.assign(corners.size(), 0);
    for (size_t k = 0; k < corners.size(); ++k) {
        const model::Vertex3& q = PointAt(points, corners[k]);
        p.VertexIndices[k] =
            hashed ? scene.AddVertexHashedBounds(q.x, q.height, q.z) : scene.AddVertex(q.x, q.height, q.z);
    }
    p.NextHole = -1;
    p.ParentPlane = index;
    p.Flags = 0;
    p.CornerCount = static_cast<int16_t>(corners.size());
    // The texture axis runs along the first edge, so at least two corners are needed; the callers
    // pass three to five.
    p.AxisOrigin = p.VertexIndices[0];
    p.AxisEnd = p.VertexIndices[1];
    // ComputePlaneNormal may set its count to 0 for a degenerate face. It gets a copy, and the
    // result is not looked at here: such a face keeps its CornerCount and still enters the table.
    int16_t count = p.CornerCount;
    scene.ComputePlaneNormal(p, count);
    // Set before the texel size, which is looked up through this index.
    p.TextureIndex = static_cast<int16_t>(texture);
    // A failure returns before PlaneCount goes up, so no face is added, though the vertices above
    // have already gone to the scene.
    KEST_TRY(SetPlaneTexelSize(scene, index, kDefaultTexelSize, kDefaultTexelSize));
    ++scene.PlaneCount;
    return index;
}

}  // namespace

platform::Result<int32_t> AddQuadPlane(Scene& scene, std::span<const model::Vertex3> points, int16_t i0,
                                       int16_t i1, int16_t i2, int16_t i3, int32_t texture, bool hashed) {
    const std::array<int16_t, 4> at{i0, i1, i2, i3};
    return AddCornerPlane(scene, points, at, texture, hashed);
}

platform::Result<int32_t> AddTrianglePlane(Scene& scene, std::span<const model::Vertex3> points, int16_t i0,
                                           int16_t i1, int16_t i2, int32_t texture) {
    const std::array<int16_t, 3> at{i0, i1, i2};
    return AddCornerPlane(scene, points, at, texture, false);
}

platform::Result<int32_t> AddPentagonPlane(Scene& scene, std::span<const model::Vertex3> points, int16_t i0,
                                           int16_t i1, int16_t i2, int16_t i3, int16_t i4, int32_t texture) {
    const std::array<int16_t, 5> at{i0, i1, i2, i3, i4};
    return AddCornerPlane(scene, points, at, texture, false);
}

platform::Result<int32_t> AddCornerFace(Scene& scene, std::span<const model::Vertex3> corners,
                                        int32_t texture) {
    scene.ReservePlanes(1);
    const int32_t index = scene.PlaneCount;
    Plane3& p = scene.PlaneAt(index);
    p.VertexIndices.assign(corners.size(), 0);
    for (size_t k = 0; k < corners.size(); ++k)
        p.VertexIndices[k] = scene.AddVertex(corners[k].x, corners[k].height, corners[k].z);
    p.NextHole = -1;
    p.ParentPlane = index;
    p.Flags = 0;
    p.CornerCount = static_cast<int16_t>(corners.size());
    // Unlike AddCornerPlane this accepts fewer than two corners: the axis then collapses to a
    // single vertex, or to index 0 when there is none.
    p.AxisOrigin = p.VertexIndices.empty() ? 0 : p.VertexIndices[0];
    p.AxisEnd = p.VertexIndices.size() < 2 ? p.AxisOrigin : p.VertexIndices[1];
    p.TextureOffsetU = 0;
    p.TextureOffsetV = 0;
    int16_t count = p.CornerCount;
    scene.ComputePlaneNormal(p, count);
    // Refused before the count is raised, so the caller gets -1 and the record is free for the
    // next face.
    if (count == 0) return -1;
    p.TextureIndex = static_cast<int16_t>(texture);
    KEST_TRY(SetPlaneTexelSize(scene, index, kDefaultTexelSize, kDefaultTexelSize));
    ++scene.PlaneCount;
    return index;
}

platform::Result<int32_t> AddPolygonPlane(Scene& scene, std::span<const model::Vertex3> points,
                                          std::span<const int16_t> indices, int16_t count, int16_t texture) {
    KEST_CHECK(count >= 0 && static_cast<size_t>(count) <= indices.size());
    scene.ReservePlanes(1);
    const int32_t index = scene.PlaneCount;
    Plane3& p = scene.PlaneAt(index);
    p.NextHole = -1;
    p.ParentPlane = index;
    p.AxisOrigin = 0;
    p.AxisEnd = 0;
    std::vector<int32_t> corners;
    corners.reserve(static_cast<size_t>(count));
    for (int16_t k = 0; k < count; ++k) {
        const model::Vertex3& q = PointAt(points, indices[static_cast<size_t>(k)]);
        const int32_t v = scene.AddVertex(q.x, q.height, q.z);
        // Vertex indices are compared, not coordinates. Vertices 7, 7, 9, 12, 7 become 7, 9, 12, 7
        // here, and the closing 7 is dropped after the loop.
        if (corners.empty() || v != corners.back()) corners.push_back(v);
    }
    if (corners.size() > 1 && corners.back() == corners.front()) corners.pop_back();
    const auto kept = static_cast<int16_t>(corners.size());
    // The list goes back to count entries, padded with zeros: the example holds 7, 9, 12, 0, 0
    // with a CornerCount of 3. Readers must stop at CornerCount.
    corners.resize(static_cast<size_t>(count));
    p.VertexIndices = std::move(corners);
    p.CornerCount = kept;
    int16_t normalCount = kept;
    scene.ComputePlaneNormal(p, normalCount);
    p.Flags = 0;
    p.TextureIndex = texture;
    KEST_TRY(SetPlaneTexelSize(scene, index, kDefaultTexelSize, kDefaultTexelSize));
    // The index is returned in both cases. The face was added only if the index is now below
    // PlaneCount.
    if (normalCount > 2) ++scene.PlaneCount;
    return index;
}

platform::Result<int32_t> AddFittedPlane(Scene& scene, std::span<const model::Vertex3> points, int16_t& count,
                                         int32_t parent, int16_t texture, int32_t sizeU, int32_t sizeV,
                                         int16_t mode) {
    KEST_CHECK(count >= 0 && static_cast<size_t>(count) <= points.size());
    // The extent becomes a 16-bit offset below, so it is tested before the scene is touched.
    if (!FitsInt16(sizeV)) return OffsetFault(sizeV);
    scene.ReservePlanes(1);
    const int32_t index = scene.PlaneCount;
    if (parent != -1) static_cast<void>(scene.PlaneAt(parent));
    Plane3& p = scene.PlaneAt(index);
    p.ParentPlane = parent != -1 ? parent : index;
    p.NextHole = -1;
    p.TextureOffsetU = 0;
    // V grows down the face and its origin lies on the lower edge. On a wall 2400 high the lower
    // edge is therefore at v = 2400 and the top at 0.
    p.TextureOffsetV = static_cast<int16_t>(sizeV);
    p.Flags = 0;
    p.CornerCount = count;
    p.VertexIndices.assign(static_cast<size_t>(count), 0);
    for (int16_t k = 0; k < count; ++k) {
        const model::Vertex3& q = points[static_cast<size_t>(k)];
        p.VertexIndices[static_cast<size_t>(k)] = scene.AddVertex(q.x, q.height, q.z);
    }
    if (count > 0) {
        int16_t low = 0;
        // The strict comparison keeps the first of several equally low corners.
        for (int16_t k = 1; k < count; ++k)
            if (points[static_cast<size_t>(k)].height < points[static_cast<size_t>(low)].height) low = k;
        const auto before = static_cast<int16_t>((low + count - 1) % count);
        const auto after = static_cast<int16_t>((low + 1) % count);
        const int32_t yBefore = points[static_cast<size_t>(before)].height;
        const int32_t yAfter = points[static_cast<size_t>(after)].height;
        const auto corner = [&p](int16_t k) { return p.VertexIndices[static_cast<size_t>(k)]; };
        // The axis takes the lower of the two edges at the lowest corner, the following one on a
        // tie, always in corner order. Heights 0, 0, 2400, 2400 give corner 0 to 1; heights 0,
        // 2400, 2400, 0 give corner 3 to 0.
        if (yBefore == yAfter || yAfter < yBefore) {
            p.AxisOrigin = corner(low);
            p.AxisEnd = corner(after);
        } else {
            p.AxisOrigin = corner(before);
            p.AxisEnd = corner(low);
        }
    }
    // count is the caller's own variable and may become 0 here, so the corner loops and
    // CornerCount have to come first.
    scene.ComputePlaneNormal(p, count);
    p.TextureIndex = texture;
    const model::TextureEntry* t = TextureOf(scene, texture);
    platform::Result<int32_t> u = 0;
    platform::Result<int32_t> v = 0;
    if (mode == 1) {
        // Mode 1 divides by one more than the side: 2400 mm over 255 pixels is 2400 x 32768 / 256
        // = 307200. A missing texture divides by 1.
        v = Texel(sizeV, HeightOf(t) + 1, true);
        u = Texel(sizeU, WidthOf(t) + 1, true);
    } else if (t == nullptr || t->SizeGiven == 0) {
        // Without a size of its own the texture gets one scale from its height in both directions,
        // and the face's normal is kept as the projection direction. With no texture entry the
        // height is 0 and the call fails.
        u = v = Texel(sizeV, HeightOf(t), true);
        if (v.ok()) {
            p.Flags |= ProjectedTexture;
            p.ProjectX = static_cast<float>(p.NormalX);
            p.ProjectY = static_cast<float>(p.NormalY);
            p.ProjectZ = static_cast<float>(p.NormalZ);
        }
    } else {
        // A side the texture leaves at 0 takes the face's extent instead.
        u = Texel(t->SizeX != 0 ? t->SizeX : sizeU, WidthOf(t), true);
        v = Texel(t->SizeY != 0 ? t->SizeY : sizeV, HeightOf(t), true);
    }
    // Both results are checked before the parent's chain is touched, so a failed hole is never
    // linked.
    KEST_TRY(v);
    KEST_TRY(u);
    p.TexelSizeU = u.value();
    p.TexelSizeV = v.value();
    if (parent >= 0) {
        Plane3& outer = scene.PlaneAt(parent);
        // The new hole goes to the front of the chain, ahead of the parent's earlier holes.
        p.NextHole = outer.NextHole;
        outer.NextHole = index;
    }
    ++scene.PlaneCount;
    return index;
}

void AddPlaneHole(Scene& scene, int32_t outer, int32_t hole) {
    if (outer == hole) return;
    // Taking the hole out first keeps it from standing twice in the chain. With holes 5, 8 on
    // outer, adding 8 leaves 5 and then gives 8, 5.
    if (scene.PlaneAt(outer).NextHole != -1) RemovePlaneHole(scene, outer, hole);
    Plane3& o = scene.PlaneAt(outer);
    Plane3& h = scene.PlaneAt(hole);
    h.NextHole = o.NextHole;
    h.ParentPlane = outer;
    o.NextHole = hole;
}

void RemovePlaneHole(Scene& scene, int32_t parent, int32_t hole) {
    if (parent == hole) return;
    Plane3& h = scene.PlaneAt(hole);
    Plane3& p = scene.PlaneAt(parent);
    if (p.NextHole == hole) {
        p.NextHole = h.NextHole;
    } else {
        // A chain longer than the table has a loop; it is left as it is.
        int32_t at = p.NextHole;
        // The step limit ends the walk on a looped chain, and the index test ends it at -1 or any
        // index outside the table.
        for (size_t steps = 0;
             steps < scene.Planes.size() && at >= 0 && static_cast<size_t>(at) < scene.Planes.size();
             ++steps) {
            Plane3& link = scene.PlaneAt(at);
            if (link.NextHole == hole) {
                link.NextHole = h.NextHole;
                break;
            }
            at = link.NextHole;
        }
    }
    // Done even when the hole was not found in the chain. It must follow the relinking, which
    // still reads h.NextHole.
    h.NextHole = -1;
    h.ParentPlane = hole;
}

// Converts reals to fixed point, 2.5 mm becoming 81920. The texture's own size is not consulted,
// and both values are tested before either is stored.
platform::Status SetPlaneTextureScale(Scene& scene, int32_t plane, float u, float v) {
    const double su = std::nearbyint(double{u} * kTexelOne);
    const double sv = std::nearbyint(double{v} * kTexelOne);
    for (double s : {su, sv})
        if (!(s >= std::numeric_limits<int32_t>::min() && s <= std::numeric_limits<int32_t>::max()))
            return TexelFault("overflow: a scale beyond 32 bits");
    Plane3& p = scene.PlaneAt(plane);
    p.TexelSizeU = static_cast<int32_t>(su);
    p.TexelSizeV = static_cast<int32_t>(sv);
    return {};
}

platform::Status SetPlaneTexelSize(Scene& scene, int32_t plane, int32_t sizeU, int32_t sizeV) {
    Plane3& p = scene.PlaneAt(plane);
    int32_t u = sizeU;
    int32_t v = sizeV;
    const model::TextureEntry* t = TextureOf(scene, p.TextureIndex);
    // Each direction is replaced on its own, and a size of 0 keeps the caller's value. A texture
    // 1000 mm wide with 250 pixels gives 1000 x 32768 / 250 = 131072.
    if (t != nullptr && t->SizeGiven != 0) {
        if (t->SizeX != 0) {
            platform::Result<int32_t> r = Texel(t->SizeX, t->Width, true);
            KEST_TRY(r);
            u = r.value();
        }
        if (t->SizeY != 0) {
            platform::Result<int32_t> r = Texel(t->SizeY, t->Height, true);
            KEST_TRY(r);
            v = r.value();
        }
    }
    // Stored only once both directions have succeeded, so a failure leaves the old sizes.
    p.TexelSizeU = u;
    p.TexelSizeV = v;
    return {};
}

platform::Status FitPlaneTextureU(Scene& scene, int32_t plane, int32_t extentU) {
    Plane3& p = scene.PlaneAt(plane);
    // Divides by the steps between pixels, one fewer than the width: 1020 mm over 256 pixels is
    // 1020 x 32768 / 255 = 131072. The one result serves both directions, which keeps the
    // texture's proportions.
    platform::Result<int32_t> s = Texel(extentU, WidthOf(TextureOf(scene, p.TextureIndex)) - 1, true);
    KEST_TRY(s);
    p.TextureOffsetU = 0;
    p.TexelSizeU = p.TexelSizeV = s.value();
    return {};
}

platform::Status FitPlaneTextureV(Scene& scene, int32_t plane, int32_t extentV) {
    Plane3& p = scene.PlaneAt(plane);
    if (!FitsInt16(extentV)) return OffsetFault(extentV);
    platform::Result<int32_t> s = Texel(extentV, HeightOf(TextureOf(scene, p.TextureIndex)) - 1, true);
    KEST_TRY(s);
    // The offset equals the extent, so v is 0 that far up the face from the axis origin.
    p.TextureOffsetV = static_cast<int16_t>(extentV);
    p.TexelSizeU = p.TexelSizeV = s.value();
    return {};
}

platform::Status FitPlaneTextureUV(Scene& scene, int32_t plane, int32_t extentU, int32_t extentV) {
    Plane3& p = scene.PlaneAt(plane);
    if (!FitsInt16(extentV)) return OffsetFault(extentV);
    const model::TextureEntry* t = TextureOf(scene, p.TextureIndex);
    // Here each direction has its own scale, the divisor is the full side and the quotient is
    // truncated: 1000 mm over 300 pixels gives 109226, not 109227.
    platform::Result<int32_t> u = Texel(extentU, WidthOf(t), false);
    platform::Result<int32_t> v = Texel(extentV, HeightOf(t), false);
    KEST_TRY(u);
    KEST_TRY(v);
    p.TextureOffsetU = 0;
    p.TextureOffsetV = static_cast<int16_t>(extentV);
    p.TexelSizeU = u.value();
    p.TexelSizeV = v.value();
    return {};
}

}  // namespace threed
