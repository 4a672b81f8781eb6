/*
 * Checks the text model format in both directions: WriteTddModel against golden files, and
 * ReadTddModel against the writer's output and against short texts assembled here. Scenes are
 * built through PartFileFixture, with openings linked to their wall by AddPlaneHole. The round
 * trip compares FaceView snapshots, since vertex and plane indices may differ between two scenes.
 * Further tests cover placement, the mirrored fitting variant and the defaults for missing
 * entries. On bad input the read must stop with a reason and keep the faces that came before.
 */
#include "threed/model/tdd_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "model/textures/texture_marks.h"
#include "platform/text_codec.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "threed/model/part_file_fixture.h"
#include "threed/model/plane_builders.h"

namespace {

namespace fs = std::filesystem;
using model::Vertex3;
using testing_support::PartFileFixture;
using threed::Plane3;

const fs::path kGolden = fs::path(KEST_SOURCE_DIR) / "tests" / "threed" / "model" / "part_files";

// Returns the raw bytes, so the comparison with the writer's output is exact, line ends and
// encoding included.
std::string Golden(std::string_view name) {
    return testing_support::ReadFile(kGolden / std::string(name));
}
// The golden file as iconv reads it: the witness that it is CP932.
std::string GoldenAsUtf8(std::string_view name) {
    // Runs the iconv program, which therefore has to be installed where the tests run. Text
    // searches use its UTF-8 output because the literals in this source are UTF-8.
    return testing_support::RunProgram(
        {"iconv", "-f", "CP932", "-t", "UTF-8", (kGolden / std::string(name)).string()});
}

int32_t Hole(PartFileFixture& f, int32_t face, std::vector<Vertex3> corners) {
    const int32_t h = f.AddFace(std::move(corners), "建具\\開口.bmp");
    // Assigned, not or-ed in: the opening keeps no flag that AddFace may have set.
    f.scene.PlaneAt(h).Flags = threed::Opening;
    // The flag alone makes no hole. This call links the opening to its face, and an opening
    // without it is written as a plain face.
    threed::AddPlaneHole(f.scene, face, h);
    return h;
}

// A wall facing -z with two openings, then a floor.
void WallWithTwoOpenings(PartFileFixture& f) {
    // A texel size is stored as 32768 per unit, so these are 4 across and 2 down.
    const int32_t wall =
        f.AddFace({{0, 0, 0}, {0, 2000, 0}, {3000, 2000, 0}, {3000, 0, 0}}, "外壁\\壁.bmp", 131072, 65536);
    Hole(f, wall, {{100, 100, 0}, {100, 900, 0}, {900, 900, 0}, {900, 100, 0}});
    Hole(f, wall, {{1100, 100, 0}, {1100, 900, 0}, {1900, 900, 0}, {1900, 100, 0}});
    f.AddFace({{0, 0, 0}, {3000, 0, 0}, {3000, 0, -1000}, {0, 0, -1000}}, "dummy.bmp");
}

TEST(WriteTddModel, MatchesTheGoldenFiles) {
    {
        PartFileFixture f;
        EXPECT_EQ(threed::WriteTddModel(f.scene).value(), Golden("empty.tdd"));
        const std::string text = GoldenAsUtf8("empty.tdd");
        // DataMax is one more than FaceMax, here and in the file with four faces. A number prints
        // with a space in the place of its sign and another after it, hence \" 0 \".
        EXPECT_NE(text.find("FaceMax= 0 \r\nDataMax= 1 \r\n"), std::string::npos);
        // With no vertex added, the header shows the scene's inverted starting bounds: the largest
        // int32 as minimum and the smallest as maximum.
        EXPECT_NE(text.find("MinVertex= 2147483647 , 2147483647 , 2147483647 \r\n"), std::string::npos);
        EXPECT_NE(text.find("MaxVertex=-2147483648 ,-2147483648 ,-2147483648 \r\n"), std::string::npos);
        EXPECT_EQ(text.find("ChildIndex"), std::string::npos);
    }
    {
        PartFileFixture f;
        WallWithTwoOpenings(f);
        // dummy.bmp with a picture stored at 40000 / 32768 of its size.
        f.plan.textures.TextureEntries[2].ScaleX = 40000;
        EXPECT_EQ(threed::WriteTddModel(f.scene).value(), Golden("wall_two_openings.tdd"));
        const std::string text = GoldenAsUtf8("wall_two_openings.tdd");
        // The wall, its two openings and the floor make 4; openings count as faces.
        EXPECT_NE(text.find("FaceMax= 4 \r\nDataMax= 5 \r\n"), std::string::npos);
        // File indices run from 1 in plane order: wall 1, openings 2 and 3, floor 4. The top level
        // lists the wall and the floor, and the wall lists its openings.
        EXPECT_NE(text.find("ChildMax= 2 \r\nChildIndex= 1 \r\nChildIndex= 4 \r\n"), std::string::npos);
        EXPECT_NE(text.find("ChildMax= 2 \r\nChildIndex= 2 \r\nChildIndex= 3 \r\n"), std::string::npos);
        // Counts the openings that name face 1, the wall, as parent. Each search starts one
        // character past the last hit, or it would find the same place forever.
        size_t holes = 0;
        for (size_t at = text.find("ParentIndex= 1 \r\n"); at != std::string::npos;
             at = text.find("ParentIndex= 1 \r\n", at + 1))
            ++holes;
        EXPECT_EQ(holes, 2u);
        EXPECT_NE(text.find("Texture=外壁\\壁.bmp\r\n"), std::string::npos);
        // 262144 x 40000 / 2^30.
        EXPECT_NE(text.find("Texture=dummy.bmp\r\n"), std::string::npos);
        // The width is 262144 / 32768 = 8, times 40000 / 32768 = 9.765625. ScaleY was not touched,
        // so the height stays 8.
        EXPECT_NE(text.find("TextureWidthScale= 9.765625 \r\nTextureHeightScale= 8 \r\n"), std::string::npos);
    }
}

TEST(WriteTddModel, PrintsNumbersInThePrintForm) {
    PartFileFixture f;
    // The texel sizes are picked for their printed form: 16384 / 32768 is .5, without a leading
    // zero, and 3 / 32768 is small enough to need an exponent.
    const int32_t p = f.AddFace({{-5, 0, 0}, {10, 0, 0}, {10, 10, 0}}, "a.bmp", 16384, 3);
    Plane3& face = f.scene.PlaneAt(p);
    face.HasVertexNormals = -1;
    // Normals are stored in thousandths, so -577 is written as -.577.
    face.VertexNormals = {{-577, 577, 0}, {0, 1000, 0}, {5, 0, -1}};
    face.Flags |= threed::ProjectedTexture;
    face.ProjectX = 0.1f;
    face.ProjectY = -2.5e-7f;
    // A float prints with seven significant digits, so 123456789 becomes 1.234568E+08, while the
    // texture scale above keeps its eleven.
    face.ProjectZ = 123456789.0f;
    const std::string text = threed::WriteTddModel(f.scene).value();
    EXPECT_NE(text.find("Vertex=-5 , 0 , 0 \r\n"), std::string::npos);
    EXPECT_NE(text.find("TextureWidthScale= .5 \r\nTextureHeightScale= 9.1552734375E-05 \r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Normal=-.577 , .577 , 0 \r\n"), std::string::npos);
    // A minus sign takes the place of the leading space, so the comma is followed directly by
    // \"-.001\".
    EXPECT_NE(text.find("Normal= .005 , 0 ,-.001 \r\n"), std::string::npos);
    EXPECT_NE(text.find("ProjVector= .1 ,-2.5E-07 , 1.234568E+08 \r\n"), std::string::npos);
}

TEST(WriteTddModel, WritesAHiddenFaceWithoutCornersAndAnOwnerlessOpeningAsAFace) {
    PartFileFixture f;
    const int32_t hidden = f.AddFace({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}}, "a.bmp");
    f.scene.PlaneAt(hidden).Flags |= threed::Hidden;
    const int32_t lone = f.AddFace({{0, 0, 5}, {0, 10, 5}, {10, 10, 5}}, "b.bmp");
    f.scene.PlaneAt(lone).Flags = threed::Opening;
    const std::string text = threed::WriteTddModel(f.scene).value();
    // The hidden face still takes index 1 with a VertexMax of 0, so the numbering of the faces
    // after it does not close up.
    EXPECT_NE(text.find("comment=pn: 4 \r\nVertexMax= 0 \r\nIndex= 1 \r\n"), std::string::npos);
    EXPECT_NE(text.find("comment=pn: 5 \r\nVertexMax= 3 \r\n"), std::string::npos);
    // Without a call to AddPlaneHole the opening has no owner to be written under, so no Hole
    // block may appear.
    EXPECT_EQ(text.find("Hole{"), std::string::npos);
}

