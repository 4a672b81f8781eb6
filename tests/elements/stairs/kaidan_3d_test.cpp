// The 3-D stairs recorded face by face: heights of a run, the winders of a landing, which chains are
// built, the bands of the side walls, and the faces of a U stairs in the order the build lists them.
#include "elements/stairs/kaidan_3d.h"

#include <gtest/gtest.h>

#include <utility>

#include "editor/editor_fixture.h"
#include "editor/plugins.h"
#include "elements/stairs/kaidan_parts.h"
#include "elements/stairs/stairs_plugin.h"
#include "model/element_builders.h"
#include "model/records/stairs_records.h"
#include "recording_scene.h"
#include "scene_listing.h"
#include "stairs_fixture.h"

namespace {

using stairs_testing::RecordedFace;
using stairs_testing::RecordingScene;

// Builds stairs in a plan with a 4000 square outline and records the faces, so that points, kinds,
// slots and order can be checked. A test adds its parts, sets heights through Record, calls Build
// for the whole plan and then reads the faces back. The outline decides what is built: a chain
// well inside it yields no faces, which is why the other tests let theirs cross x = 4000 or lie
// beyond it.
struct SceneFixture : stairs_testing::StairsFixture {
    SceneFixture() {
        model_testing::AddElement(plan, model::LayerIndex{7}, model::KindGaisyu,
                                  {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}});
    }
    // The returned element is the first of the chain, the one that the faces of all its parts name
    // as their source.
    model::ElementIndex Chain(std::vector<model::Point> line) {
        return stairs::MakeKaidanAlongLine(plan, line, {model::LayerIndex{1}, false, false, 910, -1});
    }
    // Returns the record itself and not a copy. Heights set through it count only if they are set
    // before Build.
    model::KaidanRecord& Record(model::ElementIndex e) {
        return plan.records.KaidanRecords[plan.elements.At(e).KindIndex];
    }
    void Build() { stairs::MakeKaidan3DAll(plan, {scene, 60}); }
    // Keeps the order of recording, which the callers rely on to pair risers with treads. The
    // pointers lead into scene.faces, so call this after the build.
    std::vector<const RecordedFace*> Of(int16_t kind, int32_t slot) const {
        std::vector<const RecordedFace*> out;
        for (const RecordedFace& f : scene.faces)
            if (f.kind == kind && f.slot == slot) out.push_back(&f);
        return out;
    }
    // Tells treads, whose points share one height, from risers. A face without points counts as
    // level.
    static bool Level(const RecordedFace& f) {
        for (const auto& p : f.points)
            if (p.height != f.points[0].height) return false;
        return true;
    }

    RecordingScene scene;
};

TEST(Kaidan3D, AFourStepRunFromZeroTo2800RisesBy560WithItsLastTreadOneStepBelowTheTop) {
    SceneFixture f;
    const model::ElementIndex run = f.Chain({{3500, 1000}, {4500, 1000}});
    ASSERT_EQ(f.Record(run).StepCount, 4);
    f.Record(run).EndHeight = 2800;
    f.Build();
    const auto steps = f.Of(stairs::PartKindKaidan, stairs::kKaidanStepSlot);
    // Four steps of two faces each, the riser ahead of its tread, hence the indices 2j and 2j + 1
    // below.
    ASSERT_EQ(steps.size(), 8u);
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const RecordedFace& riser = *steps[size_t(2 * j)];
        const RecordedFace& tread = *steps[size_t(2 * j + 1)];
        // The 1000 long run is split into four treads of 250, so the risers stand at 3500, 3750,
        // 4000 and 4250.
        EXPECT_EQ(riser.points[0].x, 3500 + 250 * j);
        EXPECT_EQ(riser.points[0].height, 560 * j);
        EXPECT_EQ(riser.points[2].height, 560 * (j + 1));
        EXPECT_TRUE(SceneFixture::Level(tread));
        // The rise is 2800 / (4 + 1) = 560, one more rise than there are treads. The last tread
        // lies at 2240, and the step up to 2800 belongs to whatever follows the run.
        EXPECT_EQ(tread.points[0].height, 560 * (j + 1));
    }
    EXPECT_EQ(f.Of(stairs::PartKindKaidan, stairs::kKaidanWallSlot).size(), 1u);
}

