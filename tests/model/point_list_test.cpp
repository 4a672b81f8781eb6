#include "model/point_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using model::Point;
using model::PointList;

std::vector<Point> CountedPoints(int n) {
    std::vector<Point> v;
    for (int i = 0; i < n; ++i) v.push_back({i, -i});
    return v;
}

// Lists held inline and on the heap copy, move, grow and shrink alike; moved-from lists are empty and
// usable again.
TEST(PointList, InlineAndHeapListsBehaveAlike) {
    for (int n : {0, 1, 5, 6, 40}) {
        SCOPED_TRACE(n);
        const std::vector<Point> want = CountedPoints(n);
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

// Filling a list past its inline points (an element copy makes count + 1 of them) writes the new
// storage only, also when the value is one of the list's own points.
TEST(PointList, AssignAndPushBackPastTheInlinePointsWriteTheNewStorage) {
    for (size_t from : {size_t{0}, size_t{3}, PointList::kInline, size_t{8}}) {
        for (size_t n :
             {size_t{0}, size_t{4}, PointList::kInline, PointList::kInline + 1, size_t{7}, size_t{41}}) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(n));
            PointList list;
            list.assign(from, Point{9, 9});
            list.assign(n, Point{2, 3});
            EXPECT_EQ(list, std::vector<Point>(n, Point{2, 3}));
            if (n == 0) continue;
            list.assign(n + PointList::kInline, list[0]);
            EXPECT_EQ(list, std::vector<Point>(n + PointList::kInline, Point{2, 3}));
            PointList own(std::vector<Point>(list.size(), Point{4, 5}));
            while (own.size() < 2 * list.size()) own.push_back(own[0]);
            EXPECT_EQ(own, std::vector<Point>(2 * list.size(), Point{4, 5}));
        }
    }
}

}  // namespace
