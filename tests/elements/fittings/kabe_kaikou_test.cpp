// Openings cut into wall faces: where a fitting is found, the opening face and its picture, the side
// panel of sliding doors, heights, backing faces and their keys, and the pictures by type.
#include "elements/fittings/kabe_kaikou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "opening_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::OpeningHouse;

// The faces of the fitting as (kind, serial), in build order.
std::vector<std::pair<int16_t, int16_t>> KeysOf(const OpeningHouse& f, model::ElementIndex fitting) {
    // A plane with a negative MarkIndex has no mark, so Keyed is asked before MarkOf. Walking up
    // from PlaneBase keeps the faces in the order they were added.
    std::vector<std::pair<int16_t, int16_t>> k;
    for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p)
        if (f.Keyed(p) && f.MarkOf(p).PartSource == fitting.value())
            k.emplace_back(f.MarkOf(p).PartKind, f.MarkOf(p).PartSerial);
    return k;
}

// Gives the plane index of a face of that kind, or -1 when there is none. The decrement of after
// stands last in the && chain, so it counts down only on faces that already match fitting and
// kind: after = 1 passes over one match and returns the second.
int32_t FaceOf(const OpeningHouse& f, model::ElementIndex fitting, int16_t kind, int after = 0) {
    for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p)
        if (f.Keyed(p) && f.MarkOf(p).PartSource == fitting.value() && f.MarkOf(p).PartKind == kind &&
            after-- == 0)
            return p;
    return -1;
}

TEST(BuildKabeKaikou, TheOpeningOfAWindowOnTheFaceAlongItsWall) {
    OpeningHouse f;
    const model::ElementIndex w = f.AddFitting({0, 0}, {1690, 0}, 0, 2, 1100, 0, 2000);
    // The face line stands 60 to the side of the fitting's own line at y 0, which is the half wall
    // given to the fixture's env.
    const int32_t wall = f.WallFace({-1000, 60}, {3000, 60});
    fittings::KabeKaikou k(f.env);
    k.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, wall, 0);
    const int32_t face = FaceOf(f, w, fittings::PartKindOpening);
    ASSERT_NE(face, -1);
    // With the floor level at 400 the top is 2400 and the sill 1300; the fitting's 2000 is
    // measured from the floor, not from height 0.
    const int32_t top = f.FloorLevel() + 2000, sill = top - 1100;
    // The opening is drawn in by 60 at either end of the fitting: 0 + 60 = 60 and 1690 - 60 =
    // 1630.
    EXPECT_EQ(f.Corners(face),
              (std::vector<Vertex3>{{60, sill, 60}, {1630, sill, 60}, {1630, top, 60}, {60, top, 60}}));
    const threed::Plane3& p = f.scene.PlaneAt(face);
    // W 1569 over a picture 64 wide, mirrored: the fitting runs with the face.
    EXPECT_EQ(p.TexelSizeU, -platform::Round32(1569 * 32768.0 / 65));
    // V takes the full 1100, giving 554535, and keeps its sign, while U is worked from 1569, one
    // less than the 1570 between the corners, giving -790969.
    EXPECT_EQ(p.TexelSizeV, platform::Round32(1100 * 32768.0 / 65));
    EXPECT_EQ(p.ParentPlane, wall);
    // The link is checked from both ends: the opening names the wall as its parent, and the wall's
    // NextHole leads straight to the opening because the wall has no other hole.
    EXPECT_EQ(f.scene.PlaneAt(wall).NextHole, face);
    EXPECT_NE(p.Flags & threed::Opening, 0);
    EXPECT_EQ(f.TextureOf(face), "建具\\高窓2.bmp");
    // The backing face 20 behind it, out of the wall, keyed by its place among the fitting's own.
    const int32_t back = FaceOf(f, w, fittings::PartKindOpeningBack);
    ASSERT_NE(back, -1);
    EXPECT_EQ(f.MarkOf(back).PartSerial, 1);
    EXPECT_EQ(f.TextureOf(back), "26");
    const std::vector<Vertex3> b = f.Corners(back);
    // Behind means against the normal, so z is 40 or 80 depending on which way the face looks; the
    // sign is read from the plane rather than assumed.
    const double towards = -p.NormalZ * 20;
    for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i].z, 60 + static_cast<int32_t>(towards)) << i;
    // Makes sure the normal is exactly 1 or -1 along z, without which the cast of the 20 above
    // could cut off a fraction.
    EXPECT_EQ(p.NormalZ * p.NormalZ, 1.0);
    // A face that is its own parent is no hole of the wall, unlike the opening in front of it.
    EXPECT_EQ(f.scene.PlaneAt(back).ParentPlane, back);

    // Met against its direction the fitting is reversed: not mirrored.
    OpeningHouse g;
    const model::ElementIndex back2 = g.AddFitting({1690, 0}, {0, 0}, 0, 2, 1100, 0, 2000);
    const int32_t wall2 = g.WallFace({-1000, 60}, {3000, 60});
    fittings::KabeKaikou k2(g.env);
    k2.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, wall2, 0);
    const int32_t face2 = FaceOf(g, back2, fittings::PartKindOpening);
    ASSERT_NE(face2, -1);
    EXPECT_GT(g.scene.PlaneAt(face2).TexelSizeU, 0);
    // The corners still start at x 60, so their order follows the face line; turning the fitting
    // round changes the sign of U and not the shape.
    EXPECT_EQ(g.Corners(face2)[0], (Vertex3{60, sill, 60}));
}

