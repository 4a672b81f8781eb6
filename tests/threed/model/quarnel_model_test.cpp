/*
 * Reads small binary model files through ReadQuarnelModel and checks what lands in the scene and
 * in the import state. QuarnelFixture supplies a fresh scene, import and texture recorder, and
 * resets the import before the first read. The short and extended variants are checked for vertex
 * sharing, materials and texel sizes. Damaged or truncated input must come back as an error that
 * tells what was wrong.
 */
#include "threed/model/quarnel_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "threed/model/part_file_fixture.h"

namespace {

namespace fs = std::filesystem;
using model::Vertex3;
using testing_support::PartFileFixture;

// Written by part_files/make_quarnel_fixtures.py.
std::string QuarnelFile(const char* name) {
    return testing_support::ReadFile(fs::path(KEST_SOURCE_DIR) / "tests" / "threed" / "model" / "part_files" /
                                     name);
}

// ReadQuarnelModel can change the scale it is given. Read passes its own by-value copy, so a test
// that looks at the scale afterwards has to call the reader directly.
struct QuarnelFixture : PartFileFixture {
    QuarnelFixture() { threed::ResetModelImport(scene, import); }
    platform::Status Read(const char* name, float scale = 1) {
        return threed::ReadQuarnelModel(reading, QuarnelFile(name), scale);
    }
};

TEST(ReadQuarnelModel, ShortVariantReadsTheHeaderCountAndSharesEqualRecords) {
    QuarnelFixture f;
    ASSERT_TRUE(f.Read("short_outrun.3dq").ok());
    // Four records, the last equal to the first; the records after them are a skip and an empty section.
    ASSERT_EQ(f.import.ImportVertices.size(), 3u);
    // Import vertices keep the file's fractions; rounding happens on the way into the scene, as
    // the last check of this test shows.
    EXPECT_EQ(f.import.ImportVertices[0].x, 1.5f);
    EXPECT_EQ(f.import.ImportVertices[0].y, -0.5f);
    EXPECT_EQ(f.scene.VertexCount, 3);
    ASSERT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 2);
    const threed::Plane3& first = f.scene.PlaneAt(threed::Scene::PlaneBase);
    const threed::Plane3& second = f.scene.PlaneAt(threed::Scene::PlaneBase + 1);
    // Equal indices prove that the faces share one scene vertex, which equal coordinates alone
    // would not.
    EXPECT_EQ(second.VertexIndices[0], first.VertexIndices[0]);
    EXPECT_EQ(first.CornerCount, 3);
    EXPECT_EQ(first.TexelSizeU, 32768);
    // Material word 0x0805 names material 1; word 0 material 0.
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "@glass:");
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase + 1), "@wood:");
    EXPECT_EQ(f.import.ModelColourCount, 2);
    // 1.5 and -0.5 round half to even.
    EXPECT_EQ(f.scene.VertexAt(first.VertexIndices[0]), (Vertex3{2, 0, 0}));
}

TEST(ReadQuarnelModel, ExtendedVariantCountsVerticesFromTheSectionLength) {
    QuarnelFixture f;
    ASSERT_TRUE(f.Read("extended.3dq").ok());
    EXPECT_EQ(f.import.ImportVertices.size(), 3u);
    ASSERT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1);
    const threed::Plane3& p = f.scene.PlaneAt(threed::Scene::PlaneBase);
    // Eight times the 32768 that the short variant's face gets.
    EXPECT_EQ(p.TexelSizeU, 262144);
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "@glass:");
    EXPECT_EQ(f.Faces()[0], (std::vector<Vertex3>{{0, 0, 0}, {200, 0, 0}, {0, 300, 0}}));
}

TEST(ReadQuarnelModel, ScalesBeforeRoundingAndTakesOneForATinyScale) {
    QuarnelFixture f;
    float scale = 10;
    ASSERT_TRUE(threed::ReadQuarnelModel(f.reading, QuarnelFile("short_outrun.3dq"), scale).ok());
    // 1.5 and -0.5 times 10 give 15 and -5. Rounding before scaling would have given 20 and 0.
    EXPECT_EQ(f.Faces()[0], (std::vector<Vertex3>{{15, -5, 0}, {1000, 0, 0}, {0, 0, 1000}}));
    QuarnelFixture g;
    float tiny = 0.00001f;
    ASSERT_TRUE(threed::ReadQuarnelModel(g.reading, QuarnelFile("extended.3dq"), tiny).ok());
    // The reader writes the scale it really used back through its argument, so the caller sees 1
    // in place of 0.00001.
    EXPECT_EQ(tiny, 1.0f);
}

TEST(ReadQuarnelModel, SkippedTexturesLoadNothing) {
    QuarnelFixture f;
    f.import.SkipModelTextures = true;
    ASSERT_TRUE(f.Read("short_outrun.3dq").ok());
    // The fixture's texture source records the names it is asked for; an empty list shows that the
    // lookup itself was skipped and not merely its result.
    EXPECT_TRUE(f.textures.asked.empty());
    EXPECT_EQ(f.scene.PlaneAt(threed::Scene::PlaneBase).TextureIndex, 0);
}

TEST(ReadQuarnelModel, StaysInsideItsInput) {
    struct Case {
        const char* file;
        const char* why;
        int32_t faces;
    };
    for (const Case& c :
         {Case{"bad_vertex.3dq", "vertex 7 of 3", 0}, Case{"cut_vertices.3dq", "outrun", 0}}) {
        QuarnelFixture f;
        const platform::Status st = f.Read(c.file);
        ASSERT_FALSE(st.ok()) << c.file;
        EXPECT_NE(st.error().message.find(c.why), std::string::npos) << st.error().message;
        EXPECT_NE(st.error().message.find("offset"), std::string::npos);
        // With 0 faces expected, the count must still stand at PlaneBase: the failed read has
        // added no plane.
        EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + c.faces);
    }
    // Cut inside the header, and a file that ends before any section.
    QuarnelFixture f;
    float scale = 1;
    EXPECT_FALSE(threed::ReadQuarnelModel(f.reading, std::string(10, '\0'), scale).ok());
    // 900 zero bytes get past the header check that 10 bytes fail, and a file with no sections is
    // a valid, empty model.
    EXPECT_TRUE(threed::ReadQuarnelModel(f.reading, std::string(900, '\0'), scale).ok());
    // A material beyond the names of a file without a PATR section.
    const platform::Status st = threed::ReadQuarnelModel(f.reading, QuarnelFile("no_names.3dq"), scale);
    ASSERT_FALSE(st.ok());
    // Material numbers count from 0, so with one name known, number 1 is already out of range.
    EXPECT_NE(st.error().message.find("material 1 of 1"), std::string::npos) << st.error().message;
}

}  // namespace
