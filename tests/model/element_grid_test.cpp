// The grid re-files a written element by the cells it leaves and enters: after moves of every size,
// from a unit (same cells) through a cell's side (cells shared with the old place) to far away, and
// shapes grown past the wide limit and shrunk back, its answers are those of a plain test of every
// element's box, in the layer's walk order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/plan.h"

namespace {

using namespace model;

std::vector<ElementIndex> BoxesHolding(const Plan& plan, LayerIndex layer, Point p, int64_t reach) {
    std::vector<ElementIndex> out;
    for (ElementIndex i : LayerElements(plan, layer)) {
        const PlanElement& e = plan.elements.At(i);
        if (e.Points.empty()) continue;
        int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
        for (const Point& q : e.Points) {
            minX = std::min<int64_t>(minX, q.x);
            maxX = std::max<int64_t>(maxX, q.x);
            minY = std::min<int64_t>(minY, q.y);
            maxY = std::max<int64_t>(maxY, q.y);
        }
        if (minX - reach <= p.x && p.x <= maxX + reach && minY - reach <= p.y && p.y <= maxY + reach)
            out.push_back(i);
    }
    return out;
}

TEST(ElementGrid, MovesOfEverySizeAnswerAsThePlainTest) {
    Plan plan;
    plan.elements.Grid.Enable(true);
    std::mt19937 random(3);
    auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<ElementIndex> elements;
    for (int n = 0; n < 2000; ++n) {
        const ElementIndex e = NewElement(plan, LayerRoom1);
        const int32_t x = pick(0, 60000), y = pick(0, 60000);
        plan.elements.WritePoints(e) = {{x, y}, {x + pick(10, 900), y}, {x, y + pick(10, 900)}};
        plan.elements.At(e).Count = 3;
        elements.push_back(e);
    }
    const int moves[] = {1, 50, 300, 1500, 20000};
    std::vector<ElementIndex> near;
    for (int round = 0; round < 40; ++round) {
        for (int k = 0; k < 60; ++k) {
            const ElementIndex e = elements[size_t(pick(0, int(elements.size()) - 1))];
            PointList& points = plan.elements.WritePoints(e);
            if (pick(0, 9) == 0) {
                // Over many cells, then back to a small shape on a later move.
                points = {points[0], {points[0].x + 30000, points[0].y + 30000}};
                continue;
            }
            const int step = moves[pick(0, 4)];
            const int32_t dx = pick(-step, step), dy = pick(-step, step);
            if (points.size() == 2)
                points = {points[0], {points[0].x + 200, points[0].y}, {points[0].x, points[0].y + 200}};
            for (Point& p : points) p = {p.x + dx, p.y + dy};
        }
        for (int q = 0; q < 50; ++q) {
            const Point p{pick(-2000, 62000), pick(-2000, 62000)};
            const int64_t reach = pick(0, 1) == 0 ? 0 : pick(1, 2000);
            ASSERT_TRUE(plan.elements.Grid.Near(plan.elements, LayerRoom1, p, reach, near));
            ASSERT_EQ(near, BoxesHolding(plan, LayerRoom1, p, reach)) << "round " << round;
        }
    }
}

}  // namespace
