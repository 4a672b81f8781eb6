/*
 * Checks a built scene against a recording of the same build, from the number of planes down to
 * corners, texture, flags and hole parent. The recording counts faces from 0 and the store from
 * PlaneBase, so face k is compared with plane PlaneBase + k, and both builds must add their planes
 * in the same order.
 */
#pragma once
// The same build run into the recording scene and into the 3-D scene store: the store must hold, plane
// for plane, the faces the recording lists.
#include <gtest/gtest.h>

#include <string>

#include "model/plan.h"
#include "recording_scene.h"
#include "support/slot_number_textures.h"
#include "threed/model/scene_builds.h"

namespace stairs_testing {

using testing_support::NameSurfaceTexturesBySlot;
using testing_support::SlotNumberTextures;

inline void ExpectSceneHolds(const threed::Scene& scene, const RecordingScene& recorded) {
    // A wrong count ends the check here, before the loop could ask for planes the scene lacks.
    ASSERT_EQ(scene.PlaneCount - threed::Scene::PlaneBase, static_cast<int32_t>(recorded.faces.size()));
    for (size_t k = 0; k < recorded.faces.size(); ++k) {
        SCOPED_TRACE("face " + std::to_string(k));
        const RecordedFace& face = recorded.faces[k];
        const threed::Plane3& plane = scene.PlaneAt(threed::Scene::PlaneBase + static_cast<int32_t>(k));
        ASSERT_EQ(plane.CornerCount, static_cast<int16_t>(face.points.size()));
        for (size_t c = 0; c < face.points.size(); ++c) {
            const model::Vertex3& v = scene.VertexAt(plane.VertexIndices[c]);
            EXPECT_EQ(v.x, face.points[c].x);
            EXPECT_EQ(v.height, face.points[c].height);
            // The plan's y is the scene's z.
            EXPECT_EQ(v.z, face.points[c].y);
        }
        EXPECT_EQ(plane.TextureIndex, face.slot);
        EXPECT_EQ(plane.Flags, face.flags);
        // A plane that is no hole is its own parent in the store, where the recording has -1.
        const int32_t parent = face.parent >= 0 ? threed::Scene::PlaneBase + face.parent
                                                : threed::Scene::PlaneBase + static_cast<int32_t>(k);
        EXPECT_EQ(plane.ParentPlane, parent);
    }
}

}  // namespace stairs_testing