TEST(BuildKabeKaikou, WhichFittingsAFaceMeets) {
    // Two faces stand for an opening with its backing face, one for an opening alone, and none for
    // a fitting the face does not meet.
    struct Case {
        const char* what;
        Point a, b;  // the fitting
        Point p, q;  // the face line
        int16_t type;
        int16_t skip;
        size_t faces;  // the fitting's faces on that face
    };
    // Distances are taken from the face line at 60: an end at y -3 is 63 away and missed, one at y
    // -2 is 62 away and met. The midpoint of 0 to 1690 is 845, and a face line that ends there and
    // one that starts there both take the fitting, so both limits are inclusive. A line starting
    // at 900 lies past it.
    const std::vector<Case> cases{
        {"an end h + 3 off the line is out of reach", {0, -3}, {1690, -3}, {-1000, 60}, {3000, 60}, 0, 0, 0},
        {"h + 2 is within", {0, -2}, {1690, -2}, {-1000, 60}, {3000, 60}, 0, 0, 2},
        {"the midpoint at the end of the face line", {0, 0}, {1690, 0}, {-1000, 60}, {845, 60}, 0, 0, 2},
        {"the midpoint at the start of the next one", {0, 0}, {1690, 0}, {845, 60}, {3000, 60}, 0, 0, 2},
        {"a midpoint beyond the face line", {0, 0}, {1690, 0}, {900, 60}, {3000, 60}, 0, 0, 0},
        {"skipKaikou passes over a bare opening", {0, 0}, {1690, 0}, {-1000, 60}, {3000, 60}, 11, 1, 0},
        {"without it the opening has no backing face", {0, 0}, {1690, 0}, {-1000, 60}, {3000, 60}, 11, 0, 1},
        {"a vertical wall tests the y of the midpoint", {0, 0}, {0, 1690}, {60, -1000}, {60, 845}, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new house for each case, so the counts do not pick up faces of the case before.
        OpeningHouse f;
        const model::ElementIndex w = f.AddFitting(c.a, c.b, c.type, 2, 1100, 0, 2000);
        const int32_t wall = f.WallFace(c.p, c.q);
        fittings::KabeKaikou k(f.env);
        k.BuildKabeKaikou(model::kFloor1, c.p, c.q, wall, c.skip);
        EXPECT_EQ(KeysOf(f, w).size(), c.faces);
    }
    // A floor of its own, and floors or lines that cut nothing.
    OpeningHouse f;
    // The fitting lies on floor 2 at the same points as before, so only the floor keeps the first
    // build below from meeting it.
    f.AddFitting({0, 0}, {1690, 0}, 0, 2, 1100, 0, 2000, 0, 0, model::kFloor2);
    fittings::KabeKaikou k(f.env);
    k.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, -1, 0);
    k.BuildKabeKaikou(model::FloorIndex{4}, {-1000, 60}, {3000, 60}, -1, 0);
    // Start and end are the same point, a line without length or direction.
    k.BuildKabeKaikou(model::kFloor2, {5, 60}, {5, 60}, -1, 0);
    // One check covers the three builds above, since each of them has to leave the plane count at
    // its base.
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase);
    // The right floor and a real line, still with -1 for the wall face: the opening and its
    // backing face are made even with no wall to be a hole of.
    k.BuildKabeKaikou(model::kFloor2, {-1000, 60}, {3000, 60}, -1, 0);
    EXPECT_EQ(f.scene.PlaneCount, threed::Scene::PlaneBase + 2) << "a face of its own without a wall face";
}

