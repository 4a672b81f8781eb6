// The searches on one small floor: two overlapping rooms, two parallel lines, a dimension, a fitting
// pair, a wall and columns on floors 1 and 2, roof parts on floors 1 and 2.
#include <gtest/gtest.h>

#include "editor/redraw/draw_order.h"
#include "editor/selection/column_search.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/nearest_search.h"
#include "editor/selection_fixture.h"
#include "model/pick_lists.h"
#include "model/records/kabe_types.h"

namespace {

using namespace model;
using namespace editor;
using editor_testing::AddColumn;
using editor_testing::AddElement;
using editor_testing::AddFittingPair;
using editor_testing::AddWall;
using editor_testing::Box;

constexpr double kSearchZoom = 27;  // default tolerance 270, one pixel 27

class SmallFloor : public ::testing::Test {
  protected:
    SmallFloor() {
        roomA = AddElement(plan, LayerRoom1, KindRoom, Box(0, 0, 4000, 3000));
        roomB = AddElement(plan, LayerRoom1, KindRoom, Box(2000, 1000, 4000, 3000));
        line1 = AddElement(plan, LayerRoom1, KindLine, {{0, 5000}, {4000, 5000}});
        line2 = AddElement(plan, LayerRoom1, KindLine, {{0, 5200}, {4000, 5200}});
        dimension = AddElement(plan, LayerRoom1, KindSunpou, {{0, 7000}, {3000, 7000}, {0, 7500}});
        fittings = AddFittingPair(plan, LayerTategu1, {1000, 0}, {1800, 0}, {2600, 0});
        wall = AddWall(plan, LayerGaisyu1, KabeTypeWall, {0, 0}, {6000, 0});
        column = AddColumn(plan, LayerGaisyu1, KabeTypeKudaHasira, {1000, 1000});
        through2 = AddColumn(plan, LayerGaisyu1, KabeTypeToosiHasira2, {3000, 3000});
        through3 = AddColumn(plan, LayerGaisyu1, KabeTypeToosiHasira3, {5000, 3000});
        upper = AddColumn(plan, LayerGaisyu2, KabeTypeKudaHasira, {500, 500});
    }

    Plan plan;
    model::ElementIndex roomA, roomB, line1, line2, dimension, wall, column, through2, through3, upper;
    std::pair<model::ElementIndex, model::ElementIndex> fittings;
};

TEST_F(SmallFloor, PolygonPicksTakeTheFirstRoomOfTheWalk) {
    struct Case {
        Point p;
        model::ElementIndex room;
    };
    const Case cases[] = {
        {{1000, 1000}, roomA},   {{3000, 2000}, roomB},      // in both: the newer is nearer the head
        {{5000, 3500}, roomB},   {{0, 0}, roomA},            // left and top edges inside
        {{3999, 500}, roomA},    {{4000, 500}, kNoElement},  // right edge outside
        {{7000, 0}, kNoElement},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickElement(plan, c.p, LayerRoom1), c.room) << c.p.x << "," << c.p.y;
        EXPECT_EQ(PickElementOfKind(plan, c.p, LayerRoom1, KindRoom), c.room);
    }
    // Lines and a dimension have no area; another kind finds nothing.
    EXPECT_EQ(PickElementOfKind(plan, {1000, 1000}, LayerRoom1, KindLine), kNoElement);
    MoveBottom(plan, roomB);
    EXPECT_EQ(PickElement(plan, {3000, 2000}, LayerRoom1), roomA);
}

TEST_F(SmallFloor, SubtypePicksLeaveGeneratedElements) {
    plan.elements.At(roomB).SubType = 7;
    EXPECT_EQ(PickElementOfSub(plan, {3000, 2000}, LayerRoom1, 7), roomB);
    EXPECT_EQ(PickElementOfKindSub(plan, {3000, 2000}, LayerRoom1, KindRoom, 7), roomB);
    EXPECT_EQ(PickElementOfKindSub(plan, {3000, 2000}, LayerRoom1, KindLine, 7), kNoElement);
    plan.elements.At(roomB).Generated = 1;
    EXPECT_EQ(PickElementOfSub(plan, {3000, 2000}, LayerRoom1, 7), kNoElement);
    EXPECT_EQ(PickElementOfKindSub(plan, {3000, 2000}, LayerRoom1, KindRoom, 7), kNoElement);
}

