// The searches through the store's grid (near a point, and across a box) answer as the walk of the
// whole layer, which stays their oracle (the grid switched off), on random floors of 1,000 to 30,000
// elements edited in between: points written through the store, elements deleted, added, copied and
// brought to the front, undo and redo.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "editor/redraw/draw_order.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/nearest_search.h"
#include "model/copy_element.h"
#include "model/element_chain.h"
#include "model/geometry/edge_pick.h"
#include "model/near_elements.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "model/undo_ring.h"
#include "undo_fixture.h"

namespace {

using namespace model;

constexpr LayerIndex kGridRoomLayer = LayerRoom1;
constexpr LayerIndex kGridWallLayer = LayerGaisyu1;
constexpr double kGridZooms[] = {0.4, 5, 27, 300};

class RandomFloor {
  public:
    RandomFloor(int elements, uint32_t seed) : random_(seed) {
        // Ten elements a room of about 4 m on a side: a square floor of that many rooms.
        side_ = int32_t(std::sqrt(double(elements))) * 1300 + 5000;
        InitUndoRing(ring_, plan, layers_);
        for (int i = 0; i < elements; ++i) Add();
        TakeUndoSnapshot(ring_, plan, layers_, rows_);
    }

    // One round of edits of about a twentieth of the elements.
    void Edit(int elements) {
        std::vector<ElementIndex> live = Live();
        for (int k = 0; k < elements / 20; ++k) {
            const int what = Pick(0, 99);
            if (live.empty()) {
                live.push_back(Add());
                continue;
            }
            const size_t at = size_t(Pick(0, int(live.size()) - 1));
            const ElementIndex e = live[at];
            if (what < 55) {
                MovePoints(e);
            } else if (what < 70) {
                ASSERT_TRUE(DeleteElement(plan, rows_, e).ok());
                live[at] = live.back();
                live.pop_back();
            } else if (what < 78) {
                if (FreeElementSlots(plan, 1) > 0) live.push_back(Add());
            } else if (what < 85) {
                // The program's copy: a new element whose points the copy writes.
                if (FreeElementSlots(plan, 1) > 0) {
                    const platform::Result<ElementIndex> copy = CopyElement(plan, rows_, e, kNoLayer);
                    ASSERT_TRUE(copy.ok());
                    live.push_back(copy.value());
                }
            } else {
                editor::MoveTop(plan, e);
            }
        }
        const int turn = Pick(0, 3);
        if (turn == 0) {
            TakeUndoSnapshot(ring_, plan, layers_, rows_);
        } else if (turn == 1) {
            UndoStep(ring_, plan, layers_, rows_);
        } else if (turn == 2) {
            RedoStep(ring_, plan, layers_, rows_);
        } else {
            TakeUndoSnapshot(ring_, plan, layers_, rows_);
            UndoStep(ring_, plan, layers_, rows_);
            live = Live();
            for (int m = 0; m < 20 && !live.empty(); ++m)
                MovePoints(live[size_t(Pick(0, int(live.size()) - 1))]);
            RedoStep(ring_, plan, layers_, rows_);
        }
    }

    // A point on the floor, often at an element's corner or just beside one of `live`.
    Point Probe(const std::vector<ElementIndex>& live) {
        if (live.empty() || Pick(0, 2) == 0) return {Pick(-2000, side_ + 2000), Pick(-2000, side_ + 2000)};
        const PlanElement& e = plan.elements.At(live[size_t(Pick(0, int(live.size()) - 1))]);
        const Point c = e.Points[size_t(Pick(0, int(e.Points.size()) - 1))];
        const int32_t near = Pick(0, 1) == 0 ? 2 : 400;
        return {c.x + Pick(-near, near), c.y + Pick(-near, near)};
    }

    int32_t Pick(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }

    Plan plan;

    std::vector<ElementIndex> Live() const {
        std::vector<ElementIndex> live;
        for (LayerIndex layer : {kGridRoomLayer, kGridWallLayer})
            for (ElementIndex i : LayerElements(plan, layer)) live.push_back(i);
        return live;
    }