// Every face as corners moved by d, its texture, its axis and its holes' corners.
struct FaceView {
    // Corners and axis are kept as points and the texture as a name, because the indices behind
    // them belong to one scene and cannot be compared with another's.
    std::vector<Vertex3> corners;
    std::string texture;
    Vertex3 axisOrigin;
    Vertex3 axisEnd;
    int32_t texelU = 0;
    int32_t texelV = 0;
    std::vector<std::vector<Vertex3>> holes;
    // Compares all members, so a field added here takes part in the round trip without further
    // code.
    friend bool operator==(const FaceView&, const FaceView&) = default;
};

// Collects the faces from plane number from onward in plane order, which the comparison relies on.
// The shift d lets a scene that was never moved be compared with one that was.
std::vector<FaceView> View(const PartFileFixture& f, int32_t from, Vertex3 d) {
    auto moved = [&](int32_t v) {
        const Vertex3 p = f.scene.VertexAt(v);
        return Vertex3{p.x + d.x, p.height + d.height, p.z + d.z};
    };
    std::vector<FaceView> faces;
    for (int32_t i = from; i < f.scene.PlaneCount; ++i) {
        const Plane3& p = f.scene.PlaneAt(i);
        // Openings are picked up below through the face that owns them. Hidden faces are left out
        // because they are written without corners and a read does not bring them back.
        if ((p.Flags & threed::Opening) != 0 || (p.Flags & threed::Hidden) != 0) continue;
        FaceView v;
        for (int16_t k = 0; k < p.CornerCount; ++k)
            v.corners.push_back(moved(p.VertexIndices[static_cast<size_t>(k)]));
        v.texture = f.TextureOf(i);
        v.axisOrigin = moved(p.AxisOrigin);
        v.axisEnd = moved(p.AxisEnd);
        v.texelU = p.TexelSizeU;
        v.texelV = p.TexelSizeV;
        // The chain starts at the face's own NextHole, runs through the NextHole of each opening
        // and ends at -1.
        for (int32_t h = p.NextHole; h != -1; h = f.scene.PlaneAt(h).NextHole) {
            const Plane3& hole = f.scene.PlaneAt(h);
            std::vector<Vertex3> corners;
            for (int16_t k = 0; k < hole.CornerCount; ++k)
                corners.push_back(moved(hole.VertexIndices[static_cast<size_t>(k)]));
            v.holes.push_back(corners);
            // Checks the link back from the opening, which the returned view does not carry and
            // the comparison would therefore miss.
            EXPECT_EQ(hole.ParentPlane, i);
        }
        // A read links each hole in front of the ones before it: the chain comes back reversed.
        std::sort(v.holes.begin(), v.holes.end(),
                  [](const auto& a, const auto& b) { return a[0].x < b[0].x; });
        // The sort by the first corner's x gives a fixed order as long as the holes of a face
        // differ there, as 100 and 1100 do in WallWithTwoOpenings.
        faces.push_back(v);
    }
    return faces;
}

