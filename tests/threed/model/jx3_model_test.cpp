/*
 * Checks the jx3 part format in both directions. Scenes are written with WriteJx3Model and read
 * back, and handmade texts take ReadJx3Model through quoting, placing, colours and refusals. The
 * reader appends to the scene it is given, so tests find the new faces from PlaneBase or from the
 * plane count before the read. It takes the scale as a variable because it may change it, and
 * after a failed read the faces already added stay in the scene.
 */
#include "threed/model/jx3_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "model/textures/texture_marks.h"
#include "platform/text_codec.h"
#include "support/temp_dir.h"
#include "threed/model/part_file_fixture.h"
#include "threed/model/plane_builders.h"

namespace {

// The 1 after the keyword counts bounds, not lines: in the second case the six numbers run over
// two lines. The colours record with count 0 has no data, so the next line is a keyword again.
TEST(ReadJx3Bound, TakesTheSixNumbersOfTheFirstBoundRecord) {
    struct Case {
        const char* what;
        const char* text;
        threed::ModelBound expected;
    } cases[] = {
        {"as the writer puts it",
         "\"bound\",1\r\n-10,0,-20.5,10,1200,20.5\r\n\"vertex\",2\r\n1,2,3\r\n4,5,6\r\n",
         {-10, 0, -20.5f, 10, 1200, 20.5f}},
        {"unquoted, after a record without data", "colours,0\nbound,1\n1,2,3\n4,5,6\n", {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        const platform::Result<threed::ModelBound> b = threed::ReadJx3Bound(c.text);
        ASSERT_TRUE(b.ok()) << c.what << ": " << b.error().message;
        EXPECT_EQ(b.value(), c.expected) << c.what;
    }
}

TEST(ReadJx3Bound, RefusesTextsWithoutAReadableBoundRecord) {
    for (const char* text : {"", "\"vertex\",1\r\n1,2,3\r\n", "\"bound\",1\r\n1,2,3,4,5\r\n",
                             "\"bound\",1\r\n1,2,x,4,5,6\r\n", "\"bound\"\r\n"}) {
        EXPECT_FALSE(threed::ReadJx3Bound(text).ok()) << text;
    }
}

// The bound of a file is read as the other part readers read: a file past the part cap is refused
// unread (a sparse file, so that the test writes little).
TEST(ReadJx3BoundFile, ReadsAFileUpToThePartCapOnly) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "big.jx3";
    testing_support::WriteFile(file, "\"bound\",1\r\n1,2,3,4,5,6\r\n");
    // The small file must read well first, so that the refusal below can come only from its size.
    ASSERT_TRUE(threed::ReadJx3BoundFile(file).ok());
    // Growing the file leaves the good bound record at its front. One byte past the cap is the
    // smallest size that must be refused.
    std::filesystem::resize_file(file, threed::kPartFileCap.bytes + 1);
    const platform::Result<threed::ModelBound> b = threed::ReadJx3BoundFile(file);
    ASSERT_FALSE(b.ok());
    // The kind tells a refusal for size from a text that couldn't be understood.
    EXPECT_EQ(b.error().kind, platform::ErrorKind::Limit);
}

using model::Vertex3;
using testing_support::PartFileFixture;
using threed::Plane3;

TEST(Jx3Model, ReadsBackWhatTheWriterWroteAfterThePlanesPresent) {
    PartFileFixture written;
    const int32_t wall =
        written.AddFace({{0, 0, 0}, {0, 2000, 0}, {3000, 2000, 0}, {3000, 0, 0}}, "外壁\\壁.bmp");
    const int32_t hole =
        written.AddFace({{100, 100, 0}, {100, 900, 0}, {900, 900, 0}, {900, 100, 0}}, "開口.bmp");
    written.scene.PlaneAt(hole).Flags = threed::Opening;
    // Gives the file a hole link to carry, so the comparison below can check ParentPlane and
    // NextHole on linked faces.
    threed::AddPlaneHole(written.scene, wall, hole);
    written.AddFace({{0, 0, 0}, {3000, 0, 0}, {3000, 0, -1000}, {0, 0, -1000}}, "dummy.bmp");
    // A comma is a file name's own: in quotes it stays one item.
    written.AddFace({{0, 0, 0}, {0, 10, 0}, {0, 10, 10}}, "外壁\\白,黒.bmp");
    written.scene.PlaneAt(wall).TextureOffsetU = -12;
    // 98304 doesn't fit in 16 bits: cut to them it would come back as 32768.
    written.scene.PlaneAt(wall).TexelSizeV = 98304;
    const std::string text = threed::WriteJx3Model(written.scene).value();

    PartFileFixture read;
    // A face already present makes base 5 instead of 4, so links copied without the right shift
    // would point at wrong planes.
    read.AddFace({{7, 7, 7}, {8, 7, 7}, {8, 8, 7}}, "x.bmp");
    const int32_t base = read.scene.PlaneCount;
    float scale = 1;
    // The model's minimum corner is placed at (100, 200, 300). Its z starts at -1000, so z values
    // gain 300 + 1000 = 1300. The 0 is the turn and the 5 the part that the marks are keyed by.
    ASSERT_TRUE(threed::ReadJx3Model(read.reading, text, scale, {100, 200, 300}, 0, 5).ok());
    ASSERT_EQ(read.scene.PlaneCount - base, written.scene.PlaneCount);
    for (int32_t i = 0; i < written.scene.PlaneCount; ++i) {
        const Plane3& w = written.scene.PlaneAt(i);
        const Plane3& r = read.scene.PlaneAt(base + i);
        ASSERT_EQ(r.CornerCount, w.CornerCount) << i;
        for (int16_t k = 0; k < w.CornerCount; ++k) {
            const Vertex3 a = written.scene.VertexAt(w.VertexIndices[static_cast<size_t>(k)]);
            const Vertex3 b = read.scene.VertexAt(r.VertexIndices[static_cast<size_t>(k)]);
            // The minimum corner is (0, 0, -1000).
            EXPECT_EQ(b, (Vertex3{a.x + 100, a.height + 200, a.z + 1300})) << i;
        }
        // The planes below PlaneBase are written and read back too, but they aren't faces, so only
        // their corners are compared.
        if (i < threed::Scene::PlaneBase) continue;
        EXPECT_EQ(read.TextureOf(base + i), written.TextureOf(i)) << i;
        EXPECT_EQ(r.TextureOffsetU, w.TextureOffsetU) << i;
        EXPECT_EQ(r.TexelSizeU, w.TexelSizeU) << i;
        EXPECT_EQ(r.TexelSizeV, w.TexelSizeV) << i;
        EXPECT_EQ(r.ParentPlane, w.ParentPlane + base) << i;
        // -1 ends a chain of holes and must not be shifted: with base 5 it would become 4, the
        // number of a real face.
        EXPECT_EQ(r.NextHole, w.NextHole == -1 ? -1 : w.NextHole + base) << i;
    }
    // Marks are keyed by the part, kind 27 and the face's place in its record.
    EXPECT_GE(model::FindTextureMark(read.plan, 5, 27, static_cast<int16_t>(wall)), 0);
}

TEST(Jx3Model, ANameTheFileCannotGiveBackIsRefusedAndNothingSaved) {
    // The reader takes a line end as the end of an item, so a name holding one would come back in
    // pieces.
    for (const char* name : {"a\"b.bmp", "a\r\nb.bmp", "a\nb.bmp"}) {
        SCOPED_TRACE(name);
        PartFileFixture f;
        f.AddFace({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}}, name);
        const platform::Result<std::string> text = threed::WriteJx3Model(f.scene);
        ASSERT_FALSE(text);
        EXPECT_NE(text.error().message.find("holds a quote or a line end"), std::string::npos)
            << text.error().message;
    }
}

// A read cut short keeps a face whose hole link names a face it never added: written, that link would
// make the file unreadable, so the writer refuses the scene.
TEST(Jx3Model, AFaceLinkedPastTheScenesFacesIsRefused) {
    PartFileFixture f;
    // The plane record promises two faces but stops after the second one's corner count and first
    // corner. The first face is whole and becomes plane 4, and its hole link 1 turns into 4 + 1 =
    // 5, which was never added.
    const std::string text =
        "\"vertex\",3\r\n0,0,0\r\n10,0,0\r\n0,10,0\r\n\"plane\",2\r\n3\r\n0\r\n1\r\n2\r\n0\r\n1\r\n0\r\n0\r\n"
        "32768\r\n32768\r\n0\r\n1\r\n\"a.bmp\"\r\n3\r\n0\r\n";
    float scale = 1;
    ASSERT_FALSE(threed::ReadJx3Model(f.reading, text, scale, {0, 0, 0}, 0, -1).ok());
    ASSERT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 1);
    const platform::Result<std::string> written = threed::WriteJx3Model(f.scene);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("face 4 links face 5, which the scene does not hold"),
              std::string::npos)
        << written.error().message;
}

