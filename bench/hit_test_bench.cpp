// The editor's searches run on every pointer move: PickElementOfKind (the room under the pointer),
// PickNearestEdge (the room edge near it) and PickNearestLine (the wall near it). Measured per query on
// floors of 1,000, 10,000 and 30,000 elements (the pool holds about 30,000), for random points over the
// floor and for a point beside it, each query after one element's points are written through the store
// (moved by one unit and back by turns), as a drag writes them between its searches:
//   Walk: the store's grid switched off, each search one walk of the layer list;
//   Grid: the store's grid, re-filing the written element before the search;
//   Rtree: a Boost.Geometry rtree over the same candidates, told of the same write (its entries removed
//   and put back), answering with the same rules (first in walk order, ties to the head).
// Every answer of the grid and the rtree is checked against the walk's before the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "editor/selection/hit_tests.h"
#include "editor/selection/nearest_search.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/plan.h"
#include "room_floors.h"

namespace {

namespace bgi = boost::geometry::index;
using model::Plan;
using model::Point;
using BBox = room_floors::bg::model::box<room_floors::BPoint>;

constexpr double kZoom = 27;  // tolerance 270 mm
// Random points asked in rotation, so that a run does not rest on one lucky or unlucky place.
constexpr int kQueries = 256;

enum class Shape { Rooms, Walls };

// The rooms of the outline benchmark's floors; as walls, each room's top and left edges.
Plan MakeFloor(int elements, Shape shape) {
    Plan plan;
    // A room gives two walls, so half as many rooms are needed, rounded up: 1,000 walls come from
    // 500 rooms, and 1,001 from 501.
    const std::vector<room_floors::Polygon> rooms = room_floors::Floor(
        shape == Shape::Rooms ? elements : (elements + 1) / 2, room_floors::RowEnds::Stepped);
    auto add = [&plan](model::LayerIndex layer, model::ElementKind kind, std::vector<Point> points) {
        const auto e = model::NewElement(plan, layer);
        model::PlanElement& el = model::ElementAt(plan, e);
        // Count has to match the number of points written: TreeNearest wraps from the last point
        // to the first by it.
        el.Count = static_cast<int16_t>(points.size());
        plan.elements.WritePoints(e) = points;
        el.Flags = model::KindCode(kind);
    };
    int made = 0;
    for (const room_floors::Polygon& r : rooms) {
        if (shape == Shape::Rooms) {
            add(model::LayerRoom1, model::KindRoom, r);
            ++made;
            continue;
        }
        // The rounding up can yield one wall too many for an odd number; the test on made drops
        // it.
        for (const auto& edge : {std::vector<Point>{r[0], r[1]}, std::vector<Point>{r[3], r[0]}})
            if (made++ < elements) add(model::LayerGaisyu1, model::KindKabe, edge);
    }
    return plan;
}

BBox Extent(const Plan& plan, model::LayerIndex layer) {
    model::BoundingBox box;
    for (model::ElementIndex i : model::LayerElements(plan, layer))
        for (const Point& p : model::ElementAt(plan, i).Points) model::ExtendBoundingBox(box, p);
    return {{double(box.min.x), double(box.min.y)}, {double(box.max.x), double(box.max.y)}};
}

// The fixed seed gives the same points for the same extent, so the walk, the grid and the rtree
// are asked the same questions.
std::vector<Point> RandomPoints(const BBox& extent) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int32_t> x(int32_t(extent.min_corner().x()),
                                             int32_t(extent.max_corner().x()));
    std::uniform_int_distribution<int32_t> y(int32_t(extent.min_corner().y()),
                                             int32_t(extent.max_corner().y()));
    std::vector<Point> points(kQueries);
    for (Point& p : points) p = {x(random), y(random)};
    return points;
}

// 5,000 units right of the floor is far beyond the pick tolerance, and the Mover's shifts of one
// unit cannot bring an element near. The query therefore finds nothing, and a search has no early
// hit to stop at.
Point Beside(const BBox& extent) {
    return {int32_t(extent.max_corner().x()) + 5000, int32_t(extent.min_corner().y())};
}

// One candidate: an element, or one edge of it, with its place in the walk.
struct Entry {
    // The lowest rank wins where several candidates qualify, which is how the rtree's unordered
    // results are brought back to the walk's answer.
    int32_t rank;
    model::ElementIndex element;
    int16_t edge;

    // The rtree finds the value to remove by comparing box and entry, so Entry needs equality.
    friend bool operator==(const Entry&, const Entry&) = default;
};
using Value = std::pair<BBox, Entry>;
using Tree = bgi::rtree<Value, bgi::quadratic<16>>;

