/*
 * Feeds short VRML 1.0 texts to ReadVrmlModel and checks the faces, vertices and texture requests
 * that end up in the fixture's scene. Most checks go through CubeBoxes, which reduces the scene's
 * faces to one bounding box per cube, so a case can be stated as plain numbers. The failing texts
 * check that reading stops with a line number in the message and that the cube before the fault
 * stays in the scene. The last test covers the precision of the matrix product by itself.
 */
#include "threed/model/vrml_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "threed/model/part_file_fixture.h"

namespace {

using model::Vertex3;
using testing_support::PartFileFixture;

std::string VrmlText(const std::vector<std::string>& lines) {
    std::string s = "#VRML V1.0 ascii\r\n";
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

std::string CubeNode(const std::string& sizes) {
    return "Cube {\r\n" + sizes + "\r\n}";
}

struct CubeBox {
    // The box starts inverted, so the first vertex sets both ends of every axis without a special
    // case.
    int32_t minX = INT32_MAX, minY = INT32_MAX, minZ = INT32_MAX;
    int32_t maxX = INT32_MIN, maxY = INT32_MIN, maxZ = INT32_MIN;
    friend bool operator==(const CubeBox&, const CubeBox&) = default;
};
std::ostream& operator<<(std::ostream& o, const CubeBox& b) {
    return o << "(" << b.minX << "," << b.minY << "," << b.minZ << ")-(" << b.maxX << "," << b.maxY << ","
             << b.maxZ << ")";
}

// The corners of each cube, six faces after another.
std::vector<CubeBox> CubeBoxes(const PartFileFixture& f) {
    std::vector<CubeBox> boxes;
    const auto faces = f.Faces();
    for (size_t i = 0; i < faces.size(); ++i) {
        // Six faces make one cube, so faces 0, 6, 12 and so on open a new box. Face 0 opens the
        // first one, which makes back() valid below.
        if (i % 6 == 0) boxes.emplace_back();
        CubeBox& b = boxes.back();
        for (const Vertex3& v : faces[i]) {
            b.minX = std::min(b.minX, v.x), b.maxX = std::max(b.maxX, v.x);
            b.minY = std::min(b.minY, v.height), b.maxY = std::max(b.maxY, v.height);
            b.minZ = std::min(b.minZ, v.z), b.maxZ = std::max(b.maxZ, v.z);
        }
    }
    return boxes;
}

TEST(ReadVrmlModel, ACubeIsABoxCentredOnTheOrigin) {
    PartFileFixture f;
    ASSERT_TRUE(threed::ReadVrmlModel(f.reading, VrmlText({"Separator {", "Cube {", "width 2000",
                                                           "height 1000", "depth 500", "}", "}"}))
                    .ok());
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 6);
    // The six faces share their corners; separate corners for each face would give 24.
    EXPECT_EQ(f.scene.VertexCount, 8);
    // The sides are halved about the origin: width 2000 gives x from -1000 to 1000, height 1000
    // gives -500 to 500, depth 500 gives -250 to 250.
    EXPECT_EQ(CubeBoxes(f), (std::vector<CubeBox>{{-1000, -500, -250, 1000, 500, 250}}));
    EXPECT_EQ(f.textures.asked, std::vector<std::string>(1, "dummy"));
    // Bottom first: corners 0, 3, 2, 1.
    EXPECT_EQ(f.Faces()[0],
              (std::vector<Vertex3>{
                  {1000, -500, 250}, {-1000, -500, 250}, {-1000, -500, -250}, {1000, -500, -250}}));
}

TEST(ReadVrmlModel, Cubes) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<CubeBox> boxes;
    };
    // In the depth case three cubes give two boxes: the first has no depth and no earlier one to
    // take, so it adds nothing, while the third takes depth 8 and spans -4 to 4. In the rotation
    // case the centre goes to z -100 and the width of 20 lies along z, hence -110 to -90. An
    // unclosed cube adds no box, yet the read still succeeds.
    const std::vector<Case> cases{
        {"an odd side halves toward zero", {CubeNode("width 5 height 2 depth 2")}, {{-2, -1, -1, 2, 1, 1}}},
        {"a translation moves the later cubes of its separator",
         {"Separator {", CubeNode("width 2 height 2 depth 2"), "Transform { translation 1000 0 0 }",
          CubeNode("width 2 height 2 depth 2"), CubeNode("width 2 height 2 depth 2"), "}",
          CubeNode("width 2 height 2 depth 2")},
         {{-1, -1, -1, 1, 1, 1},
          {999, -1, -1, 1001, 1, 1},
          {999, -1, -1, 1001, 1, 1},
          {-1, -1, -1, 1, 1, 1}}},
        {"a tab after translation joins it to the value, and the token is ignored",
         {"Separator {", "Transform { translation\t1000 0 0 }", CubeNode("width 2 height 2 depth 2"), "}"},
         {{-1, -1, -1, 1, 1, 1}}},
        {"a cube without depth takes the previous one",
         {CubeNode("width 2 height 2"), CubeNode("width 2 height 2 depth 8"), CubeNode("width 4 height 4")},
         {{-1, -1, -4, 1, 1, 4}, {-2, -2, -4, 2, 2, 4}}},
        {"a transform outside any separator moves, not collapses",
         {"Transform { translation 0 500 0 }", CubeNode("width 2 height 2 depth 2")},
         {{-1, 499, -1, 1, 501, 1}}},
        {"a second transform does not repeat the first one's rotation",
         {"Separator {", "Transform { rotation 0 1 0 1.5707963 }", "Transform { translation 100 0 0 }",
          CubeNode("width 20 height 2 depth 2"), "}"},
         // Rotated a quarter about y, then moved along the rotated x, which is -z.
         {{-1, -1, -110, 1, 1, -90}}},
        {"a cube is added only at its closing brace", {"Cube {", "width 2 height 2 depth 2"}, {}},
    };
    for (const Case& c : cases) {
        PartFileFixture f;
        ASSERT_TRUE(threed::ReadVrmlModel(f.reading, VrmlText(c.lines)).ok()) << c.what;
        EXPECT_EQ(CubeBoxes(f), c.boxes) << c.what;
    }
}

