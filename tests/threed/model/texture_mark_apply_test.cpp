/*
 * Checks that a face's texture settings outlive the scene they were made in. Each face is tied to
 * a mark in the plan, keyed by source element, part kind and serial. The fixture's Build empties
 * the scene, purges the marks, adds the faces and applies their marks; a test may then change a
 * plane and record it, which makes its mark a user mark that later builds put back. Planes and
 * vertices last for one build, so tests fetch faces again after each. The other tests cover
 * fitting, purging, marks from old files and hiding by element.
 */
#include "threed/model/texture_mark_apply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "model/element_store.h"
#include "model/textures/texture_marks.h"
#include "support/slot_number_textures.h"
#include "threed/model/scene_builds.h"

namespace {

using model::ElementIndex;
using model::ScenePoint;
using threed::Plane3;

// Part of the wall's key. The old-file test gives its record the same number, or the rebuilt wall
// would not find it.
constexpr int16_t kWallKind = 12;

// A plan with textures 0-4 of 256 x 256 pixels, loaded, and the scene its builds go into.
struct MarkFixture {
    MarkFixture() { testing_support::FillLoadedTextures(plan, 5); }
    // One build as the driver runs it: the scene emptied, the marks purged, each element's faces keyed.
    // Element 5 is a 1000 x 2000 wall facing +z of the given texture; with the part, element 6 adds a
    // floor slab.
    std::vector<int32_t> Build(int16_t wallTexture, bool withPart = true) {
        // Purging before the faces are added drops marks that hold mere defaults, which are then
        // made again below, and keeps user marks waiting for their faces.
        scene.Reset3DScene();
        model::PurgeTextureMarks(plan);
        std::vector<int32_t> planes;
        // Must come before the faces of an element: the first serial taken after it is 1, for
        // element 5 and again for element 6. Lookups by key in the tests rely on that 1.
        builds.SetPartSource(ElementIndex{5});
        const std::array<ScenePoint, 4> wall{ScenePoint{0, 0, 500}, ScenePoint{1000, 0, 500},
                                             ScenePoint{1000, 2000, 500}, ScenePoint{0, 2000, 500}};
        planes.push_back(builds.AddPolygonFace(wall, wallTexture));
        builds.ApplyTextureMark(ElementIndex{5}, kWallKind, builds.NextPartSerial(), planes.back());
        if (withPart) {
            builds.SetPartSource(ElementIndex{6});
            // The corners are ordered so that the slab faces up, +y, at height 100.
            const std::array<ScenePoint, 4> slab{ScenePoint{0, 100, 0}, ScenePoint{0, 100, 900},
                                                 ScenePoint{900, 100, 900}, ScenePoint{900, 100, 0}};
            planes.push_back(builds.AddPolygonFace(slab, 1));
            builds.ApplyTextureMark(ElementIndex{6}, 27, builds.NextPartSerial(), planes.back());
        }
        // The wall is at index 0; the slab is at index 1, present only when withPart is set.
        return planes;
    }
    const model::TextureMarkTable& Marks() const { return plan.textureMarks; }

