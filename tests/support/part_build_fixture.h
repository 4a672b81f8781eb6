#pragma once
// A scene for the small part builders: textures named by their slot (256 x 256), foundation top 400,
// eaves of floor 1 at 2800.
#include <cstdint>
#include <vector>

#include "model/plan.h"
#include "model/textures/texture_marks.h"
#include "support/scene_faces.h"
#include "support/slot_number_textures.h"
#include "threed/model/part_builders.h"
#include "threed/model/scene_builds.h"
#include "threed/model/scene_store.h"

namespace testing_support {

struct PartFixture {
    PartFixture() {
        FillLoadedTextures(plan, 30);
        NameSurfaceTexturesBySlot(plan);
        plan.BukkenData.Kiso = 400;
        plan.BukkenData.Noki1 = 2800;
        plan.BukkenData.DouHeight = 0;
    }
    std::vector<model::Vertex3> Corners(int32_t plane) const { return FaceCorners(scene, plane); }
    int32_t Faces() const { return FaceCount(scene); }
    const model::TextureMark& MarkOf(int32_t plane) const { return FaceMark(plan, scene, plane); }
    model::Plan plan;
    threed::Scene scene{plan};
    SlotNumberTextures textures;
    threed::SceneBuilds builds{scene, textures};
    threed::PartBuildEnv env{builds, 60, false};
};

}  // namespace testing_support
