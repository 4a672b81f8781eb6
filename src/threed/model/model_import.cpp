/*
 * Adds the points and triangles of a model to the scene. Points of one import are merged when
 * their real coordinates are equal, found through a hash, while the scene receives whole numbers.
 * ResetModelImport has to run before a model is read, as it ties the import's numbering to the
 * scene's vertex count; AddImportTriangle then passes its corners through AddImportVertex and
 * appends the face.
 */
#include "threed/model/model_import.h"

#include <bit>
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace threed {
namespace {

// -0 and 0 compare equal, so they share a key.
uint64_t ImportKey(float x, float y, float z) {
    // Needed before the bit cast, as -0 has its sign bit set and would hash apart from 0.
    // Different points can still share a key, so AddImportVertex compares the coordinates.
    if (x == 0.0f) x = 0.0f;
    if (y == 0.0f) y = 0.0f;
    if (z == 0.0f) z = 0.0f;
    const uint64_t a = std::bit_cast<uint32_t>(x);
    const uint64_t b = std::bit_cast<uint32_t>(y);
    const uint64_t c = std::bit_cast<uint32_t>(z);
    return (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ (c + (c << 29));
}

}  // namespace

int16_t PartReading::LoadTexture(const std::string& name, const std::filesystem::path& folder) {
    std::string f = folder.string();
    return textures.LoadTexture(name, f);
}

// Import vertex i is scene vertex base + i: with base 100, number 4 is 104. This holds only while
// nothing else adds scene vertices during the import.
void ResetModelImport(const Scene& scene, ModelImport& import) {
    import.ImportVertexBase = scene.VertexCount;
    import.ImportVertices.clear();
    import.importLookup.clear();
    import.importSameKey.clear();
    import.ModelColourCount = 0;
    import.ModelColourNames.assign(1, std::string());
}

int32_t AddImportVertex(Scene& scene, ModelImport& import, float x, float y, float z) {
    const auto slot = import.importLookup.try_emplace(ImportKey(x, y, z), -1).first;
    // Walks the points sharing a key, newest first: if 3 and 8 collide, the lookup holds 8,
    // importSameKey[8] is 3 and importSameKey[3] is -1, the end.
    for (int32_t i = slot->second; i >= 0; i = import.importSameKey[static_cast<size_t>(i)]) {
        const ImportVertex& v = import.ImportVertices[static_cast<size_t>(i)];
        if (v.x == x && v.y == y && v.z == z) return import.ImportVertexBase + i;
    }
    import.importSameKey.push_back(slot->second);
    // The previous newest was saved in importSameKey just above; the size before the push is the
    // new point's index.
    slot->second = static_cast<int32_t>(import.ImportVertices.size());
    import.ImportVertices.push_back({x, y, z});
    const int32_t rx = platform::ToInt32(x).value_or(x < 0 ? INT32_MIN : INT32_MAX);
    const int32_t ry = platform::ToInt32(y).value_or(y < 0 ? INT32_MIN : INT32_MAX);
    const int32_t rz = platform::ToInt32(z).value_or(z < 0 ? INT32_MIN : INT32_MAX);
    // Distinct reals stay distinct vertices even when they round alike: no search of the scene.
    const int32_t before = scene.VertexCount;
    if (scene.VertexCount == scene.VertexCapacity) {
        scene.VertexCapacity += 30;
        scene.Vertices.resize(static_cast<size_t>(scene.VertexCapacity) + 1);
    }
    scene.Vertices[static_cast<size_t>(before)] = model::Vertex3{rx, ry, rz};
    ++scene.VertexCount;
    scene.WidenSceneBounds(rx, ry, rz);
    return before;
}

// Checks the three point numbers before touching the scene, so a refused triangle adds neither
// vertex nor face.
platform::Result<int32_t> AddImportTriangle(PartReading& reading,
                                            const std::vector<std::array<float, 3>>& points, int16_t a,
                                            int16_t b, int16_t c, int16_t texture) {
    for (const int16_t i : {a, b, c})
        if (i < 0 || static_cast<size_t>(i) >= points.size())
            return platform::Error(
                "a triangle names point " + std::to_string(i) + " of " + std::to_string(points.size()),
                platform::ErrorKind::Damaged);
    Scene& scene = reading.scene;
    scene.ReservePlanes(1);
    const int32_t index = scene.PlaneCount;
    Plane3& p = scene.PlaneAt(index);
    p = Plane3{};
    p.MarkIndex = -1;
    p.VertexIndices.assign(4, 0);
    p.NextHole = -1;
    p.ParentPlane = index;
    int32_t n = 0;
    for (const int16_t i : {a, b, c}) {
        const std::array<float, 3>& q = points[static_cast<size_t>(i)];
        scene.PlaneAt(index).VertexIndices[static_cast<size_t>(n++)] =
            AddImportVertex(scene, reading.import, q[0], q[1], q[2]);
    }
    Plane3& face = scene.PlaneAt(index);
    face.CornerCount = 3;
    face.AxisOrigin = face.VertexIndices[0];
    face.AxisEnd = face.VertexIndices[1];
    // The normal comes from the corners, so the vertex indices and the count must be in place
    // first.
    scene.ComputePlaneNormal(face, face.CornerCount);
    face.Flags = 0;
    face.TextureIndex = texture;
    face.TexelSizeU = face.TexelSizeV = kDefaultTexelSize;
    ++scene.PlaneCount;
    platform::Discard(SetPlaneTexelSize(scene, index, kDefaultTexelSize, kDefaultTexelSize),
                      "a texture size beyond 32 bits leaves the 4 mm texels");
    return index;
}

}  // namespace threed
