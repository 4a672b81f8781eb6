/*
 * Checks the transform matrices on bare points first, then ConvPoints, which applies such a matrix
 * to a plan element and adjusts whatever that element's kind carries besides its points. Mirroring
 * is the harder half: it turns outlines around, swaps fitting sides and reworks a fixture's width
 * and depth, while a move leaves all of these alone. Elements are built on a TransformFixture,
 * whose faked services record room refreshes and roof plane calculations. An element's record must
 * be linked through KindIndex before the call if its kind's extra data is to be transformed.
 */
#include "editor/transforms/transform_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/transform_matrix.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"
#include "transform_fixture.h"

namespace {

using editor::TransformMatrix;
using editor_testing::Box;
using editor_testing::TransformFixture;
using model::Point;

// What each matrix must do to a point, worked out from the geometry alone.
struct MatrixCase {
    const char* name;
    TransformMatrix t;
    // The expected coordinates are plain functions of the point, computed without the matrix, so a
    // mistake in the matrix code cannot repeat itself in the expectation.
    double (*x)(Point);
    double (*y)(Point);
    bool mirror;
};

TEST(TransformMatrix, BuildersAgreeWithTheGeometryOnAsymmetricPoints) {
    // A translation by nothing is the identity, to which the two off-diagonal terms are added.
    // Point 13, 7 becomes 13 + 14 = 27 and 7 - 39 = -32. The determinant is 1 + 6 = 7, so the
    // shear is no mirror despite its negative entry.
    TransformMatrix shear = editor::TranslationMatrix(0, 0);
    shear(1, 0) = 2;  // the row-vector convention: x' takes m(1,0)·y
    shear(0, 1) = -3;
    const std::vector<MatrixCase> cases = {
        {"move", editor::TranslationMatrix(910, -455), [](Point p) { return p.x + 910.0; },
         [](Point p) { return p.y - 455.0; }, false},
        {"mirror about y = 700", editor::MirrorAboutHorizontal(700), [](Point p) { return double(p.x); },
         [](Point p) { return 1400.0 - p.y; }, true},
        {"mirror about x = -300", editor::MirrorAboutVertical(-300), [](Point p) { return -600.0 - p.x; },
         [](Point p) { return double(p.y); }, true},
        {"shear", shear, [](Point p) { return p.x + 2.0 * p.y; }, [](Point p) { return p.y - 3.0 * p.x; },
         false},
    };
    // No point but the origin has equal coordinates, so swapped axes or a transposed matrix would
    // show.
    const std::vector<Point> points = {{0, 0}, {13, 7}, {-1234, 5678}, {32000, -17}};
    for (const MatrixCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::IsMirror(c.t), c.mirror);
        for (Point p : points) {
            // All expected values are whole numbers, so the cast, which cuts toward zero, agrees
            // with flooring for negative ones too.
            EXPECT_EQ(editor::TransformFloored(c.t, p), (Point{int32_t(c.x(p)), int32_t(c.y(p))}));
        }
    }
}

// Halves go to the even neighbour: 1234.5 gives 1234 and 1235.5 gives 1236. Flooring goes down,
// not toward zero, so -0.5 gives -1 and -3.25 gives -4, where rounding gives 0 and -3.
TEST(TransformMatrix, VerticesAreFlooredBaseLinesRoundedHalfToEven) {
    struct Case {
        float dx;
        Point p;
        int32_t floored;
        int32_t rounded;
    };
    const std::vector<Case> cases = {
        {0.9999f, {1234, 0}, 1234, 1235}, {0.5f, {1234, 0}, 1234, 1234}, {0.5f, {1235, 0}, 1235, 1236},
        {-0.5f, {0, 0}, -1, 0},           {-0.25f, {-3, 0}, -4, -3},
    };
    for (const Case& c : cases) {
        TransformMatrix t = editor::TranslationMatrix(0, 0);
        // Under the row-vector convention the x shift sits in row 2, column 0. It is written
        // directly to get a fractional shift.
        t(2, 0) = c.dx;
        EXPECT_EQ(editor::TransformFloored(t, c.p).x, c.floored) << c.dx << " " << c.p.x;
        EXPECT_EQ(editor::TransformRounded(t, c.p).x, c.rounded) << c.dx << " " << c.p.x;
    }
}

