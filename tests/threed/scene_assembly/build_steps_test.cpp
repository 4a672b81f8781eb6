// The steps of the two 3-D builds and what differs between them, as the plan model asks for them.
#include "threed/scene_assembly/build_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "build_fixture.h"
#include "elements/fittings/fitting_cut.h"
#include "elements/roofs/roof_planes.h"
#include "elements/rooms/room_scene_rows.h"
#include "model/floor_levels.h"
#include "model/indices.h"
#include "model/scene_builder.h"
#include "platform/log.h"
#include "threed/model/model_files.h"
#include "threed/model/model_import.h"
#include "threed/model/part_builders.h"
#include "threed/model/scene_build_context.h"
#include "threed/model/texture_mark_apply.h"
#include "threed/model/wall_faces.h"
#include "threed/scene_assembly/make_3d_scene.h"
#include "threed/scene_assembly/td_class.h"

namespace {

using build_testing::BuildFixture;
using threed::build::BuildEntry;

// Runs one of the two builds on the fixture's home. The TDClass object is gone when this returns;
// the faces are read afterwards from the home's scene.
void Build(BuildFixture& f, BuildEntry entry) {
    if (entry == BuildEntry::Scene) {
        threed::build::Make3DScene(f.editor, f.home);
    } else {
        threed::build::TDClass td(f.editor, f.home);
        td.Make3DAllData();
    }
}

// The mark must come from FacesOf, which has already compared its plane number with the scene's
// count; nothing is checked again here.
int16_t TextureOf(BuildFixture& f, const model::TextureMark* mark) {
    return f.home.SceneOf(f.plan).PlaneAt(mark->PlaneIndex).TextureIndex;
}

// Outdoor floors: which rooms give slabs and with which texture.
TEST(BuildSteps, OutdoorFloorsBuildTheirSlabs) {
    struct Case {
        const char* what;
        model::FloorIndex floor;
        int16_t flags;
        int16_t subType;
        int16_t douHeight;
        BuildEntry entry;
        int16_t topTexture;  // -1: no slab
    };
    // Neighbouring rows differ in little, so a failure points at one rule. Flags 0x21 are the
    // porch's 1 plus bit 0x20, and sub type 0x280 is 0x80 plus bit 0x200. The band heights lie on
    // both sides of the eaves below the floor: 5000 and 3000 around 3400 for floor 2, 7000 and
    // 5000 around 6200 for floor 3. So 5000 gives different textures on the two floors.
    const std::vector<Case> cases{
        {"a porch", model::kFloor1, 1, 0x80, 0, BuildEntry::Scene, rooms::kPorchTextureSlot},
        {"a selected outdoor room", model::kFloor1, 0x21, 0x80, 0, BuildEntry::Scene, -1},
        {"an indoor room", model::kFloor1, 1, 0, 0, BuildEntry::Scene, -1},
        {"bit 0x200: no slab", model::kFloor1, 1, 0x280, 0, BuildEntry::Scene, -1},
        {"floor 2 below the band", model::kFloor2, 1, 0x80, 5000, BuildEntry::Scene, threed::kGaiheki1Slot},
        {"floor 2 above the band", model::kFloor2, 1, 0x80, 3000, BuildEntry::Scene, threed::kGaiheki2Slot},
        {"floor 3 above the band", model::kFloor3, 1, 0x80, 5000, BuildEntry::Scene, threed::kGaiheki2Slot},
        {"floor 3 below the band", model::kFloor3, 1, 0x80, 7000, BuildEntry::Scene, threed::kGaiheki1Slot},
        {"a sheet build's balcony", model::kFloor2, 1, 0x80, 5000, BuildEntry::AllData,
         rooms::kVerandaTextureSlot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildFixture f;
        f.plan.BukkenData.DouHeight = c.douHeight;
        const model::ElementIndex room = f.AddRoom(c.floor, c.flags, c.subType);
        Build(f, c.entry);
        const auto tops = f.FacesOf(room, threed::PartKindSlabTop);
        // Faces of every part kind are asked for here, so a room that left a side or underside
        // without a top would fail too.
        if (c.topTexture < 0) {
            EXPECT_TRUE(f.FacesOf(room).empty());
            continue;
        }
        // An assertion, because the next line reads the first entry; a failure ends the test with
        // the remaining cases unrun.
        ASSERT_EQ(tops.size(), 1u);
        EXPECT_EQ(TextureOf(f, tops[0]), c.topTexture);
    }
}

// The area replaces the default ground in the perspective build, while the sheet build lays that
// ground even when an area is there.
TEST(BuildSteps, TheDefaultGroundUnlessAnExteriorAreaIsBuilt) {
    struct Case {
        const char* what;
        bool area;
        BuildEntry entry;
        bool ground;
    };
    for (const Case& c : std::vector<Case>{{"nothing in layer 11", false, BuildEntry::Scene, true},
                                           {"one exterior area", true, BuildEntry::Scene, false},
                                           {"a sheet build with an area", true, BuildEntry::AllData, true}}) {
        SCOPED_TRACE(c.what);
        BuildFixture f;
        f.AddRoom(model::kFloor1, 1, 0x80);
        if (c.area)
            f.AddElement(model::LayerGaikou, model::KindGaikouArea, 0, {{0, 0}, {100, 0}, {100, 100}});
        Build(f, c.entry);
        // The default ground comes from no element, so its mark is looked up under kNoElement, and
        // there must be exactly one.
        EXPECT_EQ(f.FacesOf(model::kNoElement, threed::PartKindGround).size(), c.ground ? 1u : 0u);
    }
}

TEST(BuildSteps, PorchColumnsStandOnFloor1Only) {
    for (const model::FloorIndex floor : {model::kFloor1, model::kFloor2, model::kFloor3}) {
        SCOPED_TRACE(floor.value());
        BuildFixture f;
        const model::ElementIndex column =
            f.AddKabe(floor, {1000, 1000}, {1000, 1000}, model::KabeTypePorchHasira);
        Build(f, BuildEntry::Scene);
        // One comparison covers both directions: on floor 1 the list must not be empty, on floors
        // 2 and 3 it must be.
        EXPECT_EQ(f.FacesOf(column).empty(), floor != model::kFloor1);
    }
}

// The sheet build leaves out the walls standing inside the outline shrunk by half a wall.
TEST(BuildSteps, TheSheetBuildSkipsWallsInsideTheOutline) {
    for (const BuildEntry entry : {BuildEntry::Scene, BuildEntry::AllData}) {
        BuildFixture f;
        f.AddOutline(model::kFloor1);
        // The outline runs from 0 to 9100 and from 0 to 7280. This wall at x = 4000, from y = 1000
        // to 6000, keeps at least 1000 from its edges, whereas the outer wall lies on the edge y =
        // 0 and must be built by both entries.
        const model::ElementIndex inner =
            f.AddKabe(model::kFloor1, {4000, 1000}, {4000, 6000}, model::KabeTypeWall);
        const model::ElementIndex outer = f.AddKabe(model::kFloor1, {0, 0}, {9100, 0}, model::KabeTypeWall);
        Build(f, entry);
        // Empty is expected for the sheet build and not empty for the perspective build, so the
        // same line fails if either treats the inner wall like the other.
        EXPECT_EQ(f.FacesOf(inner, threed::PartKindKabeFace).empty(), entry == BuildEntry::AllData);
        // Its foundation is laid either way.
        EXPECT_FALSE(f.FacesOf(inner, threed::PartKindKiso).empty());
        EXPECT_FALSE(f.FacesOf(outer, threed::PartKindKabeFace).empty());
        EXPECT_NE(f.plan.wide.Model3DReady, 0);
    }
}

// A row that answers an error and one whose builder throws stop the build alike; the log names the row.
TEST(BuildSteps, AFailedPerspectiveBuildTellsTheUser) {
    using Failure = BuildFixture::Failure;
    // The two log texts differ by one step: a thrown exception gets a further "3-D build: " before
    // the row's name, an answered error does not.
    for (const auto& [how, logged] :
         {std::pair{Failure::Answers, "3-D build stopped: stairs: stairs failed"},
          std::pair{Failure::Throws, "3-D build stopped: 3-D build: stairs: stairs failed"}}) {
        SCOPED_TRACE(logged);
        BuildFixture f;
        // A known shape is set beforehand, so the check after the build shows that a failed build
        // leaves the pointer as it found it.
        f.view.pointer = editor::PointerShape::Cross;
        f.FailingStairs(how);
        // The capture has to exist before the build starts, or the line about the stop would be
        // written without it.
        platform::LogCapture log;
        threed::build::Make3DScene(f.editor, f.home);
        EXPECT_FALSE(f.wait.open);
        // Guards the two checks below, since front() and back() of an empty vector are undefined.
        ASSERT_FALSE(f.wait.log.empty());
        EXPECT_EQ(f.wait.log.front(), std::string("open ") + threed::build::kBuildMessage + " 11");
        EXPECT_EQ(f.wait.log.back(), "close");
        EXPECT_EQ(f.view.pointer, editor::PointerShape::Cross);
        // A stopped build must not mark the model as ready, even though the stages before the
        // stairs have already run.
        EXPECT_EQ(f.plan.wide.Model3DReady, 0);
        ASSERT_EQ(f.prompt.shown.size(), 1u);
        EXPECT_EQ(f.prompt.shown[0].text, threed::build::kBuildStoppedMessage);
        EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
        EXPECT_NE(log.Text().find(logged), std::string::npos) << log.Text();
    }
}

// The kinds' rows run at their stages, between the progress points the wait window counts, into the
// build's own scene: roofs, then handrails before the first point, roof parts before point 10, stairs
// after it; rows of one stage in the order registered.
TEST(BuildSteps, TheKindsRowsRunAtTheirStagesIntoTheBuildsScene) {
    BuildFixture f;
    using model::SceneStage;
    // The order of registration differs from the order of running: stairs come first here and
    // roofs fourth. The order in the log must therefore come from the stages, and just the two
    // stairs rows depend on which was registered first.
    const std::pair<SceneStage, std::string> rows[] = {
        {SceneStage::Stairs, "stairs"},         {SceneStage::HandrailsPlaced, "handrails"},
        {SceneStage::RoofAttachments, "parts"}, {SceneStage::RoofsRemade, "roofs"},
        {SceneStage::Stairs, "more stairs"},
    };
    // The rows refer to this vector and to the fixture, so the build that calls them has to run
    // while both are in scope.
    std::vector<int32_t> planes;
    for (const auto& [stage, name] : rows) {
        // The name is copied through name = name because a structured binding cannot be captured
        // directly before C++20.
        f.plugins.AddSceneBuild(
            {stage, name, [&f, &planes, name = name](editor::Editor&, model::SceneBuilder& scene) {
                 // The row writes into the wait window's own log, which places it among the
                 // progress points: "parts" must fall between "9" and "10".
                 f.wait.log.push_back(name);
                 planes.push_back(scene.AddTrianglePlane({{{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}}}, 0));
                 return platform::Status{};
             }});
    }
    threed::build::Make3DScene(f.editor, f.home);
    const std::vector<std::string> expected{std::string("open ") + threed::build::kBuildMessage + " 11",
                                            "roofs",
                                            "handrails",
                                            "1",
                                            "2",
                                            "3",
                                            "4",
                                            "5",
                                            "6",
                                            "7",
                                            "8",
                                            "9",
                                            "parts",
                                            "10",
                                            "stairs",
                                            "more stairs",
                                            "11",
                                            "close"};
    EXPECT_EQ(f.wait.log, expected);
    threed::Scene& scene = f.home.SceneOf(f.plan);
    // Five rows add one triangle each, so five plane numbers are expected.
    ASSERT_EQ(planes.size(), 5u);
    for (const int32_t plane : planes) {
        // The numbers are compared with the home's scene: each must lie below its final count, so
        // the rows' planes are still within it when the build ends.
        ASSERT_GE(plane, 0);
        ASSERT_LT(plane, scene.PlaneCount);
    }
    EXPECT_NE(f.plan.wide.Model3DReady, 0);
}

// With no rows of the test's own the log holds the progress alone: the opening, the points 1 to 11
// and the closing. The plan has no elements, and the build still has to finish, mark the model
// ready and show no prompt.
TEST(BuildSteps, APerspectiveBuildCountsElevenOnTheWaitWindow) {
    BuildFixture f;
    threed::build::Make3DScene(f.editor, f.home);
    const std::vector<std::string> expected{std::string("open ") + threed::build::kBuildMessage + " 11",
                                            "1",
                                            "2",
                                            "3",
                                            "4",
                                            "5",
                                            "6",
                                            "7",
                                            "8",
                                            "9",
                                            "10",
                                            "11",
                                            "close"};
    EXPECT_EQ(f.wait.log, expected);
    EXPECT_NE(f.plan.wide.Model3DReady, 0);
    EXPECT_TRUE(f.prompt.shown.empty());
}

// With -abo the faces of fittings are not cut out of the walls.
TEST(BuildSteps, AboCutsNothing) {
    // Runs the cutting stage by itself instead of a whole build: two faces are laid by hand, the
    // context is set as a build would have it, and the stage's rows are called directly.
    for (const bool abo : {false, true}) {
        BuildFixture f;
        f.app.aboSwitch = abo;
        threed::Scene& scene = f.home.SceneOf(f.plan);
        threed::SceneBuilds& builds = f.home.Builder();
        // Lays a rectangle in the plane z = 0 and gives it a texture mark, since source and part
        // kind are what tell a wall face from a fitting face. The plane number is returned for the
        // check at the end.
        const auto face = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, int16_t source, int16_t kind) {
            const std::vector<model::ScenePoint> c{{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
            const int32_t plane = builds.AddPolygonFace(c, 1);
            threed::ApplyTextureMark(scene, f.textures, source, kind, 1, plane);
            return plane;
        };
        // The wall covers 4000 by 2400 and the fitting lies wholly within it, from 1000 to 2000
        // and from 900 to 1800, in the same plane. The fitting could thus be cut out, and the
        // switch alone decides between the two passes.
        const int32_t wall = face(0, 0, 4000, 2400, 5, threed::PartKindKabeFace);
        face(1000, 900, 2000, 1800, 6, fittings::PartKindFittingFace);
        threed::ModelImport import;
        threed::PartFiles files{scene, f.textures, import, f.app.prompt, {}, {}};
        threed::PartReading reading{scene, f.textures, import, {}, {}};
        threed::SceneBuildContext context{
            scene, f.textures, builds, threed::build::VariantOf(BuildEntry::AllData).scene,
            files, reading,    {}};
        // Rows that need the build's scene answer an error without a context, so it is set before
        // the loop below.
        builds.SetContext(&context);
        for (const editor::SceneBuildRow* row : f.plugins.SceneBuildsOf(model::SceneStage::FittingsCut))
            EXPECT_TRUE(row->build(f.editor, builds).ok());
        // The context is a local of this pass while the builder belongs to the home, so the
        // pointer is taken back before the context goes out of scope.
        builds.SetContext(nullptr);
        // NextHole is -1 on a wall without a hole. With the switch it must stay so; without it the
        // cut must have linked a hole to the wall.
        EXPECT_EQ(scene.PlaneAt(wall).NextHole == -1, abo);
    }
}

// A row that needs the build's scene refuses a builder outside a build, naming why, and builds nothing.
TEST(BuildSteps, ContextRowsRefuseOutsideABuild) {
    // No context is set on the builder in this test, which is the state the rows meet outside a
    // build.
    BuildFixture f;
    f.AddOutline(model::kFloor1);
    const threed::Scene& scene = f.home.SceneOf(f.plan);
    threed::SceneBuilds& builds = f.home.Builder();
    for (const model::SceneStage stage : {model::SceneStage::Foundation, model::SceneStage::Floor1Walls,
                                          model::SceneStage::RoofFaces, model::SceneStage::Ground}) {
        for (const editor::SceneBuildRow* row : f.plugins.SceneBuildsOf(stage)) {
            const platform::Status built = row->build(f.editor, builds);
            // An assertion, because the error's message is read next and exists just when the row
            // has failed.
            ASSERT_FALSE(built.ok()) << row->name;
            EXPECT_NE(built.error().message.find("3-D build"), std::string::npos) << row->name;
        }
    }
    // An empty scene counts PlaneBase planes, so equality means that no row added a face before
    // refusing. The scene is held by reference, so this reads the count as it is now.
    EXPECT_EQ(scene.PlaneCount, threed::Scene::PlaneBase);
}

// A roof face cut into two model faces (as a wall above it would cut it): both build under the roof
// face's keys, and its record keeps the second one's top plane.
TEST(BuildSteps, ModelRoofFacesOfOneRoofFaceShareKeys) {
    BuildFixture f;
    const model::ElementIndex roof =
        f.AddElement(model::LayerYane, model::KindYaneFace, 1, {{-600, -600}, {9700, -600}, {9700, 3640}});
    f.plan.elements.At(roof).KindIndex = model::NewYaneFaceRecord(f.plan);
    f.plan.elements.At(roof).Extra = -1;
    // Held as a reference because the build writes the plane number into this record, and the last
    // check reads it through r.
    model::YaneFaceRecord& r = f.plan.records.YaneFaceRecords[f.plan.elements.At(roof).KindIndex];
    r.Owner = roof;
    r.BaseLine = {model::Point{-600, -600}, model::Point{9700, -600}};
    r.Koubai = 0.4;
    // Rising 0.4 toward +y from y = -600, as a unit normal pointing up.
    const double n = std::sqrt(0.4 * 0.4 + 1);
    // The four numbers are the factors of x, height and plan y, then the constant: height - 0.4 *
    // y - 240 = 0, all divided by n, about 1.077. At the base line y = -600 this gives height 0,
    // and at y = 3640 it gives 1456 + 240 = 1696, which is 0.4 times the depth of 4240.
    r.Plane = {0, 1 / n, -0.4 / n, -240 / n};
    const auto modelFace = [&](const std::vector<model::Point>& points) {
        const model::ElementIndex m = f.AddElement(model::LayerYaneModel, model::KindYaneFace, 1, points);
        // The link to the roof face is what lets the build put both model faces under that face's
        // keys instead of their own.
        f.plan.elements.At(m).Link = roof;
        return m;
    };
    // The two halves meet at x = 4550 and are 5150 wide each, together covering x from -600 to
    // 9700. They are added left then right, the order in which the tops are expected.
    modelFace({{-600, -600}, {4550, -600}, {4550, 3640}, {-600, 3640}});
    modelFace({{4550, -600}, {9700, -600}, {9700, 3640}, {4550, 3640}});
    threed::build::Make3DScene(f.editor, f.home);
    const threed::Scene& scene = f.home.SceneOf(f.plan);
    const model::TextureMarkTable& marks = f.plan.textureMarks;
    std::vector<int32_t> tops;  // in build order
    // Planes are walked here instead of calling FacesOf, which gives one entry for each mark: the
    // two tops share a mark and would show up as one.
    for (int32_t p = threed::Scene::PlaneBase; p < scene.PlaneCount; ++p) {
        const int32_t m = scene.PlaneAt(p).MarkIndex;
        // A plane without a mark has -1 here, which must not be used as an index into the table.
        if (m < 0) continue;
        const model::TextureMark& mark = marks.TextureMarks[static_cast<size_t>(m)];
        if (mark.PartSource == roof.value() && mark.PartKind == roofs::PartKindYaneTop) tops.push_back(p);
    }
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(scene.PlaneAt(tops[0]).MarkIndex, scene.PlaneAt(tops[1]).MarkIndex);
    // Both faces store their top plane in the same record, so the later one overwrites the
    // earlier.
    EXPECT_EQ(r.PlaneIndex, tops[1]);
}

}  // namespace
