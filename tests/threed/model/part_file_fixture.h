#pragma once
// A plan, its scene and a texture loader that enters every name it is asked for into the plan's
// table once, with a scale of 1 (ScaleX and ScaleY 32768), as the part file readers see textures.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/plan.h"
#include "threed/model/model_import.h"
#include "threed/model/plane_builders.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_loader.h"

namespace testing_support {

class NamedTextures final : public threed::TextureLoader {
  public:
    explicit NamedTextures(model::Plan& plan) : plan_(plan) {}
    int16_t LoadTexture(std::string_view name, std::string& folder) override {
        asked.push_back(std::string(name));
        folders.push_back(folder);
        model::TextureTable& t = plan_.textures;
        for (int16_t i = 0; i < t.TextureCount; ++i)
            if (t.TextureEntries[static_cast<size_t>(i)].FileName == name) return i;
        const int16_t i = t.TextureCount++;
        t.TextureCapacity = t.TextureCount;
        t.TextureEntries.resize(static_cast<size_t>(t.TextureCount) + 1);
        t.TextureFlags.resize(static_cast<size_t>(t.TextureCount) + 1);
        model::TextureEntry& e = t.TextureEntries[static_cast<size_t>(i)];
        e.FileName = std::string(name);
        e.Width = e.Height = 64;
        e.Loaded = -1;
        e.ScaleX = e.ScaleY = 32768;
        return i;
    }
    std::vector<std::string> asked;
    std::vector<std::string> folders;

  private:
    model::Plan& plan_;
};

struct PartFileFixture {
    model::Plan plan;
    threed::Scene scene{plan};
    NamedTextures textures{plan};
    threed::ModelImport import;
    threed::PartReading reading{scene, textures, import, "/data", "/program"};

    // The model faces' corners as points, face by face.
    std::vector<std::vector<model::Vertex3>> Faces(int32_t from = threed::Scene::PlaneBase) const {
        std::vector<std::vector<model::Vertex3>> faces;
        for (int32_t i = from; i < scene.PlaneCount; ++i) {
            const threed::Plane3& p = scene.PlaneAt(i);
            std::vector<model::Vertex3> corners;
            for (int16_t k = 0; k < p.CornerCount; ++k)
                corners.push_back(scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)]));
            faces.push_back(corners);
        }
        return faces;
    }
    // A face through the corners, textured by name, with texel sizes u and v.
    int32_t AddFace(std::vector<model::Vertex3> corners, std::string_view texture, int32_t u = 262144,
                    int32_t v = 262144) {
        std::string folder;
        const int16_t t = textures.LoadTexture(texture, folder);
        const platform::Result<int32_t> p = threed::AddCornerFace(scene, corners, t);
        KEST_CHECK(p.ok());
        threed::Plane3& plane = scene.PlaneAt(p.value());
        plane.TexelSizeU = u;
        plane.TexelSizeV = v;
        return p.value();
    }
    std::string TextureOf(int32_t plane) const {
        return plan.textures.TextureEntries[static_cast<size_t>(scene.PlaneAt(plane).TextureIndex)].FileName;
    }
};

}  // namespace testing_support
