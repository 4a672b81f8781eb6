// Eaves lines, generated eaves bases and verge edges per floor: the roof modes, the floor above, the
// user's eaves bases and the clean-up of verge edges that no longer lie on an eaves base.
#include "elements/roofs/noki_base.h"

#include <gtest/gtest.h>

#include "model/geometry/geometry.h"
#include "model/records/kind_records.h"
#include "roof_rebuild_fixture.h"
#include "roofs_fixture.h"
#include "support/boost_geometry.h"

namespace {

using model::Point;
using roofs_testing::RebuildFixture;
namespace bg = boost::geometry;

// Runs roofs::MakeAutoNokiBase on plans holding a few rooms and compares the eaves lines, eaves
// bases and verge edges it leaves with areas and walls worked out apart from it. The expected
// eaves line area comes from Boost's buffer of the room outline. NokiFixture supplies the run and
// sorts verge edges by their Generated value: 0 for those the roof mode marks, -1 for those along
// an upper floor's walls. Rooms, roof mode and the user's own elements must be in the plan before
// Run, since the tests read only what that call leaves.
double MitredBufferArea(const std::vector<Point>& outline, double distance) {
    bg::model::multi_polygon<roofs_testing::BoostPolygon> out;
    // Mitred joins keep corners sharp: a right angle needs about 1.41 times the distance, far
    // below the limit of 100. A 9100 by 5460 rectangle pushed out by 600 thus becomes exactly
    // 10300 by 6660.
    bg::buffer(roofs_testing::ToBoost(outline), out,
               bg::strategy::buffer::distance_symmetric<double>(distance),
               bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(100.0),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
    return bg::area(out);
}

struct NokiFixture : RebuildFixture {
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
    // checks.
    void Run() { ASSERT_TRUE(roofs::MakeAutoNokiBase(plan, rows).ok()); }
    std::vector<std::pair<Point, Point>> Verges(model::FloorIndex floor, int16_t generated) const {
        std::vector<std::pair<Point, Point>> found;
        for (const auto e : Of(model::LayerYane, model::KindKeraba, floor))
            if (plan.elements.At(e).Generated == generated) found.emplace_back(Points(e)[0], Points(e)[1]);
        return found;
    }
};

// One roof mode on one outline, with the number of verge edges expected and a rule each must meet.
// The rule is a plain function pointer, so the lambdas given for it may not capture anything.
struct ModeCase {
    int16_t mode;
    std::vector<Point> outline;
    size_t verges;
    bool (*edgeRule)(Point, Point);
};

TEST(NokiBase, RoofModesMarkTheirEdgesOfTheFloor) {
    const auto alongY = [](Point a, Point b) { return a.x == b.x; };
    const auto alongX = [](Point a, Point b) { return a.y == b.y; };
    const auto any = [](Point, Point) { return true; };
    // The rectangle has two edges in each direction and the L three. Mode 2 takes those along x
    // and mode 3 those along y; mode 4 does as mode 3 on the rectangle but reaches 3 + 1 = 4 on
    // the L.
    const std::vector<ModeCase> cases = {
        {0, roofs_testing::RectR(), 0, any},
        {1, roofs_testing::RectR(), 0, any},
        {2, roofs_testing::RectR(), 2, alongX},
        {3, roofs_testing::RectR(), 2, alongY},
        {4, roofs_testing::RectR(), 2, alongY},
        {2, roofs_testing::ShapeL(), 3, alongX},
        {3, roofs_testing::ShapeL(), 3, alongY},
        // The inner edge along x lies off the top and bottom of the extent: a gable there too.
        {4, roofs_testing::ShapeL(), 4, any},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " outline of " << c.outline.size());
        NokiFixture f;
        f.plan.wide.AutoYaneType = c.mode;
        f.Room(model::kFloor1, c.outline);
        f.Run();
        const auto lines = f.Of(model::LayerYane, model::KindNokiLine, model::kFloor1);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(roofs_testing::Area(f.Points(lines[0])), MitredBufferArea(c.outline, 600), 1.0);
        EXPECT_EQ(f.plan.elements.At(lines[0]).Generated, -1);
        const auto bases = f.Of(model::LayerYane, model::KindNokiBase, model::kFloor1);
        ASSERT_EQ(bases.size(), 1u);
        // Unlike the eaves line, the base stays on the walls: for the rectangle 49,686,000 against
        // 68,598,000 for the line.
        EXPECT_NEAR(roofs_testing::Area(f.Points(bases[0])), roofs_testing::Area(c.outline), 1.0);
        const auto verges = f.Verges(model::kFloor1, 0);
        EXPECT_EQ(verges.size(), c.verges);
        // Without an upper floor there are no walls for the other sort of verge edge to follow.
        EXPECT_TRUE(f.Verges(model::kFloor1, -1).empty());
        for (const auto& [a, b] : verges) {
            EXPECT_TRUE(c.edgeRule(a, b)) << a.x << "," << a.y << " " << b.x << "," << b.y;
            EXPECT_TRUE(roofs::IsNokiBaseEdge(f.plan, model::kFloor1, a, b));
        }
        // Goes over the floor's verge edges whatever their Generated value, reaching each record
        // through the element's KindIndex.
        for (const auto e : f.Of(model::LayerYane, model::KindKeraba, model::kFloor1)) {
            const model::KerabaRecord& r = f.plan.records.KerabaRecords[f.plan.elements.At(e).KindIndex];
            EXPECT_EQ(r.KerabaType, 1);
            EXPECT_EQ(r.KerabaNode, f.plan.wide.DefaultKeraba);
        }
    }
}

TEST(NokiBase, LowerBaseIsTheLowerOutlineLessTheUpperWithVergesAlongTheUpperWalls) {
    NokiFixture f;
    // Set before the run, so that the 450 read from the records below is shown to come from the
    // plan's default.
    f.plan.wide.DefaultKeraba = 450;
    // The upper box shares its wall at x = 0 with the lower outline, which leaves three of its
    // four walls inside. The base loses 3640 by 3640, so 49,686,000 - 13,249,600 = 36,436,400
    // remains.
    const std::vector<Point> lower = roofs_testing::RectR(), upper = area_test::Box(0, 910, 3640, 4550);
    f.Room(model::kFloor1, lower);
    f.Room(model::kFloor2, upper);
    f.Run();
    const auto bases = f.Of(model::LayerYane, model::KindNokiBase, model::kFloor1);
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_NEAR(roofs_testing::Area(f.Points(bases[0])),
                roofs_testing::Area(lower) - roofs_testing::Area(upper), 1.0);
    const auto verges = f.Verges(model::kFloor1, -1);
    EXPECT_EQ(verges.size(), 3u) << "the upper floor's three walls inside the lower outline";
    for (const auto& [a, b] : verges) {
        bool onUpperWall = false;
        // Both ends must lie on the same wall, within 0.5; an edge running from one wall to
        // another would fail. The modulo closes the outline from corner 3 back to corner 0.
        for (size_t k = 0; k < upper.size(); ++k)
            onUpperWall |= roofs_testing::OnSegment(a, upper[k], upper[(k + 1) % 4], 0.5) &&
                           roofs_testing::OnSegment(b, upper[k], upper[(k + 1) % 4], 0.5);
        EXPECT_TRUE(onUpperWall) << a.x << "," << a.y << " " << b.x << "," << b.y;
        EXPECT_EQ(f.plan.records
                      .KerabaRecords[f.plan.elements.At(roofs::FindKerabaEdge(f.plan, model::kFloor1, a, b))
                                         .KindIndex]
                      .KerabaNode,
                  450);
    }
    // The upper floor's own eaves base is its whole outline.
    const auto top = f.Of(model::LayerYane, model::KindNokiBase, model::kFloor2);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_NEAR(roofs_testing::Area(f.Points(top[0])), roofs_testing::Area(upper), 1.0);
}

// Taking this upper floor away would leave a ring with a hole. The base is kept whole instead, and
// no verge edges are made along the upper walls.
TEST(NokiBase, AnUpperFloorWhollyInsideLeavesTheWholeLowerOutline) {
    NokiFixture f;
    f.Room(model::kFloor1, roofs_testing::RectR());
    f.Room(model::kFloor2, area_test::Box(1820, 910, 5460, 4550));
    f.Run();
    const auto bases = f.Of(model::LayerYane, model::KindNokiBase, model::kFloor1);
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_NEAR(roofs_testing::Area(f.Points(bases[0])), 9100.0 * 5460, 1.0);
    EXPECT_TRUE(f.Of(model::LayerYane, model::KindKeraba, model::kFloor1).empty());
}

TEST(NokiBase, AUserEavesBaseKeepsItsFloorFromGeneratedOnesAndStaleVergesGo) {
    NokiFixture f;
    // Mode 3 gives this rectangle two verge edges when the base is generated; with the user's base
    // present it must add none.
    f.plan.wide.AutoYaneType = 3;
    f.Room(model::kFloor1, roofs_testing::RectR());
    const auto base = model_testing::AddElement(f.plan, model::LayerYane, model::KindNokiBase,
                                                area_test::Box(0, 0, 4550, 5460), 1);
    const auto r = model::NewNokiBaseRecord(f.plan);
    // Record and element point at each other: Owner leads to the element and KindIndex back to the
    // record.
    f.plan.records.NokiBaseRecords[r].Owner = base;
    f.plan.elements.At(base).KindIndex = r;
    // The same segment is entered in both directions on the side x = 4550 of the user's base. Only
    // the one running from y 0 to y 5460 survives the run, so the direction of a verge edge
    // matters.
    const auto along = roofs::NewKerabaEdge(f.plan, model::kFloor1, {4550, 0}, {4550, 5460}, 0);
    const auto reversed = roofs::NewKerabaEdge(f.plan, model::kFloor1, {4550, 5460}, {4550, 0}, 0);
    ASSERT_TRUE(along.ok() && reversed.ok());
    f.Run();
    EXPECT_EQ(f.Of(model::LayerYane, model::KindNokiBase, model::kFloor1),
              std::vector<model::ElementIndex>{base});
    EXPECT_EQ(f.Of(model::LayerYane, model::KindNokiLine, model::kFloor1).size(), 1u)
        << "the eaves line is still remade";
    EXPECT_EQ(f.Of(model::LayerYane, model::KindKeraba, model::kFloor1),
              std::vector<model::ElementIndex>{along.value()});
}

TEST(NokiBase, ASecondRunGivesTheSameElements) {
    NokiFixture f;
    f.plan.wide.AutoYaneType = 4;
    f.Room(model::kFloor1, roofs_testing::ShapeT());
    f.Room(model::kFloor2, area_test::Box(3640, 0, 7280, 3640));
    f.Run();
    const auto first = f.Snapshot(model::LayerYane);
    // The second run starts from a plan that already holds generated elements and must replace
    // them, not add to them.
    f.Run();
    EXPECT_EQ(f.Snapshot(model::LayerYane), first);
    for (model::FloorIndex floor : {model::kFloor1, model::kFloor2})
        for (const auto e : f.Of(model::LayerYane, model::KindKeraba, floor)) {
            const auto p = f.Points(e);
            // The lookup by end points must return the very element they came from; with two edges
            // on the same points, one of them would get the other back.
            EXPECT_EQ(roofs::FindKerabaEdge(f.plan, floor, p[0], p[1]), e) << "no duplicate verge edge";
        }
}

TEST(NokiBase, AFloorWithoutRoomsGetsNothing) {
    NokiFixture f;
    f.Room(model::kFloor1, roofs_testing::RectR());
    f.Run();
    // The run did handle floor 1, but floor 2 has no outline to build from and must stay empty.
    EXPECT_TRUE(f.Of(model::LayerYane, model::KindNokiLine, model::kFloor2).empty());
    EXPECT_TRUE(f.Of(model::LayerYane, model::KindNokiBase, model::kFloor2).empty());
}

}  // namespace
