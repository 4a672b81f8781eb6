// Floor outlines of random room grids checked against Boost.Geometry's union of the same rooms.
#include <gtest/gtest.h>

#include "model/outline/floor_outline.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "room_grid_oracle.h"

namespace {

using namespace room_grid_oracle;

// Builds a floor of rooms from each seed, so a failure can be repeated from the seed in its
// message. The outline must match the union's area, keep its corners on room edges, and be the
// same one that UpdateGaisyuElement stores.
TEST(FloorOutlineOracle, OutlineOfRandomRoomGridsIsTheUnionOfTheRooms) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Every third floor lies far from the origin, as on a site plan.
        const Point origin = seed % 3 == 0 ? Point{-2'000'000, 3'000'000} : Point{0, 0};
        const auto rooms = RandomFloor(seed, origin);
        model::Plan plan;
        for (const auto& r : rooms) {
            const auto i = model::NewElement(plan, model::LayerRoom1);
            model::PlanElement& e = plan.elements.At(i);
            e.Flags = model::KindCode(model::KindRoom);
            plan.elements.WritePoints(i) = r;
            e.Count = 4;
        }
        Polygon polygon;
        int16_t n = 0;
        ASSERT_TRUE(model::RoomsOutlinePoints(plan, model::LayerRoom1, polygon, n).ok());
        ASSERT_GE(n, 4) << "seed " << seed;
        // Only the first n points belong to the outline, so the rest of the buffer is cut off
        // before measuring.
        const Polygon outline(polygon.begin(), polygon.begin() + n);
        EXPECT_NEAR(Area(outline), UnionArea(rooms), 0.5)
            << "seed " << seed << ", " << rooms.size() << " rooms";
        // Equal area alone would let a differently shaped outline pass, so the corners are checked
        // as well.
        for (const Point& v : outline)
            EXPECT_TRUE(OnSomeRoomEdge(v, rooms)) << "seed " << seed << " vertex " << v.x << "," << v.y;

        model::NoSheetRows rows;
        ASSERT_TRUE(model::UpdateGaisyuElement(plan, rows, model::LayerRoom1, model::LayerGaisyu1).ok());
        const model::PlanElement& e = plan.elements.At(model::FindGaisyuElement(plan, model::kFloor1));
        // The stored element is likewise compared only up to its Count, including the order of its
        // points.
        EXPECT_EQ(Polygon(e.Points.begin(), e.Points.begin() + e.Count), outline) << "seed " << seed;
    }
}

}  // namespace