TEST(ReadTddModel, ReadsBackWhatTheWriterWroteMovedToThePosition) {
    PartFileFixture written;
    // Hidden, the face is written without corners and so without its vertex normals.
    const int32_t hidden = written.AddFace({{0, 0, 0}, {0, 5, 0}, {5, 5, 0}}, "gone.bmp");
    written.scene.PlaneAt(hidden).Flags |= threed::Hidden;
    written.scene.PlaneAt(hidden).HasVertexNormals = -1;
    written.scene.PlaneAt(hidden).VertexNormals = {{0, 1000, 0}, {0, 1000, 0}, {0, 1000, 0}};
    WallWithTwoOpenings(written);
    // Commas separate the numbers of a point, but one inside a texture name has to survive the
    // read.
    written.AddFace({{0, 0, 0}, {0, 10, 0}, {0, 10, 10}}, "a,b.bmp");
    const int32_t slope = written.AddFace({{0, 0, 0}, {1000, 500, 0}, {1000, 500, 1000}, {0, 0, 1000}},
                                          "屋根\\瓦.bmp", 98304, 163840);
    Plane3& s = written.scene.PlaneAt(slope);
    s.HasVertexNormals = -1;
    // (-447, 894, 0) is the slope's own normal in thousandths: it climbs 500 over 1000 along x.
    // The last two differ from it, so normals stored per face instead of per corner would show.
    s.VertexNormals = {{-447, 894, 0}, {-447, 894, 0}, {0, 1000, 0}, {0, 1000, 0}};
    s.Flags |= threed::ProjectedTexture;
    s.ProjectX = 0;
    s.ProjectY = 1;
    s.ProjectZ = 0;
    const std::string text = threed::WriteTddModel(written.scene).value();

    PartFileFixture read;
    threed::TddPlacement at;
    at.position = {5000, 300, -7000};
    ASSERT_TRUE(threed::ReadTddModel(read.reading, text, at).ok());
    // The writer's minimum corner: (0, 0, -1000).
    const std::vector<FaceView> expected = View(written, threed::Scene::PlaneBase, {5000, 300, -6000});
    // No shift here, since the scene that was read already stands at the position.
    const std::vector<FaceView> got = View(read, threed::Scene::PlaneBase, {0, 0, 0});
    EXPECT_EQ(got, expected);
    // The hidden face is dropped, and the openings still belong to the wall.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2].texture, "a,b.bmp");
    EXPECT_EQ(got[0].holes.size(), 2u);
    // The slope was added last and owns no openings, so it is the last plane after the read as
    // well.
    const Plane3& r = read.scene.PlaneAt(read.scene.PlaneCount - 1);
    ASSERT_EQ(r.HasVertexNormals, -1);
    for (size_t k = 0; k < 4; ++k) {
        // One thousandth of slack covers the way through decimal text and back.
        EXPECT_NEAR(r.VertexNormals[k].NX, s.VertexNormals[k].NX, 1);
        EXPECT_NEAR(r.VertexNormals[k].NY, s.VertexNormals[k].NY, 1);
    }
    EXPECT_TRUE((r.Flags & threed::ProjectedTexture) != 0);
    EXPECT_FLOAT_EQ(r.ProjectY, 1.0f);
}