TEST(Kaidan3D, AThreeStepLandingHasItsEntryRiserTwoWinderRisersAndThreeTreads) {
    SceneFixture f;
    stairs::KaidanChain chain;
    stairs::MakeKaidanPart(f.plan, chain, {model::LayerIndex{1}, false, false, 910, -1}, 1, 0, {4500, 1000},
                           model::KaidanPartLandingA, 910);
    // Guards the counts below: three steps mean an entry riser, two risers between the winders and
    // three treads.
    ASSERT_EQ(f.Record(chain.first).StepCount, 3);
    f.Record(chain.first).EndHeight = 2800;
    f.Build();
    int risers = 0, treads = 0, triangles = 0;
    for (const RecordedFace* face : f.Of(stairs::PartKindKaidan, stairs::kKaidanStepSlot)) {
        (SceneFixture::Level(*face) ? treads : risers) += 1;
        triangles += face->points.size() == 3 ? 1 : 0;
    }
    EXPECT_EQ(risers, 3);
    EXPECT_EQ(treads, 3);
    EXPECT_EQ(triangles, 1);
}

TEST(Kaidan3D, AChainInsideTheOutlineShrunkBy90MakesNothing) {
    SceneFixture f;
    // This line stays 1000 away from the outline on its nearest sides, far more than the 90 it is
    // shrunk by.
    f.Chain({{1000, 1000}, {3000, 1000}, {3000, 3000}});
    f.Build();
    EXPECT_TRUE(f.scene.faces.empty());
}

TEST(Kaidan3D, WallBoxesOf1700AreBandsOf700900And100AndLowBoxesOneBand) {
    RecordingScene scene;
    stairs::KaidanWallBox box;
    box.q = {1000, 0, 0};
    box.heightStart = box.heightEnd = 1700;
    stairs::AddKaidanWallBox(scene, box, 3);
    // Three bands of four faces. Neither cap is set, so the ends of the box stay open.
    ASSERT_EQ(scene.faces.size(), 12u);
    // Running sums of the band heights: 700, then 700 + 900 = 1600, then the remaining 100 up to
    // 1700.
    const int32_t tops[] = {700, 1600, 1700};
    for (int band = 0; band < 3; ++band) {
        SCOPED_TRACE(band);
        // The top is the last of the four faces in each band.
        const RecordedFace& top = scene.faces[size_t(4 * band + 3)];
        EXPECT_EQ(top.points[0].height, tops[band]);
        EXPECT_EQ(top.kind, stairs::PartKindKaidanWall);
    }
    RecordingScene low;
    box.heightStart = box.heightEnd = 900;
    box.capStart = box.capEnd = true;
    stairs::AddKaidanWallBox(low, box, 3);
    // 900 high gives a single band: its four faces and the two caps.
    EXPECT_EQ(low.faces.size(), 6u);
}

// The listing of a part as the build adds its faces, every side open: (part kind, surface slot).
using Listing = std::vector<std::pair<int16_t, int32_t>>;
void Add(Listing& l, int count, int16_t kind, int32_t slot) {
    for (int k = 0; k < count; ++k) l.push_back({kind, slot});
}
// A band has four faces plus one for each closed end, so faces is 4, 5 or 6.
void AddBox(Listing& l, int bands, int faces) {
    Add(l, bands * faces, stairs::PartKindKaidanWall, stairs::kKaidanWallSlot);
}
// A run lists its riser and tread pairs, one face in the wall slot, then two three-band boxes
// closed at one end. The first run of a chain has two more such boxes.
void AddRun(Listing& l, int n, bool first) {
    Add(l, 2 * n, stairs::PartKindKaidan, stairs::kKaidanStepSlot);
    Add(l, 1, stairs::PartKindKaidan, stairs::kKaidanWallSlot);
    AddBox(l, 3, 5);
    AddBox(l, 3, 5);
    if (!first) return;
    AddBox(l, 3, 5);
    AddBox(l, 3, 5);
}
// The six step faces of a landing, three risers and three treads, do not come together: two
// precede the wall boxes and four follow them. The listing is compared in order, so this split
// matters.
void AddLanding(Listing& l) {
    Add(l, 2, stairs::PartKindKaidan, stairs::kKaidanStepSlot);
    Add(l, 1, stairs::PartKindKaidan, stairs::kKaidanWallSlot);
    AddBox(l, 1, 6);
    AddBox(l, 3, 5);
    AddBox(l, 3, 4);
    Add(l, 4, stairs::PartKindKaidan, stairs::kKaidanStepSlot);
}

