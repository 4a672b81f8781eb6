#pragma once
// What the part file readers share during one load: whether textures are skipped, the colour names of
// the model, the distinct vertices of a triangle import, and the places the readers need.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/result.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"

namespace threed {

struct ImportVertex {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct ModelImport {
    // Set for one load: no texture is loaded and no face is tied to a texture mark.
    bool SkipModelTextures = false;
    std::vector<std::string> ModelColourNames = std::vector<std::string>(1);
    int16_t ModelColourCount = 0;
    std::vector<ImportVertex> ImportVertices;
    int32_t ImportVertexBase = 0;
    int32_t ImportPlaneBase = 0;
    // The exact bit patterns of an import vertex to its latest entry, and from each entry the one
    // before it of the same key, so that a large import stays linear.
    std::unordered_map<uint64_t, int32_t> importLookup;
    std::vector<int32_t> importSameKey;
};

// Where and through what the readers place a model.
struct PartReading {
    Scene& scene;
    TextureLoader& textures;
    ModelImport& import;
    std::filesystem::path dataFolder;     // the folder of tdd textures
    std::filesystem::path programFolder;  // dummy1.bmp of untextured jx3 triangles

    bool TexturesOn() const { return !import.SkipModelTextures; }
    int16_t LoadTexture(const std::string& name, const std::filesystem::path& folder);
};

// A loader for loads that skip textures: it loads nothing.
class NoTextures final : public TextureLoader {
  public:
    int16_t LoadTexture(std::string_view, std::string&) override { return 0; }
};

void ResetModelImport(const Scene& scene, ModelImport& import);
// The scene vertex of the point: equal reals give the same vertex, as rounding alone does not.
int32_t AddImportVertex(Scene& scene, ModelImport& import, float x, float y, float z);
// A triangle through points a, b and c, its axis along its first edge, 4 mm texels unless the texture
// gives its own size; a degenerate one keeps no corners.
platform::Result<int32_t> AddImportTriangle(PartReading& reading,
                                            const std::vector<std::array<float, 3>>& points, int16_t a,
                                            int16_t b, int16_t c, int16_t texture);

}  // namespace threed