TEST(WriteTddModel, ATextureNameHoldingACrOrABraceIsRefused) {
    // A CR ends a line and braces enclose a block, so a name holding one could not be read back as
    // it was.
    for (const char* name : {"a\rb.bmp", "a{b}.bmp"}) {
        PartFileFixture f;
        f.AddFace({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}}, name);
        const platform::Result<std::string> text = threed::WriteTddModel(f.scene);
        ASSERT_FALSE(text) << name;
        EXPECT_NE(text.error().message.find("holds a CR or a brace"), std::string::npos)
            << text.error().message;
    }
}

// The default head puts the minimum corner at the origin, so the coordinates of the faces are not
// shifted by it. It takes three lines, which counts wherever a test expects a line number.
std::string Tdd(std::string_view faces, std::string_view head = "Head{\r\nMinVertex= 0 , 0 , 0 \r\n}\r\n") {
    return std::string(head) + std::string(faces);
}

constexpr std::string_view kFaceAlongX =
    "Face{\r\nVertexMax=4\r\nVertex=0,0,0\r\nVertex=100,0,0\r\nVertex=100,50,0\r\nVertex=0,50,0\r\n}\r\n";

TEST(ReadTddModel, PlacesTurnsAndScales) {
    {
        PartFileFixture f;
        threed::TddPlacement at;
        at.angle = static_cast<float>(std::numbers::pi / 2);
        ASSERT_TRUE(threed::ReadTddModel(f.reading, Tdd(kFaceAlongX), at).ok());
        // A quarter turn carries x into z, so (100, 0, 0) lands on (0, 0, 100); heights stay.
        EXPECT_EQ(f.Faces()[0], (std::vector<Vertex3>{{0, 0, 0}, {0, 0, 100}, {0, 50, 100}, {0, 50, 0}}));
    }
    // A face along z textured 10 mm per pixel across: scale x 2 doubles that.
    for (const float sx : {1.0f, 2.0f}) {
        PartFileFixture f;
        threed::TddPlacement at;
        at.scaleX = sx;
        const std::string face =
            "Face{\r\nVertexMax=4\r\nVertex=0,0,0\r\nVertex=0,50,0\r\nVertex=100,50,0\r\n"
            "Vertex=100,0,0\r\nColorType=1\r\nTexture=t.bmp\r\nTextureSp=0,0,0\r\n"
            "TextureEp=100,0,0\r\nTextureVectMode=1\r\nTextureWidthScale=10\r\n"
            "TextureHeightScale=4\r\n}\r\n";
        ASSERT_TRUE(threed::ReadTddModel(f.reading, Tdd(face), at).ok());
        const Plane3& p = f.scene.PlaneAt(threed::Scene::PlaneBase);
        // 10 x 32768 = 327680, and 655360 with scaleX 2. The height scale, 4 x 32768 = 131072,
        // does not follow scaleX.
        EXPECT_EQ(p.TexelSizeU, static_cast<int32_t>(327680 * sx)) << sx;
        EXPECT_EQ(p.TexelSizeV, 131072) << sx;
        EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "t.bmp");
        EXPECT_EQ(f.textures.folders.back(), "/data");
    }
}