    // The order of these members matters: scene is constructed from plan, and builds from scene
    // and textures, so each must exist before the next.
    model::Plan plan;
    threed::Scene scene{plan};
    testing_support::SlotNumberTextures textures;
    threed::SceneBuilds builds{scene, textures};
};

TEST(TextureMarks, TheUsersSettingsComeBackInEveryBuildWhateverTheBuilderChose) {
    MarkFixture f;
    const int32_t wall = f.Build(0)[0];
    // A reference into the scene, valid until the next Build empties it; everything needed later
    // is copied out before that.
    Plane3& p = f.scene.PlaneAt(wall);
    ASSERT_GE(p.MarkIndex, 0);
    // The user's texture, offsets, texel sizes, axis and a projected texture.
    p.TextureIndex = 3;
    p.TextureOffsetU = 120;
    p.TextureOffsetV = -80;
    p.TexelSizeU = 200000;
    p.TexelSizeV = 300000;
    p.AxisEnd = p.VertexIndices[3];  // up the wall
    p.Flags = threed::ProjectedTexture | threed::Marked | threed::TwoSided;
    // The axis is compared by coordinates, because vertex indices mean nothing once the scene has
    // been rebuilt.
    const model::Vertex3 axisOrigin = f.scene.VertexAt(p.AxisOrigin);
    const model::Vertex3 axisEnd = f.scene.VertexAt(p.AxisEnd);
    // Recording has to move this stamp, or code that watches it would not notice that the marks
    // changed.
    const int32_t stamp = f.plan.stamps.At(model::TagTextureMarks);
    threed::RecordPlaneTextureMark(f.scene, wall);
    EXPECT_NE(f.plan.stamps.At(model::TagTextureMarks), stamp);

    // 0 is the texture of the first build and 2 a different one; both must give way to the user's
    // 3. The second round also shows that the mark survives a further purge.
    for (int16_t builderTexture : {0, 2}) {
        SCOPED_TRACE(builderTexture);
        const int32_t again = f.Build(builderTexture)[0];
        const Plane3& q = f.scene.PlaneAt(again);
        EXPECT_EQ(q.TextureIndex, 3);
        EXPECT_EQ(q.TextureOffsetU, 120);
        EXPECT_EQ(q.TextureOffsetV, -80);
        EXPECT_EQ(q.TexelSizeU, 200000);
        EXPECT_EQ(q.TexelSizeV, 300000);
        EXPECT_EQ(q.Flags, threed::ProjectedTexture) << "only the projected-texture bit survives";
        EXPECT_EQ(f.scene.VertexAt(q.AxisOrigin), axisOrigin);
        EXPECT_EQ(f.scene.VertexAt(q.AxisEnd), axisEnd);
        EXPECT_EQ(f.Marks().TextureMarkCount, 2) << "a mark per face, however often built";
    }
}

TEST(TextureMarks, BuildsWithoutChangesKeepEveryMarkHoldingTheSameDefaults) {
    MarkFixture f;
    f.Build(0);
    // Copied by value, since the builds below rewrite the table, and cut at TextureMarkCount
    // because the vector may hold spare elements behind it.
    const std::vector<model::TextureMark> first(f.Marks().TextureMarks.begin(),
                                                f.Marks().TextureMarks.begin() + f.Marks().TextureMarkCount);
    // If purging left default marks behind, the two faces would add two marks a build, 2 + 20 * 2
    // = 42 in the end.
    for (int n = 0; n < 20; ++n) f.Build(0);
    ASSERT_EQ(f.Marks().TextureMarkCount, 2);
    for (size_t i = 0; i < first.size(); ++i) {
        const model::TextureMark& m = f.Marks().TextureMarks[i];
        EXPECT_NE(m.MarkFlags & model::MarkHoldsDefaults, 0);
        // Finding each mark at its own index shows that no two marks share a key.
        EXPECT_EQ(model::FindTextureMark(f.plan, m.PartSource, m.PartKind, m.PartSerial),
                  static_cast<int16_t>(i));
    }
    // The same records, found in whatever order the purge left them.
    for (const model::TextureMark& m : first) {
        const int16_t i = model::FindTextureMark(f.plan, m.PartSource, m.PartKind, m.PartSerial);
        ASSERT_GE(i, 0);
        EXPECT_EQ(f.Marks().TextureMarks[static_cast<size_t>(i)], m);
    }
}

TEST(TextureMarks, AFaceFittedAlongVWithUnequalTexelsIsFreeWhenAppliedAndFittedWhenRecorded) {
    MarkFixture f;
    const int32_t wall = f.Build(0)[0];
    Plane3& p = f.scene.PlaneAt(wall);
    // 2000 mm over 256 texels along v; another size along u.
    p.TexelSizeV = 2000 * 32768 / 256;
    p.TexelSizeU = 131072;
    EXPECT_EQ(threed::PlaneFitMode(f.scene, wall, 2, false), 1);
    // A value no fit here produces, so the 1 below must have been written by the recording.
    f.scene.plan().textureMarks.TextureMarks[static_cast<size_t>(p.MarkIndex)].FitMode = 7;
    threed::RecordPlaneTextureMark(f.scene, wall);
    EXPECT_EQ(f.Marks().TextureMarks[static_cast<size_t>(p.MarkIndex)].FitMode, 1);

    // As the builder's own settings: one axis only and unequal texels is no fit.
    MarkFixture g;
    g.scene.Reset3DScene();
    const std::array<ScenePoint, 4> wallPoints{ScenePoint{0, 0, 500}, ScenePoint{1000, 0, 500},
                                               ScenePoint{1000, 2000, 500}, ScenePoint{0, 2000, 500}};
    const int32_t face = g.builds.AddPolygonFace(wallPoints, 0);
    g.scene.PlaneAt(face).TexelSizeV = 2000 * 32768 / 256;
    g.scene.PlaneAt(face).TexelSizeU = 131072;
    const int16_t m = threed::ApplyTextureMark(g.scene, g.textures, 5, kWallKind, 1, face);
    ASSERT_GE(m, 0);
    EXPECT_EQ(g.Marks().TextureMarks[static_cast<size_t>(m)].FitMode, 0);
    // A plane index of -1 stands for no face and yields 0.
    EXPECT_EQ(threed::ApplyTextureMark(g.scene, g.textures, 5, kWallKind, 2, -1), 0);
}

TEST(TextureMarks, PurgeKeepsUserMarksWithoutTheirPlanesAndDropsDeadAndDefaultOnes) {
    MarkFixture f;
    // The slab's mark becomes a user mark by being recorded, while the wall's still holds
    // defaults. With the dead one that makes three, of which one may survive.
    const int32_t part = f.Build(0)[1];
    threed::RecordPlaneTextureMark(f.scene, part);
    // A dead mark, as a damaged or old file may hold.
    const int16_t dead = model::AllocTextureMark(f.plan);
    f.plan.textureMarks.TextureMarks[static_cast<size_t>(dead)].PartSource = 9;
    ASSERT_EQ(f.Marks().TextureMarkCount, 3);

    model::PurgeTextureMarks(f.plan);
    // The survivor moves to index 0 and the capacity shrinks with the count, so mark indices held
    // from before a purge are no longer valid.
    ASSERT_EQ(f.Marks().TextureMarkCount, 1);
    EXPECT_EQ(f.Marks().TextureMarkCapacity, 1);
    const model::TextureMark& kept = f.Marks().TextureMarks[0];
    EXPECT_EQ(kept.PartSource, 6);
    EXPECT_EQ(kept.PlaneIndex, -1) << "no plane of the scene about to go";
    EXPECT_EQ(model::FindTextureMark(f.plan, 6, 27, 1), 0);

    // A sheet build leaves the placed part out: its user mark stays, and comes back with the part.
    f.Build(2, false);
    EXPECT_EQ(model::FindTextureMark(f.plan, 6, 27, 1) >= 0, true);
    f.Build(2, false);
    const int32_t back = f.Build(2)[1];
    // The returning slab takes up its old mark instead of getting a second one, which leaves two:
    // the slab's and the wall's new default.
    EXPECT_EQ(f.scene.PlaneAt(back).MarkIndex, model::FindTextureMark(f.plan, 6, 27, 1));
    EXPECT_EQ(f.Marks().TextureMarkCount, 2);

    // Recording a face without a mark records nothing.
    f.scene.PlaneAt(back).MarkIndex = -1;
    threed::RecordPlaneTextureMark(f.scene, back);
    EXPECT_EQ(f.Marks().TextureMarkCount, 2);
}

TEST(TextureMarks, AMarkFromAnOldFileTakesItsAxisFromTheRebuiltFaceOnce) {
    MarkFixture f;
    model::OldTextureMark old;
    old.InUse = -1;
    old.Source = 5;
    old.Serial = 1;
    old.Kind = kWallKind;
    old.Texture = 4;
    old.TexelSizeU = old.TexelSizeV = 150000;
    old.Flags = 0x0100;  // a user mark; the high byte is kept aside
    model::LoadOldTextureMarks(f.plan, {old, model::OldTextureMark{}}, 1);
    // The flag tells the next build to take the axis from the face itself, since the mark has no
    // axis points of its own yet.
    ASSERT_NE(f.Marks().TextureMarks[0].MarkFlags & model::MarkAxisPending, 0);

    const int32_t wall = f.Build(0, false)[0];
    const Plane3& p = f.scene.PlaneAt(wall);
    EXPECT_EQ(p.TextureIndex, 4);
    EXPECT_EQ(f.scene.VertexCount, 4) << "the face's own axis, no vertex added";
    const model::TextureMark& m = f.Marks().TextureMarks[0];
    EXPECT_EQ(m.MarkFlags & model::MarkAxisPending, 0);
    // The points are kept relative, not as scene coordinates: the wall's bottom edge lies at z =
    // 500 but is stored with z = 0.
    EXPECT_EQ(m.AxisPoints, (std::array<int32_t, 6>{0, 0, 0, 1000, 0, 0}));
    // The high byte of the old flags: 0x0100 >> 8 = 1.
    EXPECT_EQ(m.Reserved[0], 1);

    // The pending flag is now off, so this build works from the stored points, and the axis end
    // comes back at z = 500.
    const int32_t again = f.Build(0, false)[0];
    EXPECT_EQ(f.scene.VertexAt(f.scene.PlaneAt(again).AxisEnd), (model::Vertex3{1000, 0, 500}));
}

TEST(TextureMarks, HidingReachesTheChosenElementsFacesButNeverTheGround) {
    MarkFixture f;
    f.Build(0);
    const std::array<ScenePoint, 4> ground{ScenePoint{-10, 0, -10}, ScenePoint{-10, 0, 10},
                                           ScenePoint{10, 0, 10}, ScenePoint{10, 0, -10}};
    const int32_t g = f.builds.AddPolygonFace(ground, 4);
    // The ground belongs to no element, so its mark has kNoElement as source; this is what keeps
    // it out of both ways of hiding below.
    f.builds.ApplyTextureMark(model::kNoElement, 0, 0, g);
    // Element 6 a placed part on the exterior layer, element 5 not.
    f.plan.elements.ElementPool.resize(std::max<size_t>(f.plan.elements.ElementPool.size(), 8));
    f.plan.elements.At(ElementIndex{6}).Flags = model::KindCode(model::KindGaikouPart);
    // Makes a layer list of one element: the head is 6 and its LayerNext ends the walk.
    f.plan.elements.LayerHeads[model::LayerGaikou].Head = ElementIndex{6};
    f.plan.elements.At(ElementIndex{6}).LayerNext = model::kNoElement;

    threed::SetGaikou3DVisible(f.scene, false);
    const auto hidden = [&f](int32_t plane) { return (f.scene.PlaneAt(plane).Flags & threed::Hidden) != 0; };
    // Planes are numbered from PlaneBase in the order added: the wall first, then the slab.
    EXPECT_FALSE(hidden(threed::Scene::PlaneBase));
    EXPECT_TRUE(hidden(threed::Scene::PlaneBase + 1));
    EXPECT_FALSE(hidden(g));

    // Indexed by element number, with -1 marking an element as chosen; eight entries reach past
    // elements 5 and 6.
    const std::vector<int16_t> all(8, -1);
    threed::UpdateMarkedPlaneVisibility(f.scene, all, false);
    EXPECT_TRUE(hidden(threed::Scene::PlaneBase));
    EXPECT_FALSE(hidden(g)) << "the ground's source is -1";
    // Showing clears the bit whichever call set it: the slab was already hidden through its layer.
    threed::UpdateMarkedPlaneVisibility(f.scene, all, true);
    EXPECT_FALSE(hidden(threed::Scene::PlaneBase));
    EXPECT_FALSE(hidden(threed::Scene::PlaneBase + 1));
}

}  // namespace