TEST(ReadVrmlModel, StopsAtWhatItCannotHoldAndNamesTheLine) {
    struct Case {
        std::vector<std::string> lines;
        const char* why;
    };
    const std::string cube = CubeNode("width 2 height 2 depth 2");
    const std::vector<Case> cases{
        {{cube, "a { b { c { d { e { f {"}, "line 5: a sixth level"},
        {{cube, "}"}, "line 5: \"}\" with no level open"},
        {{cube, "Cube { width  2 }"}, "line 5: \"\" is not a number"},
    };
    for (const Case& c : cases) {
        PartFileFixture f;
        const platform::Status st = threed::ReadVrmlModel(f.reading, VrmlText(c.lines));
        ASSERT_FALSE(st.ok()) << c.why;
        EXPECT_NE(st.error().message.find(c.why), std::string::npos) << st.error().message;
        // The faces of the cube read before the fault are kept; a failed read does not empty the
        // scene.
        EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 6) << c.why;
    }
}

TEST(MultiplyMatrix4, TakesTheRightFactorInSingles) {
    threed::Matrix4 a;
    threed::Matrix4 b;
    threed::SetIdentityMatrix4(a);
    threed::SetIdentityMatrix4(b);
    a[0][0] = 0.1;
    // With these two entries p[0][3] has a single nonzero term, a[0][0] * b[0][3]. Swapping the
    // factors would give about 0.1 there instead of about 0.01.
    b[0][3] = 0.1;
    const threed::Matrix4 p = threed::MultiplyMatrix4(a, b);
    // The Single rounding of the right factor lies millions of units in the last place away from the
    // product in doubles; the tolerance leaves the optimiser its last place only.
    EXPECT_NEAR(p[0][3], 0.1 * static_cast<double>(0.1f), 1e-16);
    // 0.1f exceeds 0.1 by about 1.5e-9, so the products differ by about 1.5e-10, just over this
    // bound.
    EXPECT_GT(std::abs(p[0][3] - 0.1 * 0.1), 1e-10);
    // The left factor stays in double: a 0.1 rounded to Single would fail this comparison.
    EXPECT_DOUBLE_EQ(p[0][0], 0.1);
    EXPECT_DOUBLE_EQ(p[3][3], 1.0);
}

}  // namespace
