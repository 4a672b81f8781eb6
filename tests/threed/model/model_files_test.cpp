/*
 * Runs the part file entry points against real files in a temporary folder and checks what reaches
 * the scene, the disk and the prompt. A load goes from the extension to a reader, which adds faces
 * to the shared scene; a failure comes back as a status and also raises the prompt's message
 * count. Bounds come from a cache file beside the part when it is new enough, otherwise from a
 * load that leaves its faces in the scene. The last test turns scene faces into lines on a sheet
 * layer.
 */
#include "threed/model/model_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_layers.h"
#include "support/temp_dir.h"
#include "threed/model/part_file_fixture.h"
#include "threed/model/plane_builders.h"
#include "threed/model/tdd_model.h"

namespace {

namespace fs = std::filesystem;
using model::Vertex3;
using testing_support::PartFileFixture;
using testing_support::TempDir;
using testing_support::WriteFile;

// One face over three vertices. The stored bound, minimum 0,0,0 and maximum 100,50,100, agrees
// with the extent of the vertices.
constexpr std::string_view kTriangle =
    "\"bound\",1\r\n0,0,0,100,50,100\r\n\"vertex\",3\r\n0,50,0\r\n100,50,0\r\n0,0,100\r\n\"p\",1\r\n0,1,"
    "2\r\n";

struct FilesFixture : PartFileFixture {
    platform::SilentPrompt prompt;
    TempDir dir;
    // Built from the base's scene and from prompt and dir, so it has to be declared after them:
    // members are initialised in declaration order.
    threed::PartFiles files{scene, textures, import, prompt, dir.path(), dir.path()};
};

TEST(Load3DModelFile, PicksTheReaderByTheLowerCasedExtension) {
    FilesFixture f;
    WriteFile(f.dir / "part.JX3", kTriangle);
    float scale = 1;
    ASSERT_TRUE(threed::Load3DModelFile(f.files, f.dir / "part.JX3", scale, "JX3", false).ok());
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1);
    // The obj call succeeds, adds no face and raises no message, so the status alone does not tell
    // a caller that something was read.
    WriteFile(f.dir / "part.obj", "junk");
    EXPECT_TRUE(threed::Load3DModelFile(f.files, f.dir / "part.obj", scale, "obj", false).ok());
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1);
    EXPECT_EQ(f.prompt.messages, 0);
    // The foreign kinds reach their readers.
    WriteFile(f.dir / "box.WRL", "#VRML V1.0 ascii\r\nCube { width 2 height 2 depth 2 }\r\n");
    // Only three corners are given, codes 10 to 32 without the fourth, and the reader still makes
    // one face of them.
    WriteFile(f.dir / "face.dxf",
              "0\n3DFACE\n10\n0\n20\n0\n30\n0\n11\n9\n21\n0\n31\n0\n12\n0\n22\n9\n32\n0\n0\nEOF\n");
    EXPECT_TRUE(threed::Load3DModelFile(f.files, f.dir / "box.WRL", scale, "WRL", false).ok());
    EXPECT_TRUE(threed::Load3DModelFile(f.files, f.dir / "face.dxf", scale, "dxf", false).ok());
    // One face from the JX3 triangle, six from the cube and one from the 3DFACE; loads add to the
    // scene and do not clear it first.
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1 + 6 + 1);
    WriteFile(f.dir / "part.3dq", "junk");
    const platform::Status st = threed::Load3DModelFile(f.files, f.dir / "part.3dq", scale, "3dq", false);
    ASSERT_FALSE(st.ok());
    // The message puts the file name before the reader's own text, which names the format and the
    // offset where reading stopped.
    EXPECT_NE(st.error().message.find("part.3dq: 3dq: offset 0"), std::string::npos) << st.error().message;
    EXPECT_EQ(f.prompt.messages, 1);
}

TEST(Load3DModelFile, ReportsAFailureAndKeepsWhatWasRead) {
    FilesFixture f;
    // The second face names vertex 9 while the file has only 0 to 2, so reading fails after the
    // first face has entered.
    WriteFile(f.dir / "bad.jx3", std::string(kTriangle) + "\"p\",1\r\n0,1,9\r\n");
    float scale = 1;
    const platform::Status st = threed::Load3DModelFile(f.files, f.dir / "bad.jx3", scale, "jx3", true);
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().message.find("bad.jx3"), std::string::npos);
    EXPECT_EQ(f.prompt.messages, 1);
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1);
    // The call passed true as its last argument, yet SkipModelTextures is down after the failure,
    // so it does not leak into the next load.
    EXPECT_FALSE(f.import.SkipModelTextures);
    EXPECT_FALSE(threed::Load3DModelFile(f.files, f.dir / "missing.tdd", scale, "tdd", false).ok());
    EXPECT_EQ(f.prompt.messages, 2);
}