// The segment's bounding box widened on all sides, so that a point query on the box also meets
// segments the point merely lies near.
BBox Around(Point a, Point b, double grow) {
    return {{std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow},
            {std::max(a.x, b.x) + grow, std::max(a.y, b.y) + grow}};
}

enum class Candidates { Polygons, Edges, FirstSegments };

// Appends one value for a polygon or a first segment, and one per edge otherwise. For polygons
// grow is not used, since a point outside the bare box cannot be inside the shape. An element
// needs at least one point, and two for its first segment.
void ValuesOf(const Plan& plan, model::ElementIndex i, int32_t rank, Candidates what, double grow,
              std::vector<Value>& values) {
    const model::PlanElement& e = model::ElementAt(plan, i);
    const std::vector<Point> v(e.Points.begin(), e.Points.end());
    if (what == Candidates::Polygons) {
        BBox box = Around(v[0], v[0], 0);
        for (const Point& p : v) room_floors::bg::expand(box, room_floors::BPoint(p.x, p.y));
        values.push_back({box, {rank, i, 0}});
    } else if (what == Candidates::FirstSegments) {
        values.push_back({Around(v[0], v[1], grow), {rank, i, 0}});
    } else {
        // The remainder closes the ring: with 4 corners, k = 3 gives the edge from corner 3 back
        // to corner 0.
        for (size_t k = 0; k < v.size(); ++k)
            values.push_back({Around(v[k], v[(k + 1) % v.size()], grow), {rank, i, int16_t(k)}});
    }
}

// The rtree with each element's entries and place in the walk, so that a write can be told to it.
struct IndexedTree {
    // Both tables are indexed by pool slot, not by rank; slots of elements on other layers keep
    // rank -1 and no entries. ranks takes its size from entries, so entries must stay declared
    // before it.
    IndexedTree(const Plan& plan, model::LayerIndex layer, Candidates what, double grow)
        : what(what), grow(grow), entries(plan.elements.ElementPool.size()), ranks(entries.size(), -1) {
        std::vector<Value> values;
        int32_t rank = 0;
        for (model::ElementIndex i : model::LayerElements(plan, layer)) {
            ranks[i.slot()] = rank;
            ValuesOf(plan, i, rank++, what, grow, entries[i.slot()]);
            values.insert(values.end(), entries[i.slot()].begin(), entries[i.slot()].end());
        }
        // Handing over all values at once lets Boost pack the tree, instead of growing it by
        // single inserts.
        tree = Tree(values);
    }
    // Call it after the element's points are written. Removal needs the values exactly as they
    // were inserted, and the old boxes can no longer be worked out from the plan, which is why
    // entries keeps them. The rank stays, as moving points does not change the order of the walk.
    void Moved(const Plan& plan, model::ElementIndex i) {
        std::vector<Value>& mine = entries[i.slot()];
        for (const Value& v : mine) tree.remove(v);
        mine.clear();
        ValuesOf(plan, i, ranks[i.slot()], what, grow, mine);
        tree.insert(mine.begin(), mine.end());
    }
    Candidates what;
    double grow;
    std::vector<std::vector<Value>> entries;
    std::vector<int32_t> ranks;
    Tree tree;
};

// The same rules as the walk, over the rtree's candidates in walk order.
model::ElementIndex TreeOfKind(const Tree& tree, const Plan& plan, Point p, std::vector<Value>& hits) {
    hits.clear();
    // A box hit is just a candidate; the polygon test below decides.
    tree.query(bgi::intersects(room_floors::BPoint(p.x, p.y)), std::back_inserter(hits));
    const Value* first = nullptr;
    // The cheap rank comparison stands before the polygon test, so a candidate behind the best one
    // so far costs no geometry. first points into hits, which must not change during the loop.
    for (const Value& v : hits)
        if ((first == nullptr || v.second.rank < first->second.rank) &&
            editor::IsInsideElementPolygon(model::ElementAt(plan, v.second.element), p))
            first = &v;
    return first == nullptr ? model::kNoElement : first->second.element;
}

