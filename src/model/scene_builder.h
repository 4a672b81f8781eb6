#pragma once
// What the builders of the 3-D model (stairs, roof parts) ask of the 3-D scene store and its texture
// marks: textures, faces from listed points, and the part serials that key each face's texture mark.
// The 3-D model build lends the store's own; tests record the calls. A kind's builder runs as a row of
// the registry at its stage of the build (editor::SceneBuildRow).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/indices.h"

namespace model {

// Where a kind's rows run in the 3-D build, in the build's order; rows of one stage run in the order
// they were registered. The build's progress points follow the stages from RoofFaces to
// RoofAttachments (1 to 10) and Exterior (the last).
enum class SceneStage : int8_t {
    RoofsRemade,      // first, before the scene has a face: the roofs made again from their bases
    HandrailsPlaced,  // then the automatic handrails placed on the plan; the texture marks are purged
    OpeningsReady,    // the doors and windows that cut the walls, readied for this build
    RoofFaces,
    RoofSideWalls,
    Porches,
    Floor2Balconies,
    Floor3Balconies,
    Foundation,
    Floor1Walls,
    Floor2Walls,
    Floor3Walls,
    RoofAttachments,  // the parts standing on the roof faces
    RidgeCaps,
    Stairs,
    Exterior,     // placed parts and exterior areas
    Ground,       // the ground, after everything standing on it
    FittingsCut,  // last: the fitting faces cut out of the wall faces
};

// A scene point: plan x, height, plan y, in mm.
struct ScenePoint {
    int32_t x = 0;
    int32_t height = 0;
    int32_t y = 0;
    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

// A scene box; empty while nothing is in the scene.
struct SceneBox {
    ScenePoint min;
    ScenePoint max;
};

// The part source and its serial count, as a new source replaces them.
struct PartSourceState {
    ElementIndex source;
    int16_t serial = 0;
};

class SceneBuilder {
  public:
    virtual ~SceneBuilder() = default;
    // The texture file of a named surface kind (an entry of the surface texture table).
    virtual std::string SurfaceTextureFile(int16_t slot) = 0;
    // The texture's index, loaded once; a missing file gives the stand-in texture.
    virtual int32_t LoadTexture(std::string_view file, std::string_view option) = 0;
    // One face through the points in their order (its normal follows it); the new plane's index.
    virtual int32_t AddTrianglePlane(const std::array<ScenePoint, 3>& points, int32_t texture) = 0;
    // `hashed` false finds shared vertices by a linear search.
    virtual int32_t AddQuadPlane(const std::array<ScenePoint, 4>& points, int32_t texture, bool hashed) = 0;
    virtual int32_t AddPentagonPlane(const std::array<ScenePoint, 5>& points, int32_t texture) = 0;
    // A face through the corners in their order (they widen the scene's box), its texture axis along the
    // first edge; -1, and no face counted, when the corners span no area.
    virtual int32_t AddPolygonFace(std::span<const ScenePoint> corners, int32_t texture) = 0;
    virtual std::optional<SceneBox> SceneBounds() const = 0;
    // The child plane becomes a hole of (is drawn onto) the parent plane.
    virtual void AddPlaneHole(int32_t parent, int32_t child) = 0;
    // Whether the texture's entry gives its own size; a face then keeps it.
    virtual bool TextureHasSize(int32_t texture) const = 0;
    // Texture repeats: every `u` by `v` mm; fitted once over `v` mm upward; fitted once across u by v.
    virtual void SetPlaneTextureScale(int32_t plane, double u, double v) = 0;
    virtual void FitPlaneTextureV(int32_t plane, double v) = 0;
    virtual void FitPlaneTextureUV(int32_t plane, double u, double v) = 0;
    // Texel sizes in mm per texel with 15 fraction bits; with textureSizeWins a texture that gives its
    // own size keeps it.
    virtual void SetPlaneTexelSize(int32_t plane, int32_t u, int32_t v, bool textureSizeWins) = 0;
    virtual void SetPlaneTextureOffset(int32_t plane, int16_t u, int16_t v) = 0;
    // Sets flag bits of the plane (0x10: a window pane).
    virtual void SetPlaneFlag(int32_t plane, int32_t bits) = 0;
    // A new part group: the source element, serial 0 (the first face takes serial 1). The state before.
    virtual PartSourceState SetPartSource(ElementIndex source) = 0;
    virtual ElementIndex GetPartSource() const = 0;
    virtual int32_t NextPartSerial() = 0;
    // Links the plane to the texture mark (source, part kind, serial); -1 when none is linked.
    virtual int32_t ApplyTextureMark(ElementIndex source, int16_t partKind, int32_t serial,
                                     int32_t plane) = 0;
};

}  // namespace model
