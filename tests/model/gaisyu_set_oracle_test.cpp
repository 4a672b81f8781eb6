// The segment-set steps composed into a floor outline, checked against Boost.Geometry's union.
#include <gtest/gtest.h>

#include "model/geometry/geometry.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"
#include "room_grid_oracle.h"

namespace {

using namespace room_grid_oracle;

// Cuts the room edges where they meet, cancels shared walls, removes what lies inside a room, and
// chains the rest into a polygon. left receives the number of segments the chain did not use.
Polygon OracleOutline(const std::vector<Polygon>& rooms, int16_t& left) {
    model::GaisyuSet set;
    model::InitGaisyu(set);
    for (const auto& r : rooms) model::AddGaisyuPolygon(set, r, 1);
    model::SplitGaisyuSegments(set);
    model::RemoveDuplicateGaisyuSegments(set);
    model::CancelOpposedGaisyuSegments(set);
    // A margin of 0 selects the set's own default margin.
    for (const auto& r : rooms) model::RemoveGaisyuInside(set, r, 0);
    Polygon outline;
    int16_t n = 0;
    while (set.count > 0) {
        model::ChainGaisyuPolygon(set, outline, n);
        // Loops of fewer than four vertices are thrown away and the next one is chained, until a
        // real outline appears or the set is empty.
        if (n >= 4) break;
    }
    left = set.count;
    outline.resize(size_t(n));
    return outline;
}

TEST(GaisyuOracle, OutlineOfRandomRoomGridsMatchesTheUnion) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RoomGrid grid(seed, 3 + seed % 5, 3 + seed % 4);
        const auto rooms = grid.Rooms();
        int16_t left = -1;
        const Polygon outline = OracleOutline(rooms, left);
        ASSERT_GE(outline.size(), 4u) << "seed " << seed;
        EXPECT_EQ(left, 0) << "seed " << seed;
        // A positive area also shows that the outline runs the same way round as the rooms.
        const double area = model::TwicePolygonArea(outline) / 2;
        EXPECT_GT(area, 0) << "seed " << seed;
        EXPECT_NEAR(area, UnionArea(rooms), 0.5) << "seed " << seed << ", " << rooms.size() << " rooms";
        // Equal area would not reveal a shifted corner, so the vertices are checked against the
        // room edges too.
        for (const Point& v : outline)
            EXPECT_TRUE(OnSomeRoomEdge(v, rooms)) << "seed " << seed << " vertex " << v.x << "," << v.y;
    }
}

}  // namespace
