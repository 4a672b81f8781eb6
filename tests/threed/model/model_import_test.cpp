/*
 * Checks how imported points become scene vertices and faces. ResetModelImport notes where the
 * import's vertices begin, so it has to run before points are added; the triangle builder then
 * works on the same scene through the fixture's reading.
 */
#include "threed/model/model_import.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "threed/model/part_file_fixture.h"

namespace {

using model::Vertex3;

TEST(AddImportVertex, EqualRealsShareAVertexAndRoundingAloneDoesNot) {
    testing_support::PartFileFixture f;
    f.scene.AddVertex(1, 2, 3);
    threed::ResetModelImport(f.scene, f.import);
    EXPECT_EQ(f.import.ImportVertexBase, 1);
    // 1.2 and 0.8 both round to 1, so the two vertices store the same integers, but they are
    // matched by their unrounded values and stay apart.
    const int32_t a = threed::AddImportVertex(f.scene, f.import, 1.2f, 2.0f, 3.0f);
    const int32_t b = threed::AddImportVertex(f.scene, f.import, 0.8f, 2.0f, 3.0f);
    EXPECT_EQ(threed::AddImportVertex(f.scene, f.import, 1.2f, 2.0f, 3.0f), a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, 1) << "never the scene's own vertex";
    EXPECT_EQ(f.scene.VertexAt(b), (Vertex3{1, 2, 3}));
    EXPECT_EQ(f.scene.ModelMaxX, 1);
}

TEST(AddImportTriangle, AFaceOfThreeCornersWithItsAxisAlongTheFirstEdge) {
    testing_support::PartFileFixture f;
    threed::ResetModelImport(f.scene, f.import);
    const std::vector<std::array<float, 3>> points{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {5, 5, 5}};
    const platform::Result<int32_t> p = threed::AddImportTriangle(f.reading, points, 0, 1, 2, 0);
    ASSERT_TRUE(p.ok());
    const threed::Plane3& face = f.scene.PlaneAt(p.value());
    EXPECT_EQ(face.CornerCount, 3);
    EXPECT_EQ(face.AxisOrigin, face.VertexIndices[0]);
    EXPECT_EQ(face.AxisEnd, face.VertexIndices[1]);
    // Texel sizes count 32768 to the millimetre, so 131072 is 4 mm.
    EXPECT_EQ(face.TexelSizeU, 131072);
    EXPECT_EQ(f.scene.PlaneCount, p.value() + 1);
    // A repeated corner is no error: the result is a readable plane with zero corners. An index
    // past the four points is one.
    const platform::Result<int32_t> degenerate = threed::AddImportTriangle(f.reading, points, 0, 0, 1, 0);
    ASSERT_TRUE(degenerate.ok());
    EXPECT_EQ(f.scene.PlaneAt(degenerate.value()).CornerCount, 0);
    EXPECT_FALSE(threed::AddImportTriangle(f.reading, points, 0, 1, 4, 0).ok());
}

}  // namespace
