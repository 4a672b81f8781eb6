// Placed parts by their model file's kind, size and place, and the names that leave the data folder;
// exterior area slabs with their serials, their switch variant and the areas not built.
#include "elements/placed_parts/exterior_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/records/kind_records.h"
#include "support/temp_dir.h"
#include "support/wall_house_fixture.h"
#include "threed/model/part_builders.h"
#include "threed/model/part_file_fixture.h"
#include "threed/model/scene_builds.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::WallHouse;

// A 1000 x 500 x 200 box's top face (x across, y up, z in depth), its minimum at (0, 0, 0).
constexpr std::string_view kBoxTop =
    "Head{\r\nMinVertex= 0 , 0 , 0 \r\nMaxVertex= 1000 , 200 , 500 \r\n}\r\n"
    "Face{\r\nVertexMax=4\r\nVertex=0,200,0\r\nVertex=0,200,500\r\nVertex=1000,200,500\r\nVertex=1000,200,"
    "0\r\n}\r\n"
    "Face{\r\nVertexMax=4\r\nVertex=0,0,0\r\nVertex=1000,0,0\r\nVertex=1000,200,0\r\nVertex=0,200,0\r\n}\r\n";

// A house plan with one small model file in a temporary data folder. Part and Area add an element
// and its kind record, the tests then build through `exterior`, and Box and the face count read
// the result back from the scene. The members at the end refer to one another, so their order of
// declaration matters: `reading` needs the data folder, the import and the textures, and
// `exterior` needs `reading`.
struct ExteriorHouse : WallHouse {
    ExteriorHouse() { testing_support::WriteFile(data / "parts" / "box.tdd", kBoxTop); }

    model::ElementIndex Part(std::string file, Point a, Point b, int16_t subType = 0) {
        const model::ElementIndex p = AddElement(model::LayerGaikou, model::KindGaikouPart, subType, {a, b});
        const model::RecordIndex r = model::NewGaikouPartRecord(plan, p);
        // The element finds its record through KindIndex. PartRecord follows the same link, so a
        // test can change the sizes after the part was added.
        plan.elements.At(p).KindIndex = r;
        model::GaikouPartRecord& g = plan.records.GaikouPartRecords[r];
        g.ModelFile = std::move(file);
        // Footprint and heights repeat the size of the box in the file. A wanted size is divided
        // by them: width 2000 over 1000 gives a scale of 2.
        g.ModelBounds = {Point{0, 0}, Point{1000, 500}};
        g.Low = 0;
        g.High = 200;
        g.GLHeight = 300;
        return p;
    }
    model::GaikouPartRecord& PartRecord(model::ElementIndex p) {
        return plan.records.GaikouPartRecords[plan.elements.At(p).KindIndex];
    }
    // The outline has five points, of which (1500, 2000) lies on the straight back edge and must
    // not become a side of its own.
    model::ElementIndex Area(int16_t subType, int32_t underside, int32_t thickness) {
        const model::ElementIndex a = AddElement(model::LayerGaikou, model::KindGaikouArea, subType,
                                                 {{0, 0}, {3000, 0}, {3000, 2000}, {1500, 2000}, {0, 2000}});
        const model::RecordIndex r = model::NewGaikouAreaRecord(plan, a);
        plan.elements.At(a).KindIndex = r;
        plan.records.GaikouAreaRecords[r].GLHeight = underside;
        plan.records.GaikouAreaRecords[r].Height = thickness;
        return a;
    }
    // The lowest and highest corner of what the build added.
    std::pair<Vertex3, Vertex3> Box() const {
        // Starting with low above high lets the first corner replace both. If the build added no
        // plane, the box stays inverted and matches no expected one.
        Vertex3 lo{1 << 30, 1 << 30, 1 << 30}, hi{-(1 << 30), -(1 << 30), -(1 << 30)};
        for (int32_t i = threed::Scene::PlaneBase; i < scene.PlaneCount; ++i)
            for (const Vertex3& v : Corners(i)) {
                lo = {std::min(lo.x, v.x), std::min(lo.height, v.height), std::min(lo.z, v.z)};
                hi = {std::max(hi.x, v.x), std::max(hi.height, v.height), std::max(hi.z, v.z)};
            }
        return {lo, hi};
    }

    testing_support::TempDir data;
    threed::ModelImport import;
    testing_support::NamedTextures partTextures{plan};
    threed::PartReading reading{scene, partTextures, import, data.path(), data.path()};
    fixtures::GaikouBuildEnv exterior{scene, builds, reading, false};
};