// The dot before a three letter extension survives the cut, hence the double dot: box.dxf becomes
// box. and then box..i3d. Longer extensions leave letters behind, as a.jpeg gives a.j.
TEST(ModelBoundCachePath, DropsTheLastThreeCharacters) {
    EXPECT_EQ(threed::ModelBoundCachePath("/d/box.dxf"), fs::path("/d/box..i3d"));
    EXPECT_EQ(threed::ModelBoundCachePath("/d/table.jx3"), fs::path("/d/table..i3d"));
    EXPECT_EQ(threed::ModelBoundCachePath("/d/a.jpeg"), fs::path("/d/a.j.i3d"));
}

TEST(Get3DModelFileBound, LoadsOnceThenReadsTheCache) {
    FilesFixture f;
    const fs::path part = f.dir / "table.jx3";
    WriteFile(part, kTriangle);
    const platform::Result<threed::ModelBound> first = threed::Get3DModelFileBound(f.files, part);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value(), (threed::ModelBound{0, 0, 0, 100, 50, 100}));
    EXPECT_EQ(testing_support::ReadFile(f.dir / "table..i3d"), "0,0,0,100,50,100\r\n");
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1);
    // Emptying the scene makes the two ways distinguishable: a second load would bring the face
    // back, a cache read leaves the count at PlaneBase.
    f.scene.Reset3DScene();
    const platform::Result<threed::ModelBound> second = threed::Get3DModelFileBound(f.files, part);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value(), first.value());
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase) << "the cache answered";
}

TEST(Get3DModelFileBound, RecomputesAnOlderCacheAndWritesNoneAfterAFailure) {
    FilesFixture f;
    const fs::path part = f.dir / "t.jx3";
    WriteFile(part, kTriangle);
    WriteFile(f.dir / "t..i3d", "1,2,3,4,5,6\r\n");
    // File times are set by hand, since two files written in quick succession could carry the same
    // time.
    fs::last_write_time(f.dir / "t..i3d", fs::last_write_time(part) - std::chrono::hours(1));
    const platform::Result<threed::ModelBound> b = threed::Get3DModelFileBound(f.files, part);
    ASSERT_TRUE(b.ok());
    // Element 3 is the maximum x: 100 comes from the part, while the stale cache would have given
    // 4.
    EXPECT_EQ(b.value()[3], 100.0f);

    // A cache short of numbers gives 0 for the rest.
    WriteFile(f.dir / "s..i3d", "1,2\r\n");
    WriteFile(f.dir / "s.jx3", kTriangle);
    // An hour newer than the part, so the cache is used even though it holds two numbers and the
    // part could supply all six.
    fs::last_write_time(f.dir / "s..i3d", fs::last_write_time(f.dir / "s.jx3") + std::chrono::hours(1));
    const platform::Result<threed::ModelBound> s = threed::Get3DModelFileBound(f.files, f.dir / "s.jx3");
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.value(), (threed::ModelBound{1, 2, 0, 0, 0, 0}));

    // Two vertices are announced but only two numbers follow, so the load fails and no cache file
    // may be left for a later call to believe.
    WriteFile(f.dir / "bad.jx3", "\"vertex\",2\r\n1,2\r\n");
    EXPECT_FALSE(threed::Get3DModelFileBound(f.files, f.dir / "bad.jx3").ok());
    EXPECT_FALSE(fs::exists(f.dir / "bad..i3d"));
}

TEST(Get3DModelFileBound, ATddGivesItsHeader) {
    FilesFixture f;
    // Only the maximum is given, with blanks around its numbers; the minimum comes out as 0,0,0.
    WriteFile(f.dir / "a.tdd", "Head{\r\nMaxVertex= 10 , 20 , 30 \r\n}\r\n");
    const platform::Result<threed::ModelBound> b = threed::Get3DModelFileBound(f.files, f.dir / "a.tdd");
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.value(), (threed::ModelBound{0, 0, 0, 10, 20, 30}));
    // A tdd bound is taken from the header and leaves no cache file beside the part.
    EXPECT_FALSE(fs::exists(f.dir / "a..i3d"));
    EXPECT_FALSE(threed::Get3DModelFileBound(f.files, f.dir / "none.tdd").ok());
}