  private:
    std::vector<Point> Shape(bool wall) {
        const int32_t x = Pick(0, side_), y = Pick(0, side_);
        // A few elements span the whole floor; some repeat a round size, so that equal distances tie.
        const int32_t big = Pick(0, 200) == 0 ? side_ : 0;
        const int32_t w = big + (Pick(0, 3) == 0 ? 910 : Pick(0, 4000)),
                      h = Pick(0, 3) == 0 ? 910 : Pick(0, 4000);
        if (wall) return {{x, y}, Pick(0, 1) == 0 ? Point{x + w, y} : Point{x + w, y + h}};
        std::vector<Point> points{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        if (Pick(0, 3) == 0) points.insert(points.begin() + 2, Point{x + w + Pick(-500, 500), y + h / 2});
        return points;
    }

    ElementIndex Add() {
        const bool wall = Pick(0, 2) == 0;
        const ElementIndex e = NewElement(plan, wall ? kGridWallLayer : kGridRoomLayer);
        if (e == kNoElement) throw std::runtime_error("element pool full");
        const std::vector<Point> points = Shape(wall);
        plan.elements.WritePoints(e) = points;
        PlanElement& el = plan.elements.At(e);
        // Now and then the vertex count leaves out the last point, which the line searches still read.
        el.Count = int16_t(points.size() - (Pick(0, 9) == 0 ? 1 : 0));
        const ElementKind kinds[] = {KindRoom, KindRoom, KindLine, KindGaisyu};
        el.Flags = KindCode(wall ? KindKabe : kinds[Pick(0, 3)]) | (Pick(0, 19) == 0 ? FlagHidden : 0);
        el.SubType = int16_t(Pick(0, 2));
        return e;
    }

    void MovePoints(ElementIndex e) {
        PointList& points = plan.elements.WritePoints(e);
        if (Pick(0, 2) == 0) {
            points = Shape(points.size() == 2);
            return;
        }
        const int32_t dx = Pick(-3000, 3000), dy = Pick(-3000, 3000);
        for (Point& p : points) p = {p.x + dx, p.y + dy};
    }

    std::mt19937 random_;
    int32_t side_ = 0;
    editor_testing::NoUndoSheetLayers layers_;
    NoSheetRows rows_;
    UndoRing ring_;
};

// Every search's answers for one point, as one text.
std::string Answers(const Plan& plan, Point p, double zoom) {
    std::ostringstream o;
    o << editor::PickElement(plan, p, kGridRoomLayer) << ' '
      << editor::PickElementOfKind(plan, p, kGridRoomLayer, KindRoom) << ' '
      << editor::PickElementOfKindSub(plan, p, kGridRoomLayer, KindRoom, 1) << ' ';
    for (int16_t sub : {int16_t(-1), int16_t(2)}) {
        editor::Segment edge{{-1, -1}, {-1, -1}};
        o << editor::PickNearestEdge(plan, p, kGridRoomLayer, KindRoom, sub, edge, 0, zoom) << ' ' << edge.a.x
          << ',' << edge.a.y << ' ' << edge.b.x << ',' << edge.b.y << ' ';
    }
    o << editor::PickNearestLine(plan, p, kGridWallLayer, 0, zoom) << ' '
      << editor::PickNearestLine(plan, p, kGridRoomLayer, 700, zoom) << ' ';
    editor::Segment line{{-1, -1}, {-1, -1}};
    o << editor::PickNearestKindLine(plan, p, kGridWallLayer, KindCode(KindKabe), zoom, line) << ' '
      << line.a.x << ',' << line.a.y << " |";
    // A box search: the elements whose points lie across a box about p, in the order it meets them.
    const Point lo{p.x - 2000, p.y - 1500}, hi{p.x + 2500, p.y + 1000};
    ForElementsInBox(plan, kGridRoomLayer, lo, hi, [&](ElementIndex i) {
        const auto& points = plan.elements.At(i).Points;
        const bool meets = std::any_of(points.begin(), points.end(), [&](Point a) { return a.x >= lo.x; }) &&
                           std::any_of(points.begin(), points.end(), [&](Point a) { return a.x <= hi.x; }) &&
                           std::any_of(points.begin(), points.end(), [&](Point a) { return a.y >= lo.y; }) &&
                           std::any_of(points.begin(), points.end(), [&](Point a) { return a.y <= hi.y; });
        if (meets) o << ' ' << i;
        return false;
    });
    return o.str();
}

void ExpectSameAsWalk(RandomFloor& floor, int probes) {
    ElementGrid& grid = floor.plan.elements.Grid;
    const std::vector<ElementIndex> live = floor.Live();
    for (int k = 0; k < probes; ++k) {
        const Point p = floor.Probe(live);
        const double zoom = kGridZooms[floor.Pick(0, 3)];
        grid.Enable(false);
        const std::string walked = Answers(floor.plan, p, zoom);
        grid.Enable(true);
        ASSERT_EQ(Answers(floor.plan, p, zoom), walked) << "at " << p.x << "," << p.y << " zoom " << zoom;
    }
}

TEST(NearSearchEquivalence, GridAnswersAsTheWalkThroughEditsUndoAndRedo) {
    struct Case {
        int elements;
        int rounds;
        int probes;
    };
    for (const Case c : {Case{1000, 12, 60}, Case{10000, 3, 10}, Case{30000, 2, 5}}) {
        SCOPED_TRACE(c.elements);
        RandomFloor floor(c.elements, uint32_t(c.elements));
        floor.plan.elements.Grid.Enable(true);
        ExpectSameAsWalk(floor, c.probes);
        for (int r = 0; r < c.rounds; ++r) {
            floor.Edit(c.elements);
            ExpectSameAsWalk(floor, c.probes);
        }
    }
}

// A damaged layer chain (a loop back to its head) is walked as before: the grid declines to answer.
TEST(NearSearchEquivalence, ALoopedLayerChainIsWalked) {
    RandomFloor floor(200, 7);
    Plan& plan = floor.plan;
    ElementIndex tail = plan.elements.LayerHeads[kGridRoomLayer].Head;
    for (ElementIndex i : LayerElements(plan, kGridRoomLayer)) tail = i;
    plan.elements.At(tail).LayerNext = plan.elements.LayerHeads[kGridRoomLayer].Head;
    plan.elements.Grid.Reset();
    ExpectSameAsWalk(floor, 40);
}

}  // namespace