TEST(Kaidan3D, AUStairsListsItsFacesInTheBuildsOrderWithSerialsFromOne) {
    SceneFixture f;
    // Each landing takes 910 off the legs it joins: 3000 - 910 = 2090 for the outer runs and 2000
    // - 2 * 910 = 180 for the middle one.
    const model::ElementIndex first = f.Chain({{5000, 0}, {8000, 0}, {8000, 2000}, {5000, 2000}});
    f.Record(first).EndHeight = 2800;
    f.Build();
    // Runs of 2090, 180 and 2090 mm between the two landings: 9, 0 and 9 steps.
    Listing expected;
    AddRun(expected, 9, true);
    AddLanding(expected);
    // The short middle run still lists one riser and tread pair, hence 1 here.
    AddRun(expected, 1, false);
    AddLanding(expected);
    AddRun(expected, 9, false);
    Listing got;
    for (size_t k = 0; k < f.scene.faces.size(); ++k) {
        const RecordedFace& face = f.scene.faces[k];
        got.push_back({face.kind, face.slot});
        // Serials run on across the parts of the chain without restarting: 79 + 40 + 33 + 40 + 49
        // faces give 1 to 241.
        EXPECT_EQ(face.serial, int32_t(k + 1));
        EXPECT_EQ(face.source, first);
    }
    EXPECT_EQ(got, expected);
}

TEST(Kaidan3D, TheSceneStoreHoldsTheFacesTheRecordingListsAfterTheSameBuild) {
    SceneFixture f;
    const model::ElementIndex first = f.Chain({{5000, 0}, {8000, 0}, {8000, 2000}, {5000, 2000}});
    f.Record(first).EndHeight = 2800;
    f.Build();
    stairs_testing::NameSurfaceTexturesBySlot(f.plan);
    threed::Scene scene(f.plan);
    stairs_testing::SlotNumberTextures textures;
    threed::SceneBuilds builds(scene, textures);
    // Same plan and same step argument as the recorded build, so the two results can be compared
    // face by face.
    stairs::MakeKaidan3DAll(f.plan, {builds, 60});
    stairs_testing::ExpectSceneHolds(scene, f.scene);
}

TEST(Kaidan3D, TheStairsRowBuildsIntoTheSceneTheBuildHandsIt) {
    editor_testing::EditorFixture f;
    model_testing::AddElement(f.plan, model::LayerIndex{7}, model::KindGaisyu,
                              {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}});
    stairs::MakeKaidanAlongLine(f.plan, std::vector<model::Point>{{3500, 1000}, {4500, 1000}},
                                {model::LayerIndex{1}, false, false, 910, -1});
    editor::Plugins plugins;
    stairs::Register(plugins);
    const std::vector<const editor::SceneBuildRow*> rows = plugins.SceneBuildsOf(model::SceneStage::Stairs);
    // Also rules out a second row registered for this stage, which would build the stairs twice.
    ASSERT_EQ(rows.size(), 1u);
    RecordingScene scene;
    EXPECT_TRUE(rows[0]->build(f.editor, scene).ok());
    // No height is set on this run, so the test asks only that the row reaches the scene it is
    // handed, not where the faces lie.
    EXPECT_FALSE(scene.faces.empty());
}

}  // namespace