TEST(BuildKabeKaikou, TheTopOfTheOpening) {
    struct Case {
        int32_t uwaba;
        int16_t height;
        int32_t top;
    };
    // With Uwaba 0 the top comes from the height: 1799 hangs from 2000 and leaves a sill at 201,
    // while 1800 stands on the floor with its top at 1800. A Uwaba that is set wins, so 2200 with
    // height 900 puts the sill at 1300.
    for (const Case& c : {Case{0, 1799, 2000}, Case{0, 1800, 1800}, Case{2200, 900, 2200}}) {
        SCOPED_TRACE(c.height);
        OpeningHouse f;
        const model::ElementIndex w = f.AddFitting({0, 0}, {1690, 0}, 0, 2, c.height, 0, c.uwaba);
        fittings::KabeKaikou k(f.env);
        k.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, f.WallFace({-1000, 60}, {3000, 60}), 0);
        const std::vector<Vertex3> v = f.Corners(FaceOf(f, w, fittings::PartKindOpening));
        // Corner 2 is an upper corner and corner 0 a lower one, as in the corner order the first
        // test spells out.
        EXPECT_EQ(v[2].height, f.FloorLevel() + c.top);
        EXPECT_EQ(v[0].height, f.FloorLevel() + c.top - c.height);
    }
}

TEST(BuildKabeKaikou, TheSidePanelOfASlidingDoor) {
    struct Case {
        int16_t maisu;
        int16_t side;
        bool panel;
        // Side 0 puts the panel beyond the far end and side 1 before the near end, lapping 1 over
        // the opening. For 5 leaves it runs from 1630 - 1 = 1629 to 1630 + 784 = 2414, or from 60
        // - 784 = -724 to 60 + 1 = 61. For 6 leaves the width is 1569 / 3 = 523, so it ends at
        // 2153.
        int32_t from, to;  // its x extent
    };
    // Clear opening 60 to 1630, W 1569: s = 1569, 784 (784.5 to even), 523.
    const std::vector<Case> cases{
        {5, 0, true, 1629, 2414}, {1, 0, true, 1629, 3199}, {6, 0, true, 1629, 2153},
        {5, 1, true, -724, 61},   {5, 2, false, 0, 0},      {2, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maisu << " " << c.side);
        OpeningHouse f;
        const model::ElementIndex d = f.AddFitting({0, 0}, {1690, 0}, 8, c.maisu, 2000, c.side, 2000);
        fittings::KabeKaikou k(f.env);
        const int32_t wall = f.WallFace({-1000, 60}, {3000, 60});
        k.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, wall, 0);
        const int32_t panel = FaceOf(f, d, fittings::PartKindSidePanel);
        // Checked in both directions, so a panel that appears for side 2 or for 2 leaves fails as
        // well as one that is missing.
        ASSERT_EQ(panel != -1, c.panel);
        if (!c.panel) continue;
        const std::vector<Vertex3> v = f.Corners(panel);
        // Smaller and larger x are compared, so it does not matter which end of the panel corner 0
        // stands at.
        EXPECT_EQ(std::min(v[0].x, v[1].x), c.from);
        EXPECT_EQ(std::max(v[0].x, v[1].x), c.to);
        EXPECT_EQ(v[0].z, 61) << "one in front of the face";
        EXPECT_EQ(f.scene.PlaneAt(panel).ParentPlane, wall);
        // The picture number goes round in fours: 1 leaf gives 1, 5 leaves give 1 again and 6 give
        // 2.
        EXPECT_EQ(f.TextureOf(panel), "建具\\mado" + std::to_string(((c.maisu - 1) & 3) + 1) + ".bmp");
        // The panel comes before the opening face.
        EXPECT_EQ(KeysOf(f, d).front().first, fittings::PartKindSidePanel);
    }
}

