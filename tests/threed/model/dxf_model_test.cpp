/*
 * Checks the DXF reader against the faces ezdxf found in the same fixture files. EzdxfFaces loads
 * the list kept beside a .dxf, and EzdxfTriangles turns it into scene axes and the reader's
 * triangle order, so that it can be compared whole with the planes added. A DxfFixture brings its
 * own scene and import state, so reads don't mix. Colour textures, scaling, a face cut short and
 * text given inline are covered besides the plain cube.
 */
#include "threed/model/dxf_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "support/temp_dir.h"
#include "threed/model/part_file_fixture.h"

namespace {

namespace fs = std::filesystem;
using model::Vertex3;
using testing_support::PartFileFixture;

// Written by part_files/make_dxf_fixtures.py, which also writes what ezdxf reads back from each file.
const fs::path kDxfFixtures = fs::path(KEST_SOURCE_DIR) / "tests" / "threed" / "model" / "part_files";

// One line of a .faces.txt: layer, colour number and four corners, still in DXF axes.
struct EzdxfFace {
    std::string layer;
    int colour = 0;
    std::vector<std::array<double, 3>> corners;
};

// The last four characters of the name are replaced, so cube.dxf is checked against
// cube.faces.txt.
std::vector<EzdxfFace> EzdxfFaces(const char* dxf) {
    std::string name(dxf);
    std::istringstream in(
        testing_support::ReadFile(kDxfFixtures / (name.substr(0, name.size() - 4) + ".faces.txt")));
    std::vector<EzdxfFace> faces;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        EzdxfFace f;
        // Items are split at blanks, so a layer name holding a space would shift the numbers after
        // it.
        l >> f.layer >> f.colour;
        f.corners.resize(4);
        for (auto& c : f.corners) l >> c[0] >> c[1] >> c[2];
        faces.push_back(f);
    }
    return faces;
}

// The scene corner of a DXF corner: its Y and Z swapped, times the factor, rounded.
Vertex3 SceneCorner(const std::array<double, 3>& c, double factor = 1) {
    // The product is narrowed to float before rounding. With factor 10 the corner (1, 2, 3)
    // becomes x 10, height 30, z 20.
    auto r = [&](double v) { return platform::Round32(static_cast<float>(v * factor)); };
    return Vertex3{r(c[0]), r(c[2]), r(c[1])};
}

// The triangles a face of ezdxf's gives: corners 3, 2, 1 and 3, 1, 0.
std::vector<std::vector<Vertex3>> EzdxfTriangles(const std::vector<EzdxfFace>& faces, double factor = 1) {
    std::vector<std::vector<Vertex3>> out;
    for (const EzdxfFace& f : faces) {
        const auto& c = f.corners;
        // The quad is cut along its diagonal from corner 1 to corner 3, and face i fills planes
        // PlaneBase + 2i and PlaneBase + 2i + 1.
        out.push_back({SceneCorner(c[3], factor), SceneCorner(c[2], factor), SceneCorner(c[1], factor)});
        out.push_back({SceneCorner(c[3], factor), SceneCorner(c[1], factor), SceneCorner(c[0], factor)});
    }
    return out;
}

struct DxfFixture : PartFileFixture {
    DxfFixture() { threed::ResetModelImport(scene, import); }
    // A failed ASSERT leaves only this helper, so the calling test still runs on to its own
    // checks.
    void Read(const char* name) { ASSERT_TRUE(threed::ReadDxfModel(reading, kDxfFixtures / name).ok()); }
    std::string Colour(int32_t plane) const { return fs::path(TextureOf(plane)).filename().string(); }
};

TEST(ReadDxfModel, ACubeReadsBackAsEzdxfReadsIt) {
    DxfFixture f;
    f.Read("cube.dxf");
    const std::vector<EzdxfFace> faces = EzdxfFaces("cube.dxf");
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 12);
    EXPECT_EQ(f.Faces(), EzdxfTriangles(faces));
    // Only the first ModelColourCount entries are in use, so the rest are left out of the search.
    const std::vector<std::string> names(f.import.ModelColourNames.begin(),
                                         f.import.ModelColourNames.begin() + f.import.ModelColourCount);
    for (size_t i = 0; i < faces.size(); ++i) {
        EXPECT_NE(std::find(names.begin(), names.end(), faces[i].layer), names.end()) << faces[i].layer;
        // No group 62: the layer table's colour, 3 green for TOP and 5 blue for SIDES.
        EXPECT_EQ(f.Colour(threed::Scene::PlaneBase + 2 * static_cast<int32_t>(i)),
                  faces[i].layer == "TOP" ? "緑.bmp" : "青.bmp");
    }
    // Every triangle's texture axis is its own first edge.
    const threed::Plane3& p = f.scene.PlaneAt(threed::Scene::PlaneBase);
    EXPECT_EQ(p.AxisOrigin, p.VertexIndices[0]);
    EXPECT_EQ(p.AxisEnd, p.VertexIndices[1]);
    // The 12 triangles have 36 corners between them but share the cube's 8 points, so equal
    // corners must be merged.
    EXPECT_EQ(f.scene.VertexCount, 8);
}

