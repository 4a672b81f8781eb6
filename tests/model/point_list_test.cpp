#include "model/point_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using model::Point;
using model::PointList;

std::vector<Point> Points(int n) {
    std::vector<Point> v;
    for (int i = 0; i < n; ++i) v.push_back({i, -i});
    return v;
}

// Lists held inline and on the heap copy, move, grow and shrink alike; moved-from lists are empty and
// usable again.
TEST(PointList, InlineAndHeapListsBehaveAlike) {
    for (int n : {0, 1, 5, 6, 40}) {
        SCOPED_TRACE(n);
        const std::vector<Point> want = Points(n);
        PointList grown;
        for (const Point& p : want) grown.push_back(p);
        EXPECT_EQ(grown, want);

        PointList copy = grown;
        EXPECT_EQ(copy, want);
        copy.resize(static_cast<size_t>(n) + 2);
        EXPECT_EQ(copy.back(), Point{});
        EXPECT_EQ(grown, want);  // the copy owns its points

        PointList moved = std::move(copy);
        EXPECT_EQ(moved.size(), static_cast<size_t>(n) + 2);
        EXPECT_TRUE(copy.empty());
        copy = {{7, 8}};
        EXPECT_EQ(copy, (std::vector<Point>{{7, 8}}));

        moved = grown;
        EXPECT_EQ(moved, want);
        moved.assign(3, Point{1, 1});
        EXPECT_EQ(moved, (std::vector<Point>{{1, 1}, {1, 1}, {1, 1}}));
    }
}

}  // namespace