model::ElementIndex TreeNearest(const Tree& tree, const Plan& plan, Point p, int64_t slack,
                                std::vector<Value>& hits) {
    hits.clear();
    tree.query(bgi::intersects(room_floors::BPoint(p.x, p.y)), std::back_inserter(hits));
    // The rtree returns hits in no set order. Sorted by rank and then edge, they are met as in the
    // walk, and the strict comparison below leaves a tie with the earlier one.
    std::sort(hits.begin(), hits.end(), [](const Value& a, const Value& b) {
        return a.second.rank != b.second.rank ? a.second.rank < b.second.rank : a.second.edge < b.second.edge;
    });
    // Starting from the tolerance makes it an exclusive limit: a line at exactly that distance is
    // not picked.
    double best = editor::DefaultPickTolerance(kZoom);
    model::ElementIndex found = model::kNoElement;
    for (const Value& v : hits) {
        const model::PlanElement& e = model::ElementAt(plan, v.second.element);
        const size_t k = size_t(v.second.edge);
        const Point a = e.Points[k], b = e.Points[(k + 1) % size_t(e.Count)];
        // The edge's longer direction decides which coordinate tells whether the point lies
        // between its ends; an exact diagonal uses y.
        const bool onX = std::llabs(int64_t{a.x} - b.x) > std::llabs(int64_t{a.y} - b.y);
        const int64_t c = onX ? p.x : p.y, ca = onX ? a.x : a.y, cb = onX ? b.x : b.y;
        auto sign = [](int64_t d) { return (d > 0) - (d < 0); };
        // Skips the edge when both ends lie on the same side of the point. The division truncates
        // to zero, which allows a small overshoot: with slack 27 and an edge from 0 to 1000, c =
        // -26 gives signs 1 and 0 and is kept, while -27 gives 1 and 1 and is skipped. With slack
        // 1 no overshoot is allowed. An edge of no length also ends here, before the division by
        // its zero length below.
        if (sign((cb - c) / slack) == sign((ca - c) / slack)) continue;
        const model::LineEquation l = model::LineCoefficients(a, b);
        // Distance to the endless line through the edge, in whole units. The rounding is part of
        // the rule: distances of 12.1 and 12.4 both become 12 and count as a tie.
        const double d =
            std::nearbyint(std::abs(l.a * p.x + l.b * p.y + l.c) / std::sqrt(l.a * l.a + l.b * l.b));
        if (d < best) {
            best = d;
            found = v.second.element;
        }
    }
    return found;
}

enum class Query { Random, Beside };
enum class Search { OfKind, NearestEdge, NearestLine };

struct Setup {
    Plan plan;
    model::LayerIndex layer;
    std::vector<Point> points;
};

// The same arguments give the same floor, element indices and points on each call, and the
// comparison in Searches relies on that. Lines are sought among walls, the other two searches
// among rooms.
Setup Prepare(int elements, Search search, Query query) {
    const Shape shape = search == Search::NearestLine ? Shape::Walls : Shape::Rooms;
    Setup s{
        MakeFloor(elements, shape),
        shape == Shape::Walls ? model::LayerIndex{model::LayerGaisyu1} : model::LayerIndex{model::LayerRoom1},
        {}};
    const BBox extent = Extent(s.plan, s.layer);
    s.points = query == Query::Random ? RandomPoints(extent) : std::vector<Point>{Beside(extent)};
    return s;
}

// The element written before each query, moved one unit along x and back by turns.
struct Mover {
    explicit Mover(const Setup& s) {
        for (model::ElementIndex i : model::LayerElements(s.plan, s.layer)) members.push_back(i);
    }
    model::ElementIndex Next(Setup& s) {
        // 7919 is prime and shares no factor with 1,000, 10,000 or 30,000, so a round of that many
        // turns visits each member once, in scattered order. With 1,000 members the first are 0,
        // 919 and 838.
        const model::ElementIndex e = members[(turn * 7919) % members.size()];
        // A whole round moves by +1 and the next by -1, so no element strays more than one unit
        // and the floor is back in place after two rounds.
        const int32_t dx = (turn / members.size()) % 2 == 0 ? 1 : -1;
        ++turn;
        for (Point& p : s.plan.elements.WritePoints(e)) p.x += dx;
        return e;
    }
    std::vector<model::ElementIndex> members;
    size_t turn = 0;
};

// Asks the editor's own search. Whether that walks the list or uses the grid depends on the plan's
// Grid, not on this function, so it serves both benchmarks. The edge found by PickNearestEdge is
// dropped; the element alone is compared.
model::ElementIndex Walk(const Setup& s, Search search, Point p) {
    editor::Segment edge;
    switch (search) {
        case Search::OfKind:
            return editor::PickElementOfKind(s.plan, p, s.layer, model::KindRoom);
        case Search::NearestEdge:
            return editor::PickNearestEdge(s.plan, p, s.layer, model::KindRoom, -1, edge, 0, kZoom);
        case Search::NearestLine:
            return editor::PickNearestLine(s.plan, p, s.layer, 0, kZoom);
    }
    return model::kNoElement;
}

