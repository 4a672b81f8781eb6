#include "model/geometry/edge_pick.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/geometry/geometry_arith.h"
#include "model/near_elements.h"
#include "model/plan.h"
#include "platform/numbers.h"

namespace model {
namespace {

// The room searches count an end less than the tolerance away from the pointer as level with it, so an
// edge that stops just short of the pointer still counts; the element and outline searches compare exactly.
enum class Straddle { ToleranceDivided, Exact };

std::span<const Point> Vertices(const PlanElement& e) {
    return ElementVertices(e);
}

// The searches stop at a damaged link or a layer outside the table rather than fail on it.
const PlanElement* ElementOrNull(const Plan& plan, ElementIndex index) {
    return plan.elements.Holds(index) ? &plan.elements.At(index) : nullptr;
}

bool SideAccepts(int16_t side, double w) {
    switch (side) {
        case kEdgeSideAny:
            return true;
        case kEdgeSideInner:
            return w <= 0;
        case kEdgeSideOuter:
            return w >= 0;
    }
    return false;
}

// One pass over candidate edges, keeping the nearest strictly below the best so far.
class EdgeSearch {
  public:
    EdgeSearch(const EdgePick& pick, Straddle straddle)
        : pick_(pick),
          straddle_(straddle),
          tolerance_(EdgePickTolerance(pick.zoomX, pick.pixels)),
          best_(tolerance_) {}

    bool Usable() const { return tolerance_ >= 1; }
    // How far from an edge's box the pointer can lie and still be offered it: less than the tolerance
    // beyond an end along the longer axis, and less than the tolerance plus a unit from its line.
    int64_t Reach() const { return 3 * tolerance_ + 4; }
    Point At() const { return {pick_.x, pick_.y}; }

    // True when a→b is nearer than every edge offered before; the out points then take its ends.
    bool Offer(Point a, Point b, Point& outA, Point& outB) {
        if (!Usable()) return false;
        const int64_t dx = std::llabs(int64_t{a.x} - b.x), dy = std::llabs(int64_t{a.y} - b.y);
        const bool onX = dy < dx;
        const int64_t v = onX ? pick_.x : pick_.y;
        if (SideOf(onX ? a.x : a.y, v) == SideOf(onX ? b.x : b.y, v)) return false;
        const LineEquation line = LineCoefficients(a, b);
        const double w =
            platform::RoundHalfEven(double(pick_.y) * line.b + double(pick_.x) * line.a + line.c);
        if (!SideAccepts(pick_.side, w)) return false;
        const double d = platform::RoundHalfEven(std::abs(w) / std::sqrt(line.a * line.a + line.b * line.b));
        if (!(d < best_)) return false;
        best_ = d;
        outA = a;
        outB = b;
        return true;
    }

  private:
    int SideOf(int64_t end, int64_t v) const {
        switch (straddle_) {
            case Straddle::ToleranceDivided:
                return SignOf((end - v) / tolerance_);
            case Straddle::Exact:
                return SignOf(end - v);
        }
        return 0;
    }