TEST(BuildKabeKaikou, BackingFacesCountWithinTheBuildAndANarrowFittingGetsNone) {
    // An interior wall: both faces take the opening, the backing faces 1 and 2.
    OpeningHouse f;
    const model::ElementIndex w =
        f.AddFitting({0, 0}, {1690, 0}, 0, 2, 1100, 0, 2000, fittings::kTateguHisashiBit);
    // The same builder object takes both faces of the wall, and the serials of the backing faces
    // run on from one call to the next.
    fittings::KabeKaikou k(f.env);
    k.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, f.WallFace({-1000, 60}, {3000, 60}), 0);
    // The second face runs the other way along the wall, which turns its normal to the opposite
    // side.
    k.BuildKabeKaikou(model::kFloor1, {3000, -60}, {-1000, -60}, f.WallFace({3000, -60}, {-1000, -60}), 0);
    std::vector<int16_t> backs;
    for (const auto& [kind, serial] : KeysOf(f, w))
        if (kind == fittings::PartKindOpeningBack) backs.push_back(serial);
    EXPECT_EQ(backs, (std::vector<int16_t>{1, 2}));
    // Each face's hood points out of its own face.
    const int32_t h1 = FaceOf(f, w, fittings::PartKindHisashi, 1),
                  h2 = FaceOf(f, w, fittings::PartKindHisashi, 6);
    EXPECT_GT(f.Corners(h1)[0].z, 60);
    // Six earlier hood faces are passed over, which lands on the hood of the second wall face; its
    // z below -60 shows it was built outward from there.
    EXPECT_LT(f.Corners(h2)[0].z, -60);
    // A second build keys the same.
    const auto first = f.Keys();
    // The scene is emptied and a new builder made, so the serials have to begin at 1 again for the
    // keys to match.
    f.scene.Reset3DScene();
    fittings::KabeKaikou again(f.env);
    again.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, f.WallFace({-1000, 60}, {3000, 60}), 0);
    again.BuildKabeKaikou(model::kFloor1, {3000, -60}, {-1000, -60}, f.WallFace({3000, -60}, {-1000, -60}),
                          0);
    EXPECT_EQ(f.Keys(), first);

    OpeningHouse g;
    // Drawn in by 60 at each end, a fitting 110 long would run from 60 to 50, so nothing is left
    // to open. The flags value 4 must not bring out a face either.
    const model::ElementIndex narrow = g.AddFitting({0, 0}, {110, 0}, 0, 1, 1100, 0, 2000, 4);
    fittings::KabeKaikou n(g.env);
    n.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, g.WallFace({-1000, 60}, {3000, 60}), 0);
    EXPECT_TRUE(KeysOf(g, narrow).empty());
}

TEST(BuildKabeKaikou, ACornerBayWindowWingIsBuiltAtItsFirstFaceOnly) {
    for (const int16_t side : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}}) {
        SCOPED_TRACE(side);
        OpeningHouse f;
        const model::ElementIndex w = f.AddFitting({0, 0}, {1000, 0}, 3, 1, 1000, side, 2000);
        fittings::KabeKaikou k(f.env);
        k.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, f.WallFace({-1000, 60}, {3000, 60}), 0);
        // Taken between the two calls, so the second face can be shown to add nothing; seven is
        // also the length of the corner list in openings_house_test.cpp.
        const size_t once = KeysOf(f, w).size();
        k.BuildKabeKaikou(model::kFloor1, {3000, -60}, {-1000, -60}, f.WallFace({3000, -60}, {-1000, -60}),
                          0);
        EXPECT_EQ(once, 7u);
        EXPECT_EQ(KeysOf(f, w).size(), once);
        // Moved by the half wall toward the end and onto the side the code names.
        const std::vector<Vertex3> end = f.Corners(FaceOf(f, w, fittings::PartKindOpening));
        // Sides 0 and 1 lie at z 60 or more, sides 2 and 3 at -60 or less. The latter pair is
        // across the wall from the first face, yet it is still that face that builds them.
        const int32_t out = side <= 1 ? 60 : -60;
        EXPECT_TRUE(std::all_of(end.begin(), end.end(),
                                [&](const Vertex3& v) { return side <= 1 ? v.z >= out : v.z <= out; }));
    }
}