TEST(ReadDxfModel, ColoursMapToTheSevenColourTextures) {
    DxfFixture f;
    f.Read("colours.dxf");
    const std::vector<EzdxfFace> faces = EzdxfFaces("colours.dxf");
    // A degenerate triangle still takes its plane, which keeps the count at two for each face.
    ASSERT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 2 * static_cast<int32_t>(faces.size()));
    const std::vector<std::string> expected{"水色.bmp", "黄.bmp", "赤.bmp", "緑.bmp", "白.bmp"};
    ASSERT_EQ(faces.size(), expected.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        const int32_t second = threed::Scene::PlaneBase + 2 * static_cast<int32_t>(i) + 1;
        EXPECT_EQ(f.Colour(second), expected[i]) << faces[i].layer << " " << faces[i].colour;
        // Corner 3 repeats corner 2: the first triangle is degenerate and keeps no corners.
        EXPECT_EQ(f.scene.PlaneAt(second - 1).CornerCount, 0);
        EXPECT_EQ(f.scene.PlaneAt(second).CornerCount, 3);
    }
    // Five faces are read, yet all seven colour textures are asked for, so loading doesn't depend
    // on which colours occur.
    EXPECT_EQ(f.textures.asked.size(), 7u);
    EXPECT_EQ(f.textures.asked[0], "/program/色/赤.bmp");
    EXPECT_EQ(threed::DxfColourSlot(256), 3);
    EXPECT_EQ(threed::DxfColourSlot(0), 1);
    EXPECT_EQ(threed::DxfColourSlot(8), 0);
}

TEST(ReadDxfModel, AWriterCommentScalesAndAFaceWithoutAGroupZeroAfterItIsLost) {
    // This file's comment makes the factor 10, so the plain cube's list is the expected result
    // once its corners are multiplied.
    DxfFixture marked;
    marked.Read("cube_formz.dxf");
    EXPECT_EQ(marked.Faces(), EzdxfTriangles(EzdxfFaces("cube.dxf"), 10));
    DxfFixture cut;
    cut.Read("cube_cut.dxf");
    std::vector<EzdxfFace> faces = EzdxfFaces("cube.dxf");
    // A face is added when the next group 0 arrives. The last one here has none after it, so it
    // drops out while the read still succeeds.
    faces.pop_back();
    EXPECT_EQ(cut.Faces(), EzdxfTriangles(faces));
}

TEST(ReadDxfModel, AddsNoVertexAtTheOriginAndSkippedTexturesLoadNothing) {
    DxfFixture f;
    f.import.SkipModelTextures = true;
    // Codes 10, 20, 30 give corner 0 and 13, 23, 33 corner 3, which repeats corner 2, so one
    // triangle is left. Its corners in scene axes are (1000, 3000, 2000), (1100, 3000, 2000) and
    // (1000, 3000, 2100). A stray vertex at the origin would make the count 4 and pull the minima
    // down to 0.
    threed::ReadDxfText(
        f.reading,
        "0\nSECTION\n2\nENTITIES\n0\n3DFACE\n8\nA\n10\n1000\n20\n2000\n30\n3000\n11\n1100\n21\n2000\n"
        "31\n3000\n12\n1000\n22\n2100\n32\n3000\n13\n1000\n23\n2100\n33\n3000\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(f.scene.VertexCount, 3);
    EXPECT_EQ(f.scene.ModelMinX, 1000);
    EXPECT_EQ(f.scene.ModelMinY, 3000);
    EXPECT_EQ(f.scene.ModelMinZ, 2000);
    EXPECT_TRUE(f.textures.asked.empty());
    // The layer still gets its colour name although no texture is loaded for it.
    EXPECT_EQ(f.import.ModelColourCount, 1);
    EXPECT_EQ(f.import.ModelColourNames[0], "A");
    EXPECT_FALSE(threed::ReadDxfModel(f.reading, kDxfFixtures / "missing.dxf").ok());
}

}  // namespace