// Quotes end a string only before the next separator: a quote inside a name, or a quote opening an
// item that never closes on its line, leaves the item as its separators give it.
TEST(Jx3Model, AQuotedItemRunsToTheQuoteThatEndsIt) {
    PartFileFixture f;
    // Both faces ask for colour 0, and the second "a" record replaces the names of the first, so
    // they get x,y and p"q. The quote before q is followed by no separator and so stays in the
    // name. Blanks around the comma after "pa" do no harm.
    const std::string text =
        "\"vertex\",1\r\n0,0,0\r\n\"a\",1\r\n\"x,y\"\r\n\"pa\" , 1\r\n0,0,0,0\r\n"
        "\"a\",1\r\n\"p\"q\"\r\n\"pa\",1\r\n0,0,0,0\r\n";
    float scale = 1;
    const platform::Status st = threed::ReadJx3Model(f.reading, text, scale, {0, 0, 0}, 0, -1);
    ASSERT_TRUE(st.ok()) << st.error().message;
    ASSERT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 2);
    // A colour from an "a" record reaches the face as a texture name of the form @name:.
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "@x,y:");
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase + 1), "@p\"q:");
}

TEST(Jx3Model, AnEmptyTextureTableStillGivesAWholeFile) {
    PartFileFixture f;
    const std::string text = threed::WriteJx3Model(f.scene).value();
    // The last item is an empty texture name, which must still be written as a quoted pair with
    // its line end, or the reader would run out of items.
    EXPECT_EQ(text.substr(text.size() - 4), "\"\"\r\n");
    EXPECT_NE(text.find("\"plane\",4\r\n0\r\n0\r\n0\r\n"), std::string::npos);
    PartFileFixture read;
    float scale = 1;
    ASSERT_TRUE(threed::ReadJx3Model(read.reading, text, scale, {0, 0, 0}, 0, -1).ok());
    // The four planes below PlaneBase are in the file even without faces, and reading adds them
    // after the scene's own four.
    EXPECT_EQ(read.scene.PlaneCount, 2 * threed::Scene::PlaneBase);
}

