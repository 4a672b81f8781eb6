#include "model/geometry/edge_pick.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/plan.h"

namespace {

using namespace model;

int16_t Add(Plan& plan, LayerIndex layer, int16_t flags, std::vector<Point> points, int16_t subType = 0) {
    const auto i = NewElement(plan, layer);
    PlanElement& e = plan.elements.At(i);
    e.Flags = flags;
    e.SubType = subType;
    e.Count = static_cast<int16_t>(points.size());
    plan.elements.WritePoints(i) = std::move(points);
    return i.value();
}

std::vector<Point> Square(int32_t x, int32_t y, int32_t side) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// A zoom of 10 makes the tolerance in mm equal to the pixels.
EdgePick At(int32_t x, int32_t y, int16_t pixels = 10, int16_t side = kEdgeSideAny) {
    return EdgePick{x, y, side, pixels, 10.0};
}

// index: an element's index, or the first vertex of an edge.
struct Found {
    int16_t index;
    Point a, b;
    friend bool operator==(const Found&, const Found&) = default;
};

void PrintTo(const Found& f, std::ostream* os) {
    *os << f.index << " (" << f.a.x << "," << f.a.y << ")-(" << f.b.x << "," << f.b.y << ")";
}

constexpr Point kUntouched{-7, -7};
const Found kNone{-1, kUntouched, kUntouched};

int16_t Raw(ElementIndex i) {
    return i.value();
}
int16_t Raw(int16_t i) {
    return i;
}

template <typename F>
Found Search(F search) {
    Found f{-1, kUntouched, kUntouched};
    f.index = Raw(search(f.a, f.b));
    return f;
}

TEST(EdgePick, ToleranceIsTheZoomTimesPixelsRoundedHalfToEven) {
    struct Case {
        double zoomX;
        int16_t pixels;
        int32_t tolerance;
    };
    const Case cases[] = {{27, 3, 8}, {10, 5, 5}, {25, 1, 2}, {35, 1, 4}, {4, 1, 0}, {0, 10, 0}, {27, -3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(EdgePickTolerance(c.zoomX, c.pixels), c.tolerance) << c.zoomX << " x " << c.pixels;
}

// The unit square room (0,0)-(100,100), positively oriented, in the rooms layer of floor 1.
class SquareRoom : public ::testing::Test {
  protected:
    SquareRoom() { room = Add(plan, LayerRoom1, KindCode(KindRoom), Square(0, 0, 100)); }
    Found InList(const EdgePick& pick) {
        return Search([&](Point& a, Point& b) {
            return FindNearestRoomEdgeInList(plan, plan.elements.LayerHeads[LayerRoom1].Head, pick, a, b);
        });
    }
    Found OfElement(const EdgePick& pick) {
        return Search([&](Point& a, Point& b) {
            return FindNearestEdgeOfElement(plan, ElementIndex{room}, pick, a, b);
        });
    }
    Plan plan;
    int16_t room = -1;
};

TEST_F(SquareRoom, SideFilterStraddleAndTolerance) {
    const Found top{room, {0, 0}, {100, 0}};
    const Found right{room, {100, 0}, {100, 100}};
    struct Case {
        const char* name;
        EdgePick pick;
        Found inList;
        Found ofElement;  // the index is the edge's first vertex
    };
    const Case cases[] = {
        {"inside, any side", At(50, 5), top, {0, top.a, top.b}},
        {"inside, inner side", At(50, 5, 10, kEdgeSideInner), top, {0, top.a, top.b}},
        {"inside, outer side", At(50, 5, 10, kEdgeSideOuter), kNone, kNone},
        {"outside, outer side", At(50, -5, 10, kEdgeSideOuter), top, {0, top.a, top.b}},
        {"outside, inner side", At(50, -5, 10, kEdgeSideInner), kNone, kNone},
        {"unknown side", At(50, 5, 10, 3), kNone, kNone},
        {"beyond the tolerance", At(50, 10), kNone, kNone},
        // The top edge ends 5 (half the tolerance) before the pointer: level with it when divided by the
        // tolerance, so it straddles in the room search; the exact search takes the right edge instead.
        {"end half a tolerance short", At(105, 3), top, {1, right.a, right.b}},
        {"end more than a tolerance short", At(115, 3), kNone, kNone},
        // On the shared vertex both edges are at 0: the first visited wins.
        {"on a vertex", At(0, 0), top, {0, top.a, top.b}},
        // Every edge at 50: the first visited wins.
        {"centre, wide tolerance", At(50, 50, 60), kNone, {0, top.a, top.b}},
        {"tolerance below 1", EdgePick{50, 1, kEdgeSideAny, 1, 0.5}, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InList(c.pick), c.inList);
        EXPECT_EQ(OfElement(c.pick), c.ofElement);
    }
}

TEST_F(SquareRoom, VerticalAndDiagonalEdgesAreTestedOnTheYAxis) {
    // Level with the vertical edge on y, though 3 off it on x.
    EXPECT_EQ(OfElement(At(97, 50)), (Found{1, {100, 0}, {100, 100}}));
    // A 45° edge: the pointer lies within its y span but left of its x span.
    Plan plan45;
    const auto e = Add(plan45, LayerRoom1, KindCode(KindLine), {{50, 0}, {100, 50}});
    const Found f = Search([&](Point& a, Point& b) {
        return FindNearestEdgeOfElement(plan45, ElementIndex{e}, At(40, 5, 40), a, b);
    });
    EXPECT_EQ(f, (Found{0, {50, 0}, {100, 50}}));
}

TEST_F(SquareRoom, ListOrderBreaksTiesAndOnlyVisibleRoomsCount) {
    const auto below = Add(plan, LayerRoom1, KindCode(KindRoom), Square(0, 110, 100));
    // Both rooms have an edge 5 away; the newer room heads the list.
    EXPECT_EQ(InList(At(50, 105)), (Found{below, {0, 110}, {100, 110}}));
    plan.elements.At(ElementIndex{below}).Flags = KindCode(KindRoom) | FlagHidden;
    EXPECT_EQ(InList(At(50, 105)), (Found{room, {100, 100}, {0, 100}}));
    plan.elements.At(ElementIndex{room}).Flags = KindCode(KindBihin);
    EXPECT_EQ(InList(At(50, 105)), kNone);
    EXPECT_EQ(Search([&](Point& a, Point& b) {
                  return FindNearestRoomEdgeInList(plan, kNoElement, At(50, 105), a, b);
              }),
              kNone);
}

TEST_F(SquareRoom, WallsAreSearchedOnlyWhenNoRoomEdgeIsNear) {
    const auto wall = Add(plan, LayerGaisyu1, KindCode(KindKabe), {{0, 106}, {100, 106}, {100, 300}});
    Add(plan, LayerGaisyu1, KindCode(KindKabe), {{0, 150}, {100, 150}}, 1);  // not a wall line
    auto search = [&](LayerIndex layer, EdgePick pick, WallSearch walls) {
        return Search(
            [&](Point& a, Point& b) { return FindNearestRoomOrWallEdge(plan, layer, pick, a, b, walls); });
    };
    const Found wallEdge{wall, {0, 106}, {100, 106}};
    struct Case {
        const char* name;
        LayerIndex layer;
        EdgePick pick;
        WallSearch walls;
        Found found;
    };
    const Case cases[] = {
        {"room edge first, though the wall is nearer",
         LayerRoom1,
         At(50, 104),
         WallSearch::RoomsAndWalls,
         {room, {100, 100}, {0, 100}}},
        {"wall when no room edge is near", LayerRoom1, At(50, 112), WallSearch::RoomsAndWalls, wallEdge},
        {"rooms only", LayerRoom1, At(50, 112), WallSearch::RoomsOnly, kNone},
        {"only the first edge of a wall", LayerRoom1, At(102, 250), WallSearch::RoomsAndWalls, kNone},
        {"other subtypes are not wall lines", LayerRoom1, At(50, 148), WallSearch::RoomsAndWalls, kNone},
        {"no walls layer for other layers", LayerTategu1, At(50, 112), WallSearch::RoomsAndWalls, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search(c.layer, c.pick, c.walls), c.found);
    }
}

TEST(EdgePick, OutlineSearchTakesOnlyOutlinesOfTheLayer) {
    Plan plan;
    const auto outline = Add(plan, LayerGaisyu1, KindCode(KindGaisyu), Square(0, 0, 100));
    Add(plan, LayerGaisyu1, KindCode(KindRoom), Square(0, 2, 100));  // nearer, but not an outline
    Found f = Search(
        [&](Point& a, Point& b) { return FindNearestOutlineEdge(plan, LayerGaisyu1, At(50, 4), a, b); });
    EXPECT_EQ(f, (Found{outline, {0, 0}, {100, 0}}));
    f = Search(
        [&](Point& a, Point& b) { return FindNearestOutlineEdge(plan, LayerGaisyu2, At(50, 4), a, b); });
    EXPECT_EQ(f, kNone);
    f = Search(
        [&](Point& a, Point& b) { return FindNearestEdgeOfElement(plan, kNoElement, At(50, 4), a, b); });
    EXPECT_EQ(f, kNone);
}

}  // namespace