TEST(LoadTateguTexture, ThePictureOfEachType) {
    struct Case {
        int16_t type;
        int16_t maisu;
        const char* name;  // "" none
    };
    // The leaf count picks among numbered pictures for some types: type 0 with 6 leaves stops at
    // picture 2, and type 8 with 5 goes round to mado1. Type 7 has pictures for 1 to 3 leaves and
    // none for 4. Types 16 and -1 lie outside the known ones and give none.
    const std::vector<Case> cases{
        {0, 1, "建具\\高窓1.bmp"},
        {0, 6, "建具\\高窓2.bmp"},
        {1, 4, "建具\\掃出障子4.bmp"},
        {2, 3, "建具\\mado3.bmp"},
        {3, 1, "建具\\mado1.bmp"},
        {8, 5, "建具\\mado1.bmp"},
        {4, 2, "建具\\玄関引戸.bmp"},
        {5, 7, "建具\\片袖スリット.jpg"},
        {5, 1, "建具\\玄関ﾄﾞｱｰ.bmp"},
        {6, 1, "建具\\片開戸.bmp"},
        {7, 1, "建具\\玄関親子1.bmp"},
        {7, 2, "建具\\両開戸.bmp"},
        {7, 3, "建具\\玄関親子3.bmp"},
        {7, 4, ""},
        {9, 2, "建具\\door2.bmp"},
        {10, 1, "建具\\ｼｬｯﾀｰ.bmp"},
        {11, 1, "建具\\開口.bmp"},
        {12, 1, "建具\\FIX窓.bmp"},
        {13, 1, "建具\\開き窓.bmp"},
        {14, 1, "建具\\上下窓.bmp"},
        {15, 1, "建具\\ｼﾞｬﾛｼﾞｰ窓.bmp"},
        {16, 1, ""},
        {-1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.maisu);
        // No picture is turned into an empty name, so cases with and without one share the same
        // comparison.
        EXPECT_EQ(fittings::TateguTypePicture(c.type, c.maisu).value_or(""), c.name);
    }
    const std::vector<std::string> all = fittings::TateguTypePictureNames();
    // Each name a type can give in the table must be in the full list too; cases without a picture
    // are passed over.
    for (const Case& c : cases)
        if (*c.name != 0) {
            EXPECT_NE(std::find(all.begin(), all.end(), c.name), all.end()) << c.name;
        }

    // The catalogue first, then the record, then the type; a double door of 4 leaves has none: texture 0.
    OpeningHouse f;
    f.Catalogue(30001, "建具\\cat.bmp");
    const model::ElementIndex a = f.AddFitting({0, 0}, {1690, 0}, 0, 2, 1100, 0, 0, 0, 30001);
    // Fitting a has both a catalogue row and a texture of its own, b has just its own, and c has
    // neither, so the three together show the order of the sources.
    f.Record(a).Texture = "own.bmp";
    const model::ElementIndex b = f.AddFitting({0, 0}, {1690, 0}, 0, 2, 1100);
    f.Record(b).Texture = "own.bmp";
    const model::ElementIndex c = f.AddFitting({0, 0}, {1690, 0}, 7, 4, 2000);
    EXPECT_EQ(fittings::TateguTextureName(f.env, a).value(), "建具\\cat.bmp");
    EXPECT_EQ(fittings::TateguTextureName(f.env, b).value(), "own.bmp");
    EXPECT_FALSE(fittings::LoadTateguTexture(f.env, c));
    // The flag is or-ed in because the same field holds the kind code AddFitting stored, which a
    // plain assignment would wipe out.
    f.plan.elements.At(a).Flags = f.plan.elements.At(a).Flags | model::FlagHidden;
    f.plan.elements.At(b).Flags = f.plan.elements.At(b).Flags | model::FlagHidden;
    fittings::KabeKaikou k(f.env);
    k.BuildKabeKaikou(model::kFloor1, {-1000, 60}, {3000, 60}, f.WallFace({-1000, 60}, {3000, 60}), 0);
    // A missing picture does not stop the build: c still gets its opening face.
    EXPECT_EQ(f.scene.PlaneAt(FaceOf(f, c, fittings::PartKindOpening)).TextureIndex, 0);
}

// A face across x (the wall line running along y at x 500), whichever way it faces: its backing face
// lies 20 behind it, against its normal, keyed (source, 43, serial).
TEST(MakeKariKaikouFace, ABackingFaceAlongXLiesTwentyBehind) {
    OpeningHouse f;
    const model::ElementIndex w = f.AddFitting({500, 0}, {500, 1690}, 0, 2, 1100);
    // The same line walked both ways gives normals of opposite sign, so the backing face is
    // expected at x 480 in one round and 520 in the other.
    for (const auto& [p, q] : {std::pair{model::Point{500, 0}, model::Point{500, 3000}},
                               std::pair{model::Point{500, 3000}, model::Point{500, 0}}}) {
        const int32_t face = f.WallFace(p, q);
        const double nx = f.scene.PlaneAt(face).NormalX;
        ASSERT_EQ(nx * nx, 1.0);
        const int32_t back = fittings::MakeKariKaikouFace(f.env, w, face, 2);
        // The returned index is used from here on, since both rounds share one scene and give
        // their backing faces the same key, which a search by key could not tell apart.
        ASSERT_NE(back, -1);
        for (const Vertex3& v : f.Corners(back)) EXPECT_EQ(v.x, 500 - static_cast<int32_t>(20 * nx));
        EXPECT_EQ(f.MarkOf(back).PartKind, fittings::PartKindOpeningBack);
        EXPECT_EQ(f.MarkOf(back).PartSerial, 2);
    }
}

}  // namespace