TEST(Save3DModelFile, WritesTddByTheNameElseJx3) {
    FilesFixture f;
    std::string folder;
    const int16_t t = f.textures.LoadTexture("a.bmp", folder);
    const std::vector<Vertex3> corners{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
    ASSERT_TRUE(threed::AddCornerFace(f.scene, corners, t).ok());
    for (const char* name : {"m.TDD", "m.tdd"}) {
        ASSERT_TRUE(threed::Save3DModelFile(f.files, f.dir / name).ok());
        EXPECT_EQ(testing_support::ReadFile(f.dir / name).substr(0, 7), "Head{\r\n") << name;
    }
    // A name without any extension is written as jx3 too.
    for (const char* name : {"m.jx3", "m"}) {
        ASSERT_TRUE(threed::Save3DModelFile(f.files, f.dir / name).ok());
        EXPECT_EQ(testing_support::ReadFile(f.dir / name).substr(0, 9), "\"bound\",1") << name;
    }
    // Saving does not create missing folders. The single message also shows that the four saves
    // before it raised none.
    EXPECT_FALSE(threed::Save3DModelFile(f.files, f.dir / "no" / "such" / "m.jx3").ok());
    EXPECT_EQ(f.prompt.messages, 1);
}

TEST(DrawModelTopOutline, DrawsTheUpwardFacesOnceEachEdgeAsOneGreyGroup) {
    PartFileFixture f;
    // Two squares side by side facing up, sharing an edge, and a wall facing sideways.
    const std::vector<Vertex3> a{{0, 100, 0}, {0, 100, 1000}, {1000, 100, 1000}, {1000, 100, 0}};
    const std::vector<Vertex3> b{{1000, 100, 0}, {1000, 100, 1000}, {2000, 100, 1000}, {2000, 100, 0}};
    const std::vector<Vertex3> wall{{0, 0, 0}, {1000, 0, 0}, {1000, 100, 0}, {0, 100, 0}};
    for (const auto* c : {&a, &b, &wall}) ASSERT_TRUE(threed::AddCornerFace(f.scene, *c, 0).ok());
    ASSERT_GT(f.scene.PlaneAt(threed::Scene::PlaneBase).NormalY, 0);
    model::SheetStore& store = f.plan.sheet;
    // The layer starts at scale 1 so that the 0.05 checked below can only come from the drawing
    // call.
    const model::SheetLayerIndex layer = model::FindOrAddSheetLayer(store, "outline", 1.0f);
    threed::DrawModelTopOutline(f.scene, store, layer);
    const model::SheetLayer& l = sheet::SheetLayerAt(store, layer);
    EXPECT_FLOAT_EQ(l.Scale, 0.05f);
    int groups = 0;
    std::vector<model::SheetLine> lines;
    for (const model::SheetOp& op : sheet::SheetLayerEntries(l)) {
        if (op.OpCode == model::SheetOpGroup) ++groups;
        // An entry holds just an index; the line itself lies in the store's SheetLines.
        if (op.OpCode == model::SheetOpLine)
            lines.push_back(*sheet::SheetRecordAt(store.SheetLines, op.EntityIndex));
    }
    EXPECT_EQ(groups, 1);
    // Two squares have eight edges, the shared one is drawn once, and the wall adds none: 4 + 4 -
    // 1 = 7.
    ASSERT_EQ(lines.size(), 7u);
    for (const model::SheetLine& s : lines) {
        EXPECT_EQ(s.Color, 0xC8C8C8);
        EXPECT_EQ(s.Width, 1);
        // 1000 mm at 0.05 x 56.7 sheet units per mm.
        EXPECT_TRUE(s.P1.x == 0 || s.P1.x == 2835 || s.P1.x == 5670) << s.P1.x;
    }

    // With no faces the layer still gets its scale, but no group entry is left on it.
    PartFileFixture empty;
    const model::SheetLayerIndex none = model::FindOrAddSheetLayer(empty.plan.sheet, "outline", 1.0f);
    threed::DrawModelTopOutline(empty.scene, empty.plan.sheet, none);
    EXPECT_EQ(sheet::GetSheetElementCount(empty.plan.sheet, none), 0);
    EXPECT_FLOAT_EQ(sheet::SheetLayerAt(empty.plan.sheet, none).Scale, 0.05f);
}

}  // namespace