TEST_F(SmallFloor, PointInElementWithAnOffset) {
    EXPECT_TRUE(IsPointInElement(plan, roomA, 0, {10, 10}));
    EXPECT_FALSE(IsPointInElement(plan, roomA, 20, {10, 10}));  // shrunk by 20
    EXPECT_TRUE(IsPointInElement(plan, roomA, -20, {-10, -10}));
    EXPECT_FALSE(IsPointInElement(plan, line1, 0, {100, 5000}));
}

TEST_F(SmallFloor, EqualDistancesGoToTheElementNearerTheHead) {
    Segment picked{{-7, -7}, {-7, -7}};
    // 100 from each line: the newer line is met first.
    EXPECT_EQ(PickNearestKindLine(plan, {2000, 5100}, LayerRoom1, KindCode(KindLine), kSearchZoom, picked),
              line2);
    EXPECT_EQ(picked, (Segment{{0, 5200}, {4000, 5200}}));
    EXPECT_EQ(PickNearestLine(plan, {2000, 5100}, LayerRoom1, 0, kSearchZoom), line2);
    Segment edge;
    EXPECT_EQ(PickNearestEdge(plan, {2000, 5100}, LayerRoom1, KindLine, -1, edge, 0, kSearchZoom), line2);
    MoveBottom(plan, line2);
    EXPECT_EQ(PickNearestKindLine(plan, {2000, 5100}, LayerRoom1, KindCode(KindLine), kSearchZoom, picked),
              line1);
    EXPECT_EQ(PickNearestLine(plan, {2000, 5100}, LayerRoom1, 0, kSearchZoom), line1);
    EXPECT_EQ(PickNearestEdge(plan, {2000, 5100}, LayerRoom1, KindLine, -1, edge, 0, kSearchZoom), line1);
}

TEST(NearestLine, DistancesAreComparedRounded) {
    Plan plan;
    const auto level = AddElement(plan, LayerRoom1, KindLine, {{0, 0}, {1000, 0}});
    // 100.49995 from (500, 100): rounds to the 100 of the level line and, nearer the head, wins.
    const auto sloped = AddElement(plan, LayerRoom1, KindLine, {{0, 201}, {1000, 200}});
    EXPECT_EQ(PickNearestLine(plan, {500, 100}, LayerRoom1, 0, kSearchZoom), sloped);
    MoveBottom(plan, sloped);
    EXPECT_EQ(PickNearestLine(plan, {500, 100}, LayerRoom1, 0, kSearchZoom), level);
}

TEST_F(SmallFloor, EdgeOfATwoPointElementRunsFromItsFirstPoint) {
    Segment edge{{-7, -7}, {-7, -7}};
    EXPECT_EQ(PickNearestEdge(plan, {2000, 4970}, LayerRoom1, KindLine, -1, edge, 0, kSearchZoom), line1);
    EXPECT_EQ(edge, (Segment{{0, 5000}, {4000, 5000}}));
    // Nothing near: the out points stay.
    Segment untouched{{-7, -7}, {-7, -7}};
    EXPECT_EQ(PickNearestEdge(plan, {2000, 6000}, LayerRoom1, KindLine, -1, untouched, 0, kSearchZoom),
              kNoElement);
    EXPECT_EQ(untouched, (Segment{{-7, -7}, {-7, -7}}));
    // A polygon's closing edge counts; the search can start inside the layer list.
    EXPECT_EQ(PickNearestEdge(plan, {5, 1500}, LayerRoom1, KindRoom, -1, edge, 0, kSearchZoom), roomA);
    EXPECT_EQ(edge, (Segment{{0, 3000}, {0, 0}}));
    EXPECT_EQ(PickNearestEdgeFrom(plan, {2010, 2000}, roomA, KindRoom, -1, edge, 0, kSearchZoom), kNoElement);
    EXPECT_EQ(PickNearestEdgeFrom(plan, {2010, 2000}, roomB, KindRoom, -1, edge, 0, kSearchZoom), roomB);
    // The subtype filter, and the tolerance given.
    EXPECT_EQ(PickNearestEdge(plan, {5, 1500}, LayerRoom1, KindRoom, 3, edge, 0, kSearchZoom), kNoElement);
    EXPECT_EQ(PickNearestEdge(plan, {5, 1500}, LayerRoom1, KindRoom, -1, edge, 5, kSearchZoom), kNoElement);
    EXPECT_EQ(PickNearestEdge(plan, {5, 1500}, LayerRoom1, KindRoom, -1, edge, 6, kSearchZoom), roomA);
}

