/*
 * Checks the upright outline of a wall under a roof and the spans into which a line is cut. The
 * profile functions fill the WallSpans passed to them afresh at each call, while the tests of
 * SplitWallAtGaisyu clear it themselves between calls. A profile polygon runs along the base from
 * start to end and then back along the top, so its heights list two base values first and the top
 * ones from the far end to the near end.
 */
#include "elements/walls/wall_profile.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/wall_house_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::WallHouse;
using threed::WallPolygon;
using walls::WallSpans;

std::vector<int32_t> Heights(const WallPolygon& p) {
    std::vector<int32_t> h;
    for (const Vertex3& v : p) h.push_back(v.height);
    return h;
}

TEST(MakeWallProfile, AWallUnderTheGableFollowsTheRoofWithAVertexUnderTheRidge) {
    WallHouse f;
    f.GableHouse();
    WallSpans spans;
    // The ridge crosses the wall at its middle, 7280 / 2 = 3640. The roof rises 0.4 per unit from
    // 3400, and 3400 + 3640 * 0.4 = 4856 is the extra vertex.
    const WallPolygon p =
        walls::MakeWallProfileHighest(f.env, spans, model::kFloor1, {4000, 0}, {4000, 7280}, 400);
    EXPECT_EQ(
        p, (WallPolygon{
               {4000, 400, 0}, {4000, 400, 7280}, {4000, 3400, 7280}, {4000, 4856, 3640}, {4000, 3400, 0}}));
}

TEST(MakeWallProfile, TheFloorAboveCapsTheTop) {
    WallHouse f;
    f.GableHouse();
    // This outline ends at x = 4000, so of the two walls tested the one at x = 2000 lies inside it
    // and the one at x = 7000 lies outside.
    f.AddOutline(model::kFloor2, {{0, 0}, {4000, 0}, {4000, 7280}, {0, 7280}});
    // A room above left out of the upper outline caps the roof at its floor.
    f.AddRoom(model::kFloor2, {{5000, 0}, {9100, 0}, {9100, 7280}, {5000, 7280}}, 0, 500);
    WallSpans spans;
    const WallPolygon under =
        walls::MakeWallProfile(f.env, spans, model::kFloor1, {2000, 0}, {2000, 7280}, 400, true);
    EXPECT_EQ(Heights(under), (std::vector<int32_t>{400, 400, 3400, 3400, 3400}));  // split at the ridge
    const WallPolygon capped =
        walls::MakeWallProfile(f.env, spans, model::kFloor1, {7000, 0}, {7000, 7280}, 400, true);
    // Without the room the ridge would reach 4856 here. The room's floor cuts it to 3400 + 500 =
    // 3900, while the ends at 3400 are already below the cap.
    EXPECT_EQ(Heights(capped), (std::vector<int32_t>{400, 400, 3400, 3900, 3400}));
}

TEST(MakeWallProfile, ACrossingWithinFourOfAnEndDoesNotSplit) {
    WallHouse f;
    f.GableHouse();
    WallSpans spans;
    // The end is 3 past the ridge at 3640, so there is one span, and its far height continues the
    // near slope: 3400 + 3643 * 0.4 = 4857 after rounding, one above the ridge itself.
    EXPECT_EQ(
        Heights(walls::MakeWallProfileHighest(f.env, spans, model::kFloor1, {4000, 0}, {4000, 3643}, 400)),
        (std::vector<int32_t>{400, 400, 4857, 3400}));
    EXPECT_EQ(spans.size(), 1u);
    // At 5 past the ridge the line is split, and the far end takes the falling slope: 4856 - 5 *
    // 0.4 = 4854.
    EXPECT_EQ(
        Heights(walls::MakeWallProfileHighest(f.env, spans, model::kFloor1, {4000, 0}, {4000, 3645}, 400)),
        (std::vector<int32_t>{400, 400, 4854, 4856, 3400}));
    EXPECT_EQ(spans.size(), 2u);
}

