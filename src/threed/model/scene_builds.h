#pragma once
// The scene store as the 3-D builders of the other subsystems see it (model::SceneBuilder): their
// faces go through the plane builders, their textures through the texture loader.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/scene_builder.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"

namespace threed {

struct SceneBuildContext;

// A builder's face that failed (a texel size beyond 32 bits) is not added: its index is -1, and the
// setters ignore planes the table does not hold.
class SceneBuilds final : public model::SceneBuilder {
  public:
    SceneBuilds(Scene& scene, TextureLoader& textures) : scene_(scene), textures_(textures) {}

    std::string SurfaceTextureFile(int16_t slot) override;
    int32_t LoadTexture(std::string_view file, std::string_view folder) override;
    int32_t AddTrianglePlane(const std::array<model::ScenePoint, 3>& points, int32_t texture) override;
    int32_t AddQuadPlane(const std::array<model::ScenePoint, 4>& points, int32_t texture,
                         bool hashed) override;
    int32_t AddPentagonPlane(const std::array<model::ScenePoint, 5>& points, int32_t texture) override;
    int32_t AddPolygonFace(std::span<const model::ScenePoint> corners, int32_t texture) override;
    std::optional<model::SceneBox> SceneBounds() const override;
    void AddPlaneHole(int32_t parent, int32_t child) override;
    bool TextureHasSize(int32_t texture) const override;
    void SetPlaneTextureScale(int32_t plane, double u, double v) override;
    void FitPlaneTextureV(int32_t plane, double v) override;
    void FitPlaneTextureUV(int32_t plane, double u, double v) override;
    void SetPlaneTexelSize(int32_t plane, int32_t u, int32_t v, bool textureSizeWins) override;
    void SetPlaneTextureOffset(int32_t plane, int16_t u, int16_t v) override;
    void SetPlaneFlag(int32_t plane, int32_t bits) override;
    model::PartSourceState SetPartSource(model::ElementIndex source) override;
    model::ElementIndex GetPartSource() const override { return source_; }
    int32_t NextPartSerial() override;
    // The face takes the user's settings of its mark back, or its own are recorded there.
    int32_t ApplyTextureMark(model::ElementIndex source, int16_t partKind, int32_t serial,
                             int32_t plane) override;

    // The build this store serves while one runs (scene_build_context.h); null between builds.
    void SetContext(SceneBuildContext* context) { context_ = context; }
    SceneBuildContext* Context() const { return context_; }

  private:
    bool Holds(int32_t plane) const;

    Scene& scene_;
    TextureLoader& textures_;
    model::ElementIndex source_;
    int16_t serial_ = 0;
    SceneBuildContext* context_ = nullptr;
};

}  // namespace threed