TEST_F(SmallFloor, SpanOfAWallEndAndTheOnePixelSlackOfTheLineSearch) {
    struct Case {
        int32_t x;
        model::ElementIndex edge;  // PickNearestEdge
        model::ElementIndex line;  // PickNearestLine, one pixel of slack
    };
    const Case cases[] = {
        {6000, wall, wall},  // level with the end
        {6001, kNoElement, wall},
        {6026, kNoElement, wall},        // less than a pixel beyond
        {6027, kNoElement, kNoElement},  // a whole pixel beyond
        {0, wall, wall},
        {-26, kNoElement, wall},
        {-27, kNoElement, kNoElement},
    };
    for (const Case& c : cases) {
        Segment edge;
        EXPECT_EQ(PickNearestEdge(plan, {c.x, 50}, LayerGaisyu1, KindKabe, -1, edge, 0, kSearchZoom), c.edge)
            << c.x;
        EXPECT_EQ(PickNearestLine(plan, {c.x, 50}, LayerGaisyu1, 0, kSearchZoom), c.line) << c.x;
    }
}

TEST(NearestLine, ASegmentWithinOnePixelOfThePointOnBothEndsIsPassedOver) {
    Plan plan;
    const auto shortLine = AddElement(plan, LayerRoom1, KindLine, {{100, 0}, {120, 0}});
    EXPECT_EQ(PickNearestLine(plan, {110, 5}, LayerRoom1, 0, kSearchZoom), kNoElement);
    EXPECT_EQ(PickNearestLine(plan, {110, 5}, LayerRoom1, 0, 10), shortLine);
    // A zoom of a half rounds to 0; the slack stays one unit rather than dividing by zero.
    EXPECT_EQ(PickNearestLine(plan, {110, 5}, LayerRoom1, 100, 0.5), shortLine);
    EXPECT_EQ(PickNearestLine(plan, {121, 5}, LayerRoom1, 100, 0.5), kNoElement);
    // A tolerance rounding to 0 is the least tolerance, 1: a point on the line is still found.
    EXPECT_EQ(PickNearestLine(plan, {110, 0}, LayerRoom1, 0, 0.04), shortLine);
}

TEST_F(SmallFloor, ASelectedLineIsFoundByItsKindButNotByItsFlags) {
    plan.elements.At(line1).Flags |= FlagSelected;
    Segment picked{{-7, -7}, {-7, -7}}, edge;
    EXPECT_EQ(PickNearestKindLine(plan, {2000, 4990}, LayerRoom1, KindCode(KindLine), kSearchZoom, picked),
              line2);
    EXPECT_EQ(PickNearestKindLine(plan, {2000, 4990}, LayerRoom1, KindCode(KindLine) | FlagSelected,
                                  kSearchZoom, picked),
              line1);
    EXPECT_EQ(PickNearestEdge(plan, {2000, 4990}, LayerRoom1, KindLine, -1, edge, 0, kSearchZoom), line1);
    Segment untouched{{-7, -7}, {-7, -7}};
    EXPECT_EQ(PickNearestKindLine(plan, {2000, 9000}, LayerRoom1, KindCode(KindLine), kSearchZoom, untouched),
              kNoElement);
    EXPECT_EQ(untouched, (Segment{{-7, -7}, {-7, -7}}));
}

TEST_F(SmallFloor, DimensionFromItsFirstPointUpToNotIncludingItsSecond) {
    struct Case {
        Point p;
        model::ElementIndex found;
    };
    const Case cases[] = {
        {{0, 7480}, dimension},                                  // projection on P0
        {{2999, 7480}, dimension},  {{3000, 7480}, kNoElement},  // projection on P1
        {{-1, 7480}, kNoElement},   {{1500, 7769}, dimension},   // 269 from the dimension line
        {{1500, 7770}, kNoElement},                              // 270: not below the tolerance
        {{1500, 7000}, kNoElement},  // on the measured line, 500 from the dimension line
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickSunpou(plan, c.p, LayerRoom1, kSearchZoom), c.found) << c.p.x << "," << c.p.y;
    // Coinciding measured points give no direction and are passed over.
    plan.elements.WritePoints(dimension)[1] = {0, 7000};
    EXPECT_EQ(PickSunpou(plan, {0, 7480}, LayerRoom1, kSearchZoom), kNoElement);
}