void Searches(benchmark::State& state, Search search, Query query, bool grid) {
    Setup s = Prepare(int(state.range(0)), search, query);
    s.plan.elements.Grid.Enable(grid);
    if (grid) {
        // A second, equal floor, so its element indices can be compared directly with those of s.
        // This has to happen before the Mover changes s.
        Setup walked = Prepare(int(state.range(0)), search, query);
        for (const Point& p : s.points) {
            if (Walk(s, search, p) != Walk(walked, search, p)) {
                state.SkipWithError("the grid and the walk answer differently");
                return;
            }
        }
    }
    Mover mover(s);
    size_t q = 0;
    int found = 0;
    for (auto _ : state) {
        // The write is inside the timed loop for the walk as well, so the methods carry the same
        // load and differ in search and upkeep.
        benchmark::DoNotOptimize(mover.Next(s));
        const model::ElementIndex e = Walk(s, search, s.points[q++ % s.points.size()]);
        found += e != model::kNoElement;
        benchmark::DoNotOptimize(e);
    }
    // Averaged over the iterations: the share of queries that found an element, between 0 and 1.
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

void BM_Walk(benchmark::State& state, Search search, Query query) {
    Searches(state, search, query, false);
}

void BM_Grid(benchmark::State& state, Search search, Query query) {
    Searches(state, search, query, true);
}

void BM_Rtree(benchmark::State& state, Search search, Query query) {
    Setup s = Prepare(int(state.range(0)), search, query);
    // 270 + 27 = 297 units. The boxes must take in each point the exact test could accept, the
    // overshoot at the ends included, or the rtree would miss an answer the walk finds. A box too
    // wide costs a few more candidates, never a wrong answer.
    const double grow = editor::DefaultPickTolerance(kZoom) + kZoom;
    IndexedTree indexed(s.plan, s.layer,
                        search == Search::OfKind        ? Candidates::Polygons
                        : search == Search::NearestEdge ? Candidates::Edges
                                                        : Candidates::FirstSegments,
                        grow);
    const Tree& tree = indexed.tree;
    // 27 units for walls and 1 for room edges, matching the editor's two searches; the check below
    // would show a difference.
    const int64_t slack = search == Search::NearestLine ? int64_t(std::nearbyint(kZoom)) : 1;
    std::vector<Value> hits;
    // hits lives outside the lambda so that its storage is reused from query to query.
    auto ask = [&](Point p) {
        return search == Search::OfKind ? TreeOfKind(tree, s.plan, p, hits)
                                        : TreeNearest(tree, s.plan, p, slack, hits);
    };
    for (const Point& p : s.points) {
        if (ask(p) != Walk(s, search, p)) {
            state.SkipWithError("the rtree and the walk answer differently");
            return;
        }
    }
    Mover mover(s);
    size_t q = 0;
    for (auto _ : state) {
        // Next writes the points first, then Moved reads them through the reference to the plan
        // and replaces the entries. The upkeep of the tree is thus counted in its time, as the
        // re-filing is in the grid's.
        indexed.Moved(s.plan, mover.Next(s));
        benchmark::DoNotOptimize(ask(s.points[q++ % s.points.size()]));
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
}

// Three searches by two kinds of query, each for walk, grid and rtree: 18 entries at three sizes
// make 54 runs. Compare within a group of three, where floor, points and moves are the same.
BENCHMARK_CAPTURE(BM_Walk, OfKind_Random, Search::OfKind, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Grid, OfKind_Random, Search::OfKind, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Rtree, OfKind_Random, Search::OfKind, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Walk, OfKind_Beside, Search::OfKind, Query::Beside)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Grid, OfKind_Beside, Search::OfKind, Query::Beside)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Rtree, OfKind_Beside, Search::OfKind, Query::Beside)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Walk, NearestEdge_Random, Search::NearestEdge, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Grid, NearestEdge_Random, Search::NearestEdge, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Rtree, NearestEdge_Random, Search::NearestEdge, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Walk, NearestEdge_Beside, Search::NearestEdge, Query::Beside)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Grid, NearestEdge_Beside, Search::NearestEdge, Query::Beside)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Rtree, NearestEdge_Beside, Search::NearestEdge, Query::Beside)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Walk, NearestLine_Random, Search::NearestLine, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Grid, NearestLine_Random, Search::NearestLine, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Rtree, NearestLine_Random, Search::NearestLine, Query::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Walk, NearestLine_Beside, Search::NearestLine, Query::Beside)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Grid, NearestLine_Beside, Search::NearestLine, Query::Beside)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Rtree, NearestLine_Beside, Search::NearestLine, Query::Beside)->Apply(Sizes);

}  // namespace