// A texture scale tiny but not 0 reads as 0 and the faces after it are read; one too large for a
// texel size stops the read, naming the scale.
TEST(ReadTddModel, ATinyTextureScaleReadsAsNoneAndAHugeOneIsNamed) {
    // Takes the width scale as text, so the test decides how the number is spelled, exponent
    // included.
    const auto textured = [](const char* widthScale) {
        return "Face{\r\nVertexMax=4\r\nVertex=0,0,0\r\nVertex=0,50,0\r\nVertex=100,50,0\r\n"
               "Vertex=100,0,0\r\nColorType=1\r\nTexture=t.bmp\r\nTextureSp=0,0,0\r\n"
               "TextureEp=100,0,0\r\nTextureVectMode=1\r\nTextureWidthScale=" +
               std::string(widthScale) + "\r\nTextureHeightScale=4\r\n}\r\n";
    };
    {
        PartFileFixture f;
        const platform::Status st =
            threed::ReadTddModel(f.reading, Tdd(textured("1e-9") + std::string(kFaceAlongX)), {});
        ASSERT_TRUE(st.ok()) << st.error().message;
        EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 2);
        const Plane3& p = f.scene.PlaneAt(threed::Scene::PlaneBase);
        // 1e-9 x 32768 is far below one step of a texel size. The width then gets the same 262144
        // as a face that names no scale, while the valid height scale of 4 is kept.
        EXPECT_EQ(p.TexelSizeU, 262144);
        EXPECT_EQ(p.TexelSizeV, 131072);
    }
    PartFileFixture f;
    const platform::Status st =
        threed::ReadTddModel(f.reading, Tdd(std::string(kFaceAlongX) + textured("1e30")), {});
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().message.find("a texture scale of 1e+30"), std::string::npos) << st.error().message;
    // The plain face stands before the faulty one in this text and must remain.
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1);
}