// Closed outlines must keep a positive area, so a mirror reverses their points. The box 0,0 to 2,2
// maps to 2000,0 1998,0 1998,2 2000,2, which runs the other way round, and is stored from its last
// point to its first. For stairs, dimensions and wall lines the order itself has meaning and
// stays.
TEST(ConvPoints, EachKindKeepsWhatItCarries) {
    struct Case {
        const char* name;
        model::ElementKind kind;
        std::vector<Point> points;
        bool mirror;
        std::vector<Point> expected;
    };
    // About x = 1000: a point x goes to 2000 - x.
    const std::vector<Case> cases = {
        {"room reversed to a positive area",
         model::KindRoom,
         Box(0, 0, 2, 2),
         true,
         {{2000, 2}, {1998, 2}, {1998, 0}, {2000, 0}}},
        {"exterior area normalised too",
         model::KindGaikouArea,
         Box(0, 0, 2, 2),
         true,
         {{2000, 2}, {1998, 2}, {1998, 0}, {2000, 0}}},
        {"stairs keep their walking order",
         model::KindKaidan,
         {{0, 0}, {10, 0}, {10, 20}},
         true,
         {{2000, 0}, {1990, 0}, {1990, 20}}},
        {"dimension keeps its order",
         model::KindSunpou,
         {{0, 0}, {0, 5}, {30, 5}},
         true,
         {{2000, 0}, {2000, 5}, {1970, 5}}},
        {"wall line keeps its ends", model::KindKabe, {{0, 0}, {500, 0}}, true, {{2000, 0}, {1500, 0}}},
        {"moved room keeps its order",
         model::KindRoom,
         Box(0, 0, 2, 2),
         false,
         {{1, 1}, {3, 1}, {3, 3}, {1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformFixture f;
        // A room needs its record, because the refresh stores the area there; the other kinds here
        // do without one.
        const model::ElementIndex e =
            c.kind == model::KindRoom
                ? f.AddRoom(c.points)
                : editor_testing::AddElement(f.plan, model::LayerRoom1, c.kind, c.points);
        editor::ConvPoints(f.editor, e,
                           c.mirror ? editor::MirrorAboutVertical(1000) : editor::TranslationMatrix(1, 1));
        EXPECT_EQ(f.Points(e), c.expected);
        if (c.kind == model::KindRoom) {
            // The refresh is due once per conversion, for a plain move as much as for a mirror.
            EXPECT_EQ(f.rooms.refreshed, std::vector<model::ElementIndex>{e});
            EXPECT_GT(f.plan.records.RoomRecords[f.el(e).KindIndex].Menseki, 0);
        }
    }
}

TEST(ConvPoints, FittingSideFlipsOnlyUnderAMirror) {
    struct Case {
        int16_t side;
        bool mirror;
        int16_t expected;
    };
    // A mirror turns side s into 3 - s, so 1 and 2 change places, as do 0 and 3. A move keeps the
    // number.
    for (const Case& c : std::vector<Case>{{1, true, 2}, {0, true, 3}, {3, true, 0}, {1, false, 1}}) {
        TransformFixture f;
        const model::ElementIndex door = f.AddFitting({0, 0}, {800, 0}, c.side);
        editor::ConvPoints(f.editor, door,
                           c.mirror ? editor::MirrorAboutHorizontal(50) : editor::TranslationMatrix(5, 5));
        EXPECT_EQ(f.el(door).SubType, c.expected) << c.side << (c.mirror ? " mirrored" : " moved");
    }
}

TEST(ConvPoints, RoofFaceBaseLineIsRoundedAndItsPlaneRemade) {
    TransformFixture f;
    const model::ElementIndex face =
        editor_testing::AddElement(f.plan, model::LayerYane, model::KindYaneFace, Box(0, 0, 100, 100), 1);
    f.el(face).KindIndex = model::NewYaneFaceRecord(f.plan);
    // The ends are one unit apart and fall on either side of the rounding rule. Shifted by 0.5,
    // 1234.5 goes to 1234 and 1235.5 to 1236, whereas flooring would have left the second at 1235.
    f.plan.records.YaneFaceRecords[f.el(face).KindIndex].BaseLine = {Point{1234, 10}, Point{1235, 10}};
    TransformMatrix t = editor::TranslationMatrix(0, 0);
    t(2, 0) = 0.5f;
    editor::ConvPoints(f.editor, face, t);
    const auto& base = f.plan.records.YaneFaceRecords[f.el(face).KindIndex].BaseLine;
    EXPECT_EQ(base[0], (Point{1234, 10}));
    EXPECT_EQ(base[1], (Point{1236, 10}));
    // The plane is calculated once for the face, not once per point or base line end.
    EXPECT_EQ(f.services.planes, std::vector<model::ElementIndex>{face});
    // A face without its record moves its outline only.
    const model::ElementIndex bare =
        editor_testing::AddElement(f.plan, model::LayerYane, model::KindYaneFace, Box(0, 0, 10, 10), 1);
    editor::ConvPoints(f.editor, bare, editor::MirrorAboutVertical(0));
    // Still the one call from the first face: without a record there is no plane to remake.
    EXPECT_EQ(f.services.planes.size(), 1u);
    // The mirror alone would make the area negative, so a positive one shows that the outline was
    // reversed even without a record.
    EXPECT_GT(model::TwicePolygonArea(f.Points(bare)), 0);
}

TEST(ConvPoints, MirroredFixtureTakesItsPlacedOrCatalogueWidth) {
    struct Case {
        const char* name;
        int32_t placedWidth;
        int16_t flags;
        Point end;  // vertex 1 after mirroring about x = 0, vertex 0 at (-100, 0)
    };
    // Catalogue footprint 600 wide; the wall is 120.
    const std::vector<Case> cases = {
        {"catalogue width plus half-wall shift", 0, static_cast<int16_t>(0x8000), {-820, 0}},
        {"catalogue width", 0, 0, {-700, 0}},
        {"placed width", 450, 0, {-550, 0}},
    };
    // The points start 800 apart, yet that distance is not what counts after a mirror. Vertex 0
    // goes from 100 to -100, and vertex 1 is set one width beyond it: -100 - 600 = -700 from the
    // catalogue, -100 - 450 = -550 from the placed width, and a further 120 out, at -820, with the
    // flag set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransformFixture f;
        const int16_t r = model::AllocBihin(f.plan);
        model::BihinRecord& rec = f.plan.bihin.BihinTable[size_t(r)];
        // The code has to match the one given to the element below, since that is how the fixture
        // finds its catalogue entry.
        rec.Code = 300;
        rec.Left = -300;
        rec.Right = 300;
        rec.Flags = c.flags;
        const model::ElementIndex e = editor_testing::AddElement(f.plan, model::LayerRoom1, model::KindBihin,
                                                                 {{100, 0}, {900, 0}}, 300);
        f.el(e).KindIndex = model::NewBihinPlaceRecord(f.plan);
        // A placed width of 0 means none was set, and the catalogue's Right - Left = 600 is used
        // instead.
        f.plan.records.BihinPlaceRecords[f.el(e).KindIndex].Width = c.placedWidth;
        f.plan.records.BihinPlaceRecords[f.el(e).KindIndex].Depth = 450;
        editor::ConvPoints(f.editor, e, editor::MirrorAboutVertical(0));
        EXPECT_EQ(f.Points(e), (std::vector<Point>{{-100, 0}, c.end}));
        // The mirror changes the sign of the depth and keeps its size.
        EXPECT_EQ(f.plan.records.BihinPlaceRecords[f.el(e).KindIndex].Depth, -450);
        // A move leaves the fixture as it is.
        editor::ConvPoints(f.editor, e, editor::TranslationMatrix(100, 0));
        // The same element is moved on from its mirrored position, so both vertices shift by 100
        // and the depth keeps its negative sign. A move that worked the width out again or flipped
        // the depth back would fail here.
        EXPECT_EQ(f.Points(e), (std::vector<Point>{{0, 0}, {c.end.x + 100, 0}}));
        EXPECT_EQ(f.plan.records.BihinPlaceRecords[f.el(e).KindIndex].Depth, -450);
    }
}

}  // namespace