TEST(Jx3Model, TurnsAndScalesAboutTheBoundMinimum) {
    PartFileFixture f;
    // Vertex 0 less the bound's minimum is (100, 50, 0), doubled (200, 100, 0). The quarter turn
    // carries x into z, giving (0, 100, 200), and the place added makes (1000, 2100, 3200). The
    // triangle's items stand on lines of their own, which reads like commas.
    const std::string text =
        "\"bound\",1\r\n10,20,30,500,500,500\r\n\"vertex\",2\r\n110,70,30\r\n10,20,30\r\n\"p\","
        "1\r\n0\r\n1\r\n1\r\n";
    float scale = 2;
    ASSERT_TRUE(threed::ReadJx3Model(f.reading, text, scale, {1000, 2000, 3000},
                                     static_cast<float>(std::numbers::pi / 2), -1)
                    .ok());
    EXPECT_EQ(f.scene.VertexAt(f.scene.PlaneAt(threed::Scene::PlaneBase).VertexIndices[0]),
              (Vertex3{1000, 2100, 3200}));
    // Repeated corners still make a triangle, textured by the program folder's dummy1.bmp.
    EXPECT_EQ(f.scene.PlaneAt(threed::Scene::PlaneBase).CornerCount, 3);
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "/program/dummy1.bmp");
    // A scale this small is replaced by 1 in the caller's own variable, even when the text is
    // empty and nothing is added.
    float tiny = 0.00001f;
    ASSERT_TRUE(threed::ReadJx3Model(f.reading, "", tiny, {0, 0, 0}, 0, -1).ok());
    EXPECT_EQ(tiny, 1.0f);
}