TEST(MakeWallProfile, WithoutARoofTheTopIsTheEavesLevel) {
    WallHouse f;
    WallSpans spans;
    EXPECT_EQ(Heights(walls::MakeWallProfileHighest(f.env, spans, model::kFloor1, {0, 0}, {3000, 0}, 400)),
              (std::vector<int32_t>{400, 400, 3400, 3400}));
    // A line of no length has its base alone.
    EXPECT_EQ(walls::MakeWallProfileHighest(f.env, spans, model::kFloor1, {5, 5}, {5, 5}, 400).size(), 2u);
}

TEST(MakeWallProfile, OverlappingFacesGiveTheHighestOrTheLowest) {
    WallHouse f;
    const std::vector<Point> square{{-1000, -1000}, {5000, -1000}, {5000, 1000}, {-1000, 1000}};
    for (const double d : {500.0, 1000.0}) {
        const model::ElementIndex face = f.AddRoof(model::kFloor1, square, {0, -1000}, {1, -1000}, 0, {0, 0});
        // The plane -height + d = 0 is level at d. The two faces cover the same square at 500 and
        // 1000, so over 3400 the last argument picks 4400 when true and 3900 when false.
        f.plan.records.YaneFaceRecords[f.plan.elements.At(face).KindIndex].Plane = {0, -1, 0, d};
    }
    WallSpans spans;
    EXPECT_EQ(Heights(walls::MakeWallProfile(f.env, spans, model::kFloor1, {0, 0}, {3000, 0}, 400, true)),
              (std::vector<int32_t>{400, 400, 4400, 4400}));
    EXPECT_EQ(Heights(walls::MakeWallProfile(f.env, spans, model::kFloor1, {0, 0}, {3000, 0}, 400, false)),
              (std::vector<int32_t>{400, 400, 3900, 3900}));
}

TEST(SplitWallAtGaisyu, SpansRunInOrderAndFloorThreeSplitsAtItsOwnMarkedRooms) {
    WallHouse f;
    // The value 0x80 is the mark that makes this room split the wall. Its edges cut at 0 and 2000,
    // and the unmarked room between 3000 and 3500 leaves no cut.
    f.AddRoom(model::kFloor3, {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, 0x80, 0);
    f.AddRoom(model::kFloor3, {{3000, 0}, {3500, 0}, {3500, 2000}, {3000, 2000}}, 0, 0);  // unmarked
    WallSpans spans;
    EXPECT_TRUE(walls::SplitWallAtGaisyu(f.plan, spans, model::kNoElement, model::kFloor3, {-1000, 1000},
                                         {4000, 1000}));
    // Each span starts where the one before it ends, so the spans cover the line without gaps or
    // overlaps.
    EXPECT_EQ(spans.starts, (std::vector<Point>{{-1000, 1000}, {0, 1000}, {2000, 1000}}));
    EXPECT_EQ(spans.ends, (std::vector<Point>{{0, 1000}, {2000, 1000}, {4000, 1000}}));

    // The outline of the floor above splits first; a floor 2 wall is not split by floor 3's own rooms
    // alone but by the rooms above it, which are those same rooms.
    spans.Clear();
    const model::ElementIndex upper =
        f.AddOutline(model::kFloor2, {{1000, -500}, {1500, -500}, {1500, 500}, {1000, 500}});
    EXPECT_TRUE(walls::SplitWallAtGaisyu(f.plan, spans, upper, model::kFloor2, {-1000, 0}, {4000, 0}));
    // The outline cuts at 1000 and 1500 and the marked room at 0 and 2000. The result is sorted
    // along the line, whichever of the two gave the cut.
    EXPECT_EQ(spans.ends, (std::vector<Point>{{0, 0}, {1000, 0}, {1500, 0}, {2000, 0}, {4000, 0}}));
    spans.Clear();
    // A line of no length gives false and adds no span.
    EXPECT_FALSE(walls::SplitWallAtGaisyu(f.plan, spans, upper, model::kFloor2, {7, 7}, {7, 7}));
    EXPECT_EQ(spans.size(), 0u);
}

}  // namespace