TEST_F(SmallFloor, ColumnsStrictlyWithinTheToleranceAndThroughColumnsFromTheFloorsTheyReach) {
    struct Case {
        const char* what;
        Point p;
        model::LayerIndex layer;
        model::ElementIndex found;
    };
    const Case cases[] = {
        {"inside", {1099, 1000}, LayerGaisyu1, column},
        {"at the tolerance", {1100, 1000}, LayerGaisyu1, kNoElement},
        {"a wall is no column", {0, 50}, LayerGaisyu1, kNoElement},
        {"floor 1 searches its own layer only", {500, 500}, LayerGaisyu1, kNoElement},
        {"own floor", {500, 500}, LayerGaisyu2, upper},
        {"two-floor column from floor 2", {3000, 3000}, LayerGaisyu2, through2},
        {"three-floor column from floor 2", {5000, 3000}, LayerGaisyu2, through3},
        {"two-floor column of floor 1 from floor 3", {3000, 3000}, LayerGaisyu3, kNoElement},
        {"three-floor column from floor 3", {5000, 3000}, LayerGaisyu3, through3},
        {"storey column of floor 1 from floor 2", {1000, 1000}, LayerGaisyu2, kNoElement},
    };
    for (const Case& c : cases) EXPECT_EQ(PickHasiraWithin(plan, c.p, c.layer, 100), c.found) << c.what;
    // A two-floor column placed on floor 2 reaches floor 3.
    const auto onSecond = AddColumn(plan, LayerGaisyu2, KabeTypeToosiHasira2, {7000, 7000});
    EXPECT_EQ(PickHasiraWithin(plan, {7000, 7000}, LayerGaisyu3, 100), onSecond);
    EXPECT_EQ(PickHasira(plan, {1269, 1000}, LayerGaisyu1, kSearchZoom), column);
    EXPECT_EQ(PickHasira(plan, {1270, 1000}, LayerGaisyu1, kSearchZoom), kNoElement);
}

TEST_F(SmallFloor, FindersByKindAndSubtypeAndTheFirstSelected) {
    plan.elements.At(line1).SubType = 2;
    EXPECT_EQ(FindKindElement(plan, LayerRoom1, KindLine, 0), line2);
    EXPECT_EQ(FindKindElement(plan, LayerRoom1, KindLine, 2), line1);
    EXPECT_EQ(FindNextKindElement(plan, line1, KindLine, 0), kNoElement);
    EXPECT_EQ(FindNextKindElement(plan, dimension, KindLine, 0), line2);
    EXPECT_EQ(FindNextKindElement(plan, kNoElement, KindLine, 0), kNoElement);
    EXPECT_EQ(GetFirstSelectedOfKind(plan, LayerRoom1, KindRoom), kNoElement);
    EXPECT_TRUE(AddToPickList(plan, roomA).ok());
    EXPECT_TRUE(AddToPickList(plan, line1).ok());
    EXPECT_TRUE(AddToPickList(plan, roomB).ok());
    EXPECT_EQ(GetFirstSelectedOfKind(plan, LayerRoom1, KindRoom), roomB);
    EXPECT_EQ(GetFirstSelectedOfKind(plan, LayerRoom1, KindLine), line1);
}

// Dormers, chimneys and roof windows of floors 1 and 2 on base lines along x from (0, 0).
class RoofParts : public ::testing::Test {
  protected:
    ElementIndex AddPart(model::ElementKind kind, model::FloorIndex floor, Point b) {
        const auto e = AddElement(plan, LayerYaneParts, kind, {{0, 0}, b}, floor.value());
        RecordIndex r = kNoRecord;
        if (kind == KindDouma) r = NewDoumaRecord(plan);
        if (kind == KindEntotu) r = NewEntotuRecord(plan);
        if (kind == KindRoofWindow) r = NewRoofWindowRecord(plan);
        plan.elements.At(e).KindIndex = r;
        return e;
    }
    DoumaRecord& Douma(model::ElementIndex e) {
        return plan.records.DoumaRecords[plan.elements.At(e).KindIndex];
    }
    Plan plan;
};