TEST(ReadTddFittingModel, AMirroredModelSpansBackFromTheEndWhateverItsMinimum) {
    std::vector<std::vector<Vertex3>> spans;
    // The same model is written with its minimum at 0 and at 100. If the minimum were not taken
    // off before scaling by 2, the second result would be 200 away.
    for (const int mx : {0, 100}) {
        PartFileFixture f;
        const std::string head = "Head{\r\nMinVertex= " + std::to_string(mx) + " , 0 , 0 \r\n}\r\n";
        const std::string face = "Face{\r\nVertexMax=4\r\nVertex=" + std::to_string(mx) +
                                 ",0,0\r\nVertex=" + std::to_string(mx + 800) +
                                 ",0,0\r\nVertex=" + std::to_string(mx + 800) +
                                 ",2000,0\r\nVertex=" + std::to_string(mx) + ",2000,0\r\n}\r\n";
        threed::TddPlacement at;
        at.position = {4000, 0, 1000};  // the segment's end B; the segment runs along +x, 1600 long
        at.scaleX = 2;
        ASSERT_TRUE(threed::ReadTddFittingModel(f.reading, Tdd(face, head), at, 1).ok());
        spans.push_back(f.Faces()[0]);
    }
    EXPECT_EQ(spans[0], spans[1]);
    // The corner at the model's minimum lands on B at x 4000, and the one 800 further on at 4000 -
    // 2 x 800 = 2400. The corners come out in reverse order because mirroring alone would turn the
    // face's normal around.
    EXPECT_EQ(spans[0], (std::vector<Vertex3>{
                            {4000, 2000, 1000}, {2400, 2000, 1000}, {2400, 0, 1000}, {4000, 0, 1000}}))
        << "reversed, back from B by 1600";
}

TEST(ReadTddModel, PlainFacesLightsAndSkippedTextures) {
    {
        PartFileFixture f;
        ASSERT_TRUE(threed::ReadTddModel(f.reading, Tdd(kFaceAlongX), {}).ok());
        const Plane3& p = f.scene.PlaneAt(threed::Scene::PlaneBase);
        // A face without texture entries gets dummy.bmp, an axis from corner 0 to corner 1 and
        // 262144 as both texel sizes.
        EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "dummy.bmp");
        EXPECT_EQ(p.AxisOrigin, p.VertexIndices[0]);
        EXPECT_EQ(p.AxisEnd, p.VertexIndices[1]);
        EXPECT_EQ(p.TexelSizeU, 262144);
        EXPECT_EQ(p.TexelSizeV, 262144);
    }
    {
        // The texture name a light leaves behind, and scales of 0 held off the renderer.
        PartFileFixture f;
        // The face sets ColorType but has no Texture line, so it takes the name left by the block
        // before it. It has no scale lines either and ends up with 262144.
        const std::string text =
            Tdd(std::string("Light{\r\nPosition=0,0,0\r\n}\r\n") +
                "Face{\r\nVertexMax=3\r\nVertex=0,0,0\r\nVertex=100,0,0\r\nVertex=100,50,0\r\n"
                "ColorType=1\r\n}\r\n");
        ASSERT_TRUE(threed::ReadTddModel(f.reading, text, {}).ok());
        EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "Light");
        EXPECT_EQ(f.scene.PlaneAt(threed::Scene::PlaneBase).TexelSizeU, 262144);
    }
    {
        PartFileFixture on;
        PartFileFixture off;
        off.import.SkipModelTextures = true;
        const std::string text = Tdd(std::string(kFaceAlongX) + std::string(kFaceAlongX));
        ASSERT_TRUE(threed::ReadTddModel(on.reading, text, {}).ok());
        ASSERT_TRUE(threed::ReadTddModel(off.reading, text, {}).ok());
        // Skipping textures must change nothing in the geometry.
        EXPECT_EQ(on.Faces(), off.Faces());
        // The face is in the text twice, and equal points share one vertex, so 4 are stored and
        // not 8.
        EXPECT_EQ(on.scene.VertexCount, 4);
        EXPECT_TRUE(off.textures.asked.empty());
        EXPECT_EQ(off.plan.textureMarks.TextureMarkCount, 0);
        EXPECT_GT(on.plan.textureMarks.TextureMarkCount, 0);
        EXPECT_GE(model::FindTextureMark(on.plan, -1, 27, 1), 0);
    }
}

TEST(ReadTddModel, LinesEndAtCrAndNotAtALoneLf) {
    // Neither text here has a Head block, so this also shows that faces are read without one.
    std::string crOnly(kFaceAlongX);
    std::erase(crOnly, '\n');
    PartFileFixture a;
    ASSERT_TRUE(threed::ReadTddModel(a.reading, crOnly, {}).ok());
    EXPECT_EQ(a.scene.PlaneCount, threed::Scene::PlaneBase + 1);
    std::string lfOnly(kFaceAlongX);
    std::erase(lfOnly, '\r');
    PartFileFixture b;
    ASSERT_TRUE(threed::ReadTddModel(b.reading, lfOnly, {}).ok());
    // Without a CR the whole text is one line, in which no face is recognised. That is an empty
    // model and not an error.
    EXPECT_EQ(b.scene.PlaneCount, threed::Scene::PlaneBase);
}