    const EdgePick& pick_;
    Straddle straddle_;
    int64_t tolerance_;
    double best_;
};

bool OfferPolygon(EdgeSearch& search, std::span<const Point> v, Point& a, Point& b) {
    bool accepted = false;
    for (size_t i = 0; i < v.size(); ++i)
        if (search.Offer(v[i], v[(i + 1) % v.size()], a, b)) accepted = true;
    return accepted;
}

// Every edge of every element of the list that passes the filter.
template <typename Filter, typename Edges>
ElementIndex SearchList(const Plan& plan, ElementIndex head, EdgeSearch& search, Filter filter, Edges edges,
                        Point& a, Point& b) {
    ElementIndex found = kNoElement;
    if (!search.Usable()) return found;
    for (ElementIndex i : LayerElementsFrom(plan, head)) {
        const PlanElement& e = plan.elements.At(i);
        if (filter(e) && edges(search, e, a, b)) found = i;
    }
    return found;
}

// The same over a layer's list from its head, reading only the elements near the pointer.
template <typename Filter, typename Edges>
ElementIndex SearchLayer(const Plan& plan, LayerIndex layer, EdgeSearch& search, Filter filter, Edges edges,
                         Point& a, Point& b) {
    ElementIndex found = kNoElement;
    if (!search.Usable() || layer.value() < 0 || layer.value() >= kLayerHeadCount) return found;
    ForElementsNear(plan, layer, search.At(), search.Reach(), [&](ElementIndex i) {
        const PlanElement& e = plan.elements.At(i);
        if (filter(e) && edges(search, e, a, b)) found = i;
        return false;
    });
    return found;
}

bool IsRoom(const PlanElement& e) {
    return e.Kind() == KindRoom;
}

bool IsOutline(const PlanElement& e) {
    return e.Kind() == KindGaisyu;
}

bool IsWallLine(const PlanElement& e) {
    return e.Kind() == KindKabe && e.SubType == 0;
}

bool AllEdges(EdgeSearch& search, const PlanElement& e, Point& a, Point& b) {
    return OfferPolygon(search, Vertices(e), a, b);
}

bool FirstEdge(EdgeSearch& search, const PlanElement& e, Point& a, Point& b) {
    const auto v = Vertices(e);
    return v.size() >= 2 && search.Offer(v[0], v[1], a, b);
}

LayerIndex WallsLayerOf(LayerIndex roomsLayer) {
    switch (roomsLayer.value()) {
        case LayerRoom1:
            return LayerGaisyu1;
        case LayerRoom2:
            return LayerGaisyu2;
        case LayerRoom3:
            return LayerGaisyu3;
    }
    return kNoLayer;
}

}  // namespace

int32_t EdgePickTolerance(double zoomX, int16_t pixels) {
    const double t = platform::RoundHalfEven(zoomX / 10 * pixels);
    if (!(t >= 1)) return 0;
    return t >= double(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(t);
}

ElementIndex FindNearestRoomEdgeInList(const Plan& plan, ElementIndex head, const EdgePick& pick, Point& a,
                                       Point& b) {
    EdgeSearch search(pick, Straddle::ToleranceDivided);
    return SearchList(plan, head, search, IsRoom, AllEdges, a, b);
}

ElementIndex FindNearestRoomOrWallEdge(const Plan& plan, LayerIndex layer, const EdgePick& pick, Point& a,
                                       Point& b, WallSearch walls) {
    EdgeSearch rooms(pick, Straddle::ToleranceDivided);
    const ElementIndex room = SearchLayer(plan, layer, rooms, IsRoom, AllEdges, a, b);
    if (room != kNoElement) return room;
    switch (walls) {
        case WallSearch::RoomsOnly:
            return kNoElement;
        case WallSearch::RoomsAndWalls:
            break;
    }
    const LayerIndex wallsLayer = WallsLayerOf(layer);
    if (wallsLayer == kNoLayer) return kNoElement;
    EdgeSearch search(pick, Straddle::ToleranceDivided);
    return SearchLayer(plan, wallsLayer, search, IsWallLine, FirstEdge, a, b);
}

int16_t FindNearestEdgeOfElement(const Plan& plan, ElementIndex element, const EdgePick& pick, Point& a,
                                 Point& b) {
    const PlanElement* e = ElementOrNull(plan, element);
    EdgeSearch search(pick, Straddle::Exact);
    if (!e || !search.Usable()) return -1;
    const auto v = Vertices(*e);
    int16_t found = -1;
    for (size_t i = 0; i < v.size(); ++i)
        if (search.Offer(v[i], v[(i + 1) % v.size()], a, b)) found = static_cast<int16_t>(i);
    return found;
}

ElementIndex FindNearestOutlineEdge(const Plan& plan, LayerIndex layer, const EdgePick& pick, Point& a,
                                    Point& b) {
    EdgeSearch search(pick, Straddle::Exact);
    return SearchLayer(plan, layer, search, IsOutline, AllEdges, a, b);
}

}  // namespace model