// The file's two faces together span the whole box, one covering width and depth and the other
// width and height, so their extent shows the scale on each axis.
TEST(BuildGaikouPart, ATddPartTakesItsWantedSizesAtItsPlaceAndTurn) {
    struct Case {
        const char* name;
        Point b;  // the second point, from (5000, 4000)
        int16_t subType;
        int32_t width, depth, height;
        Vertex3 lo, hi;
    };
    // Wanted sizes of 0 keep the modelled ones, and the height is scaled only with subType 1: 400
    // over 200 doubles 200, so the top is 300 + 400 = 700, while subType 0 stays at 300 + 200 =
    // 500. Turned to +y, the width runs along z from 4000 to 5000 and the depth towards -x, from
    // 5000 to 4500. The second point gives a direction only, since two equal points still show the
    // full width of 1000.
    const Case cases[] = {
        {"as modelled", {6000, 4000}, 0, 0, 0, 0, {5000, 300, 4000}, {6000, 500, 4500}},
        {"wider and deeper; the height only when scaled",
         {6000, 4000},
         0,
         2000,
         1000,
         400,
         {5000, 300, 4000},
         {7000, 500, 5000}},
        {"scaled in height", {6000, 4000}, 1, 0, 0, 400, {5000, 300, 4000}, {6000, 700, 4500}},
        {"turned to +y", {5000, 5000}, 0, 0, 0, 0, {4500, 300, 4000}, {5000, 500, 5000}},
        {"two equal points face +x", {5000, 4000}, 0, 0, 0, 0, {5000, 300, 4000}, {6000, 500, 4500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExteriorHouse f;
        const model::ElementIndex p = f.Part("parts\\box.tdd", {5000, 4000}, c.b, c.subType);
        f.PartRecord(p).Width = c.width;
        f.PartRecord(p).Depth = c.depth;
        f.PartRecord(p).Height = c.height;
        f.builds.SetPartSource(p);
        ASSERT_TRUE(fixtures::BuildGaikouPart(f.exterior, p).ok());
        ASSERT_EQ(f.Faces(), 2);
        EXPECT_EQ(f.Box(), std::make_pair(c.lo, c.hi));
    }
}

// With both bounds at zero and High equal to Low, the wanted 700 would be divided by 0 on each
// axis. The scale stays 1 there, so the box keeps 1000 x 200 x 500 and stands at 300. SubType 1 is
// needed to bring the height into the check.
TEST(BuildGaikouPart, ZeroExtentBoundsKeepScaleOne) {
    ExteriorHouse f;
    const model::ElementIndex p = f.Part("parts\\box.tdd", {0, 0}, {1000, 0}, 1);
    f.PartRecord(p).ModelBounds = {};
    f.PartRecord(p).High = 0;
    f.PartRecord(p).Width = f.PartRecord(p).Depth = f.PartRecord(p).Height = 700;
    ASSERT_TRUE(fixtures::BuildGaikouPart(f.exterior, p).ok());
    EXPECT_EQ(f.Box(), std::make_pair(Vertex3{0, 300, 0}, Vertex3{1000, 500, 500}));
}

TEST(BuildGaikouPart, NamesOutsideTheDataFolderMissingFilesAndOtherKindsBuildNothing) {
    for (const char* name : {"..\\box.tdd", "/etc/box.tdd", "C:\\box.tdd", "parts\\none.tdd",
                             "parts\\box.dxf", "link\\box.tdd"}) {
        SCOPED_TRACE(name);
        ExteriorHouse f;
        testing_support::TempDir outside;
        testing_support::WriteFile(outside / "box.tdd", kBoxTop);
        // The link leads to a box.tdd that exists, so for "link\\box.tdd" an empty scene shows
        // that the link's target was refused and not that a file was missing.
        std::filesystem::create_directory_symlink(outside.path(), f.data / "link");
        const model::ElementIndex p = f.Part(name, {0, 0}, {1000, 0});
        // The returned status is left open on purpose; the rule tested is that no face reaches the
        // scene.
        static_cast<void>(fixtures::BuildGaikouPart(f.exterior, p));
        EXPECT_EQ(f.Faces(), 0);
    }
}

// The same file is built at two places with the same direction. Equal boxes show that the placed
// point does not move such a part, unlike a .tdd part.
TEST(BuildGaikouPart, A3dqPartIsReadAtItsOwnCoordinatesWherePlaced) {
    const std::filesystem::path fixture =
        std::filesystem::path(KEST_SOURCE_DIR) / "tests" / "threed" / "model" / "part_files" / "extended.3dq";
    std::vector<std::pair<Vertex3, Vertex3>> boxes;
    for (const model::Point at : {model::Point{5000, 4000}, model::Point{-3000, 0}}) {
        ExteriorHouse f;
        // Copied under an upper-case extension, so the file's kind must be recognised whatever the
        // case.
        std::filesystem::copy_file(fixture, f.data / "car.3DQ");
        const model::ElementIndex p = f.Part("car.3DQ", at, {at.x, at.y + 5000});
        EXPECT_TRUE(fixtures::BuildGaikouPart(f.exterior, p).ok());
        EXPECT_GT(f.Faces(), 0);
        boxes.push_back(f.Box());
    }
    EXPECT_EQ(boxes[0], boxes[1]);
}

TEST(BuildGaikouArea, SidesTopAndUndersideWithTheirSerials) {
    struct Case {
        const char* name;
        int16_t subType;
        int32_t underside, thickness;
        bool abo;
        int32_t low, high;
        std::vector<std::pair<int16_t, int16_t>> faces;  // kind, serial
    };
    // The outline's collinear point (1500, 2000) is cleaned away: m = 4.
    const std::vector<std::pair<int16_t, int16_t>> slab{{31, 1}, {31, 2}, {31, 3}, {31, 4}, {30, 5}, {32, 6}};
    // Kind 31 marks the sides, 30 the top and 32 the underside. The slab runs from 100 to 100 +
    // 150 = 250. With thickness 0 the four sides add no planes but still use up serials 1 to 4, so
    // the top keeps 5 and the underside 6. With the switch the top is put at 0 and the underside
    // at -150, whatever the record's height.
    const Case cases[] = {
        {"a slab", 0, 100, 150, false, 100, 250, slab},
        {"thickness 0", 0, 100, 0, false, 100, 100, {{30, 5}, {32, 6}}},
        {"-abo: the top at 0", 0, 100, 150, true, -150, 0, slab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExteriorHouse f;
        // The switch belongs to the build environment and not to the area, so it is set before the
        // build.
        f.exterior.AboSwitch = c.abo;
        const model::ElementIndex a = f.Area(c.subType, c.underside, c.thickness);
        f.builds.SetPartSource(a);
        fixtures::BuildGaikouArea(f.exterior, a);
        ASSERT_EQ(f.Faces(), static_cast<int32_t>(c.faces.size()));
        for (size_t i = 0; i < c.faces.size(); ++i) {
            const int32_t plane = threed::Scene::PlaneBase + static_cast<int32_t>(i);
            // Planes are compared in the order they were added, so this fixes the order of the
            // faces as well as their marks.
            EXPECT_EQ(std::make_pair(f.MarkOf(plane).PartKind, f.MarkOf(plane).PartSerial), c.faces[i]);
            EXPECT_EQ(f.scene.PlaneAt(plane).TexelSizeU, threed::kSlabTexelSize);
        }
        EXPECT_EQ(f.Box().first.height, c.low);
        EXPECT_EQ(f.Box().second.height, c.high);
        // The top and the underside are added last, in that order, also when there are no sides.
        // Their normals point up and down.
        const int32_t top = f.scene.PlaneCount - 2;
        EXPECT_GT(f.scene.PlaneAt(top).NormalY, 0);
        EXPECT_LT(f.scene.PlaneAt(top + 1).NormalY, 0);
        EXPECT_EQ(f.scene.PlaneAt(top).TextureIndex, threed::kJimenSlot);
    }
}

// SubType 2 selects concrete where subType 0 took the ground slot. The element is put together by
// hand on an empty plan, so nothing else can ask for a texture.
TEST(BuildGaikouArea, AConcreteAreaTakesTheConcreteTexture) {
    model::Plan plan;
    threed::Scene scene{plan};
    testing_support::NamedTextures textures{plan};
    threed::SceneBuilds builds{scene, textures};
    threed::ModelImport import;
    threed::PartReading reading{scene, textures, import, "/data", "/program"};
    const fixtures::GaikouBuildEnv env{scene, builds, reading, false};
    const model::ElementIndex a = model::NewElement(plan, model::LayerGaikou);
    model::PlanElement& e = plan.elements.At(a);
    e.Flags = model::KindCode(model::KindGaikouArea);
    e.SubType = 2;
    plan.elements.WritePoints(a) = {{0, 0}, {1000, 0}, {1000, 1000}};
    e.Count = 3;
    e.KindIndex = model::NewGaikouAreaRecord(plan, a);
    plan.records.GaikouAreaRecords[e.KindIndex].Height = 100;
    fixtures::BuildGaikouArea(env, a);
    // Three corners give three sides, a top and an underside: 3 + 2 = 5.
    ASSERT_EQ(scene.PlaneCount - threed::Scene::PlaneBase, 5);
    // One name is asked for, although five planes are built.
    EXPECT_EQ(textures.asked, std::vector<std::string>{"地面\\コンクリート1.jpg"});
}

// SubType 2 alone is built, so it is the added bit 0x20 that keeps the area out of the scene. The
// next serial is still 1: such an area leaves no gap in the numbering, whereas one of thickness 0
// uses up the serials of its sides.
TEST(BuildGaikouArea, AnAreaNotBuiltIn3DTakesNoSerial) {
    ExteriorHouse f;
    const model::ElementIndex a = f.Area(0x20 | 2, 0, 150);
    f.builds.SetPartSource(a);
    fixtures::BuildGaikouArea(f.exterior, a);
    EXPECT_EQ(f.Faces(), 0);
    EXPECT_EQ(f.builds.NextPartSerial(), 1);
}

}  // namespace