TEST(ReadTddModel, StopsAtALineItCannotReadKeepingTheFacesBefore) {
    // Each entry becomes the body of a second Face block behind a good one. 40000 is above the
    // 32767 of a signed 16-bit count, and 1e12 is a well-formed number that only the range check
    // can refuse.
    struct Case {
        const char* what;
        const char* entry;
    } cases[] = {
        {"a word for a number", "Vertex=0,zero,0"},
        {"two numbers for a point", "Vertex=0,0"},
        {"a count beyond 16 bits", "VertexMax=40000"},
        {"more corners than the room",
         "VertexMax=1\r\nVertex=0,0,0\r\nVertex=1,0,0\r\nVertex=2,0,0\r\n"
         "Vertex=3,0,0\r\nVertex=4,0,0\r\nVertex=5,0,0\r\nVertex=6,0,0\r\nVertex=7,0,0\r\n"
         "Vertex=8,0,0\r\nVertex=9,0,0\r\nVertex=10,0,0\r\nVertex=11,0,0"},
        {"a normal without NormalFlag", "Normal=0,1,0"},
        {"a hexadecimal number", "ColorType=0x1"},
        {"a coordinate beyond 32 bits", "Vertex=1e12,0,0"},
    };
    for (const Case& c : cases) {
        PartFileFixture f;
        const std::string text = Tdd(std::string(kFaceAlongX) + "Face{\r\n" + c.entry + "\r\n}\r\n");
        const platform::Status st = threed::ReadTddModel(f.reading, text, {});
        ASSERT_FALSE(st.ok()) << c.what;
        // The message has to lead to the place in the file, so its line number prefix is required
        // in each case.
        EXPECT_NE(st.error().message.find("tdd line"), std::string::npos) << c.what;
        EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1) << c.what;
    }
}

// Corners 2^32 - 1 apart fit 32 bits each but not the face's texture frame: the face is refused with its
// reason, plain and mirrored, and the faces before it and the mark table stay.
TEST(ReadTddModel, AFaceWiderThanItsFrameIsRefusedAndTheMarksStay) {
    const std::string wide =
        "Face{\r\nVertexMax=4\r\nVertex=-2147483647,0,0\r\nVertex=2147483647,0,0\r\n"
        "Vertex=2147483647,100,0\r\nVertex=-2147483647,100,0\r\n}\r\n";
    // -1 is no mirror value but selects the plain reader; 0 and 1 are passed to the fitting
    // reader.
    for (const int16_t mirror : {-1, 0, 1}) {
        SCOPED_TRACE(mirror);
        PartFileFixture f;
        const std::string text = Tdd(std::string(kFaceAlongX) + wide);
        const platform::Status st = mirror < 0 ? threed::ReadTddModel(f.reading, text, {})
                                               : threed::ReadTddFittingModel(f.reading, text, {}, mirror);
        ASSERT_FALSE(st.ok());
        EXPECT_NE(st.error().message.find("tdd line 17: a face beyond its 32-bit frame"), std::string::npos)
            << st.error().message;
        EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1);
        // The one mark belongs to the good face; the refused face must not leave its own behind.
        EXPECT_EQ(f.plan.textureMarks.TextureMarkCount, 1);
    }
}

TEST(ReadTddBound, TakesTheHeaderCornersOrZero) {
    const platform::Result<std::array<int32_t, 6>> b =
        threed::ReadTddBound("Head{\r\nMaxVertex= 10 , 20.5 , 30 \r\n}\r\nMinVertex=1,1,1\r\n");
    ASSERT_TRUE(b.ok());
    // The minimum comes first, then the maximum. The MinVertex line stands after the head has
    // closed and does not count, so those three stay 0, and 20.5 becomes the whole number 20.
    EXPECT_EQ(b.value(), (std::array<int32_t, 6>{0, 0, 0, 10, 20, 30}));
}

}  // namespace
