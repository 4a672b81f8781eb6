#pragma once
// The one 3-D scene of the run: a pool of shared vertices, the faces that index into it and the
// scene's box. Builders, part file readers and the renderer all work on these tables in place.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "model/plan.h"

namespace threed {

// A unit normal scaled by 1000.
struct VertexNormal {
    int16_t NX = 0;
    int16_t NY = 0;
    int16_t NZ = 0;
};

// Bits of Plane3::Flags. The store writes only Hidden; their owners set the others.
enum PlaneFlag : uint16_t {
    BackFacing = 0x0001,
    NoTextureGrad = 0x0004,
    Marked = 0x0008,
    Opening = 0x0010,
    ProjectedTexture = 0x0020,
    TwoSided = 0x0100,
    Hidden = 0x0400,
    ShadowCaster = 0x4000,
};

// A face's scratch of the renderer for the current frame: its outline on the screen, its plane in view
// space, its texture planes and steps, its flat shade and its place in the active edge lists. The store
// only clears it.
struct PlaneFrame {
    int16_t ScreenPointCount = 0;
    std::vector<int32_t> ScreenPoints;
    std::vector<VertexNormal> ScreenNormals;
    double ViewNormalX = 0;
    double ViewNormalY = 0;
    double ViewNormalZ = 0;
    double ViewPlaneD = 0;
    std::array<float, 4> TexUPlane{};
    std::array<float, 4> TexVPlane{};
    int32_t TexStepU = 0;
    int32_t TexStepUZ = 0;
    int32_t TexOriginU = 0;
    int32_t TexStepV = 0;
    int32_t TexOriginV = 0;
    int16_t FlatShade = 0;
    int32_t FirstActiveEdge = 0;
    int32_t ActiveEdgeCount = 0;
    int32_t ClassNext = 0;
    int32_t ClassPrev = 0;
};

// One face.
struct Plane3 {
    uint16_t Flags = 0;
    int16_t CornerCount = 0;
    std::vector<int32_t> VertexIndices;
    double NormalX = 0;
    double NormalY = 0;
    double NormalZ = 0;
    double PlaneD = 0;        // NormalX·X + NormalY·Y + NormalZ·Z + PlaneD = 0
    int32_t ParentPlane = 0;  // the outer plane of a hole; its own index otherwise
    int32_t NextHole = 0;     // first hole (outer plane) or next sibling hole (hole); -1 none
    int16_t TextureIndex = 0;
    int32_t AxisOrigin = 0;  // vertex where the texture u axis starts
    int32_t AxisEnd = 0;     // vertex it points to
    int16_t TextureOffsetU = 0;
    int16_t TextureOffsetV = 0;
    int32_t TexelSizeU = 0;  // mm per texel, 15 fraction bits
    int32_t TexelSizeV = 0;
    int16_t MarkIndex = 0;  // texture mark, -1 none
    float ProjectX = 0;     // texture projection, with ProjectedTexture
    float ProjectY = 0;
    float ProjectZ = 0;
    int16_t HasVertexNormals = 0;
    std::vector<VertexNormal> VertexNormals;
    PlaneFrame Frame;
};

struct VertexHashLink {
    int32_t Prev = 0;
    int32_t Next = 0;
};

// The renderer's per-scene values that a reset puts back (background mode, scan edges, sky, light,
// row buffers); the renderer implements it.
class SceneRenderState {
  public:
    virtual ~SceneRenderState() = default;
    virtual void ResetForNewScene() = 0;
};

inline constexpr int32_t kVertexHashBuckets = 1021;

class Scene {
  public:
    // The scene of the plan: its texture table and its 3-D flags live in the plan.
    explicit Scene(model::Plan& plan);

    static constexpr int16_t PlaneBase = 4;  // records 0-3 head the renderer's class lists

    model::Plan& plan() { return plan_; }
    const model::Plan& plan() const { return plan_; }
    void SetRenderState(SceneRenderState* renderer) { renderer_ = renderer; }

    // Empties the scene; leaves the texture table, the texture marks and the vertex hash alone.
    void Reset3DScene();
    void ResetSceneBounds();
    void WidenSceneBounds(int32_t x, int32_t y, int32_t z);
    // The plan's copy of the face count, which tells the editor whether a scene is built.
    void MirrorPlaneCount();

    // Linear duplicate search; a new vertex widens the bounds.
    int32_t AddVertex(int32_t x, int32_t y, int32_t z);
    // Linear duplicate search, growth by 30, bounds untouched (a texture mark's axis vertices).
    int32_t AddVertexNoBound(int32_t x, int32_t y, int32_t z);
    // A new hash scope: only vertices hashed after it are found by the hash.
    void BeginHashedVertices();
    int32_t AddVertexHashed(int32_t x, int32_t y, int32_t z);
    int32_t AddVertexHashed(const model::Vertex3& v) { return AddVertexHashed(v.x, v.height, v.z); }
    // AddVertexHashed, then the point widens the bounds, found or new.
    int32_t AddVertexHashedBounds(int32_t x, int32_t y, int32_t z);
    static int16_t VertexHash(int32_t x, int32_t y, int32_t z);

    // Records PlaneCount .. PlaneCount + n - 1 exist afterwards with MarkIndex -1; nothing else of
    // them is cleared and PlaneCount does not move.
    void ReservePlanes(int16_t n);
    // Newell's normal of the face through the indices into NormalX..PlaneD of equation; count is set
    // to 0 when the face is degenerate.
    void ComputePlaneNormal(std::span<const int32_t> indices, int16_t& count,
                            std::array<double*, 4> equation) const;
    // The same on a record, its own CornerCount given as count.
    void ComputePlaneNormal(Plane3& plane, int16_t& count) const;

    Plane3& PlaneAt(int32_t index);
    const Plane3& PlaneAt(int32_t index) const;
    const model::Vertex3& VertexAt(int32_t index) const;

    std::vector<model::Vertex3> Vertices;  // 0..VertexCapacity
    int32_t VertexCount = 0;
    int32_t VertexCapacity = 0;
    int32_t ModelMinX = 0, ModelMinY = 0, ModelMinZ = 0;
    int32_t ModelMaxX = 0, ModelMaxY = 0, ModelMaxZ = 0;
    std::array<int32_t, kVertexHashBuckets + 1> VertexHashHeads{};
    std::vector<VertexHashLink> VertexHashLinks;
    std::vector<Plane3> Planes;  // 0..PlaneCapacity
    int32_t PlaneCount = 0;
    int32_t PlaneCapacity = 0;

  private:
    int32_t FindLinear(int32_t x, int32_t y, int32_t z) const;
    int32_t Append(int32_t x, int32_t y, int32_t z, int32_t growth);
    void LinkHashed(int32_t v, int16_t bucket);
    bool HashIndexValid(int32_t v) const;

    model::Plan& plan_;
    SceneRenderState* renderer_ = nullptr;
};

}  // namespace threed