TEST(Jx3Model, ColoursKeywordsAndSerials) {
    PartFileFixture f;
    // "Vertex" with a capital isn't the keyword: taken as one, it would try to read the "junk"
    // line as numbers and fail. Unknown records are passed over.
    const std::string text =
        "\"Vertex\",3\r\n\"junk\",0\r\n\"vertex\",3\r\n0,0,0\r\n100,0,0\r\n0,0,100\r\n"
        "\"a\",1\r\n\"屋根\"\r\n\"pa\",1\r\n0,1,2,0\r\n\"p\",1\r\n0,2,1\r\n";
    float scale = 1;
    const platform::Status st =
        threed::ReadJx3Model(f.reading, platform::ToCp932(text), scale, {0, 0, 0}, 0, 9);
    ASSERT_TRUE(st.ok()) << st.error().message;
    ASSERT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 2);
    EXPECT_EQ(f.TextureOf(threed::Scene::PlaneBase), "@屋根:");
    EXPECT_EQ(f.import.ModelColourCount, 1);
    // The serial starts again in each record.
    EXPECT_GE(model::FindTextureMark(f.plan, 9, 27, 0), 0);
    // Both records hold one face at place 0, so place 1 has no mark, which the search shows by a
    // negative result.
    EXPECT_LT(model::FindTextureMark(f.plan, 9, 27, 1), 0);
}

TEST(Jx3Model, StopsAtAnItemItCannotReadKeepingWhatWasAdded) {
    // A good face stands ahead of each bad tail, so there is something to keep when the read
    // stops. It defines vertices 0 to 2, which puts 3 outside the map.
    const std::string vertices = "\"vertex\",3\r\n0,0,0\r\n100,0,0\r\n0,0,100\r\n\"p\",1\r\n0,1,2\r\n";
    struct Case {
        const char* what;
        std::string tail;
    } cases[] = {
        {"a vertex outside the map", "\"p\",1\r\n0,1,3\r\n"},
        {"a colour outside the names", "\"pa\",1\r\n0,1,2,0\r\n"},
        {"a count above 32767", "\"p\",40000\r\n"},
        {"the file ends inside a record", "\"p\",2\r\n0,1,2\r\n"},
        {"a word for a number", "\"p\",1\r\n0,one,2\r\n"},
        {"a face number outside the record",
         "\"plane\",1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n3\r\n-1\r\n\"\"\r\n"},
    };
    for (const Case& c : cases) {
        PartFileFixture f;
        float scale = 1;
        const platform::Status st =
            threed::ReadJx3Model(f.reading, vertices + c.tail, scale, {0, 0, 0}, 0, -1);
        ASSERT_FALSE(st.ok()) << c.what;
        EXPECT_NE(st.error().message.find("jx3: record"), std::string::npos) << c.what;
        // At least one face, not exactly one, since a tail may add a face before its bad item, as
        // the record that promises two triangles and gives one can.
        EXPECT_GE(f.scene.PlaneCount, threed::Scene::PlaneBase + 1) << c.what;
    }
}

}  // namespace