TEST_F(RoofParts, FootprintsByKindOnTheirFloor) {
    // r = round(1000 / 2 × 4 / 10) = 200, so a face of slope 0 gives the depth 900 + 200.
    const auto flat = AddPart(KindDouma, model::kFloor1, {1000, 0});
    Douma(flat) = DoumaRecord{};
    Douma(flat).Width = 1000;
    Douma(flat).Koubai = 4;
    Douma(flat).Height = 900;
    EXPECT_EQ(PickYaneBuhin(plan, {500, 1099}, model::kFloor1), flat);
    EXPECT_EQ(PickYaneBuhin(plan, {500, 1100}, model::kFloor1), kNoElement);
    EXPECT_EQ(PickYaneBuhin(plan, {999, 10}, model::kFloor1), flat);
    EXPECT_EQ(PickYaneBuhin(plan, {1000, 10}, model::kFloor1), kNoElement);
    // On a face of slope 0.5 the footprint is twice as deep: (900 + 200) / 0.5.
    Douma(flat).YaneKoubai = 0.5f;
    EXPECT_EQ(PickYaneBuhin(plan, {500, 2199}, model::kFloor1), flat);
    EXPECT_EQ(PickYaneBuhin(plan, {500, 2200}, model::kFloor1), kNoElement);
    EXPECT_EQ(PickYaneBuhin(plan, {500, 1000}, model::kFloor2), kNoElement);

    // A chimney is a square of its size whatever its base line; a roof window's depth is its length
    // along the slope laid flat: 1000 / √(0.75² + 1) = 800.
    const auto chimney = AddPart(KindEntotu, model::kFloor2, {100, 0});
    plan.records.EntotuRecords[plan.elements.At(chimney).KindIndex].Size = 600;
    EXPECT_EQ(PickYaneBuhin(plan, {599, 599}, model::kFloor2), chimney);
    EXPECT_EQ(PickYaneBuhin(plan, {599, 600}, model::kFloor2), kNoElement);
    const auto window = AddPart(KindRoofWindow, model::kFloor2, {0, 1000});
    RoofWindowRecord& w = plan.records.RoofWindowRecords[plan.elements.At(window).KindIndex];
    w.Height = 1000;
    w.YaneKoubai = 0.75f;
    // The base runs down the screen, so the depth runs toward minus x.
    EXPECT_EQ(PickYaneBuhin(plan, {-799, 500}, model::kFloor2), window);
    EXPECT_EQ(PickYaneBuhin(plan, {-801, 500}, model::kFloor2), kNoElement);
    // Another kind in the layer, or a part without its record, is passed over.
    AddElement(plan, LayerYaneParts, KindYaneLine, Box(-5000, -5000, 10000, 10000), 2);
    const auto lost = AddPart(KindEntotu, model::kFloor2, {100, 0});
    plan.elements.At(lost).KindIndex = RecordIndex{999};
    EXPECT_EQ(PickYaneBuhin(plan, {-900, 500}, model::kFloor2), kNoElement);
}

TEST(DamagedChains, ASearchOverALoopingLayerListEnds) {
    Plan plan;
    const auto a = AddElement(plan, LayerRoom1, KindLine, {{0, 0}, {100, 0}});
    const auto b = AddElement(plan, LayerRoom1, KindLine, {{0, 500}, {100, 500}});
    plan.elements.At(a).LayerNext = b;  // b -> a -> b -> ...
    EXPECT_EQ(PickNearestLine(plan, {50, 5000}, LayerRoom1, 0, kSearchZoom), kNoElement);
    plan.elements.At(a).LayerNext = ElementIndex{31000};  // beyond the pool
    EXPECT_EQ(PickElement(plan, {50, 50}, LayerRoom1), kNoElement);
    plan.elements.At(a).Count = 40;  // more vertices than points
    Segment edge;
    EXPECT_EQ(PickNearestEdge(plan, {50, 3}, LayerRoom1, KindLine, -1, edge, 0, kSearchZoom), a);
}

}  // namespace
