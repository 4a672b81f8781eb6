// The edge lists, the view rotation and the pixel copy.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "rastel_library.h"

namespace {

// Edges linked by index into rings. Slots 0 to 2 are list heads, so the tests' own edges start at
// 3; slot 0 heads the Y list as well as an X list. An empty ring is a head linked to itself, and
// the INT_MAX keys of the heads sort after those of the test edges.
struct EdgeTable {
    std::vector<ListEdge> edges = std::vector<ListEdge>(8);

    EdgeTable() {
        for (int16_t h = 0; h < 3; ++h) {
            edges[h].StartY = INT_MAX;
            edges[h].X = INT_MAX;
            edges[h].XPrev = edges[h].XNext = h;
        }
        edges[0].YPrev = edges[0].YNext = 0;
    }
    // The edge goes to X list 0 unless the caller changes XListHead through the returned
    // reference. It is not linked anywhere yet; that is left to the exported functions.
    ListEdge& Edge(int16_t i, int32_t startY, int32_t x, int16_t rows, int32_t endX = 0) {
        ListEdge& e = edges[i];
        e.StartY = startY;
        e.X = x;
        e.EndX = endX;
        e.Rows = rows;
        e.XListHead = 0;
        return e;
    }
    // Follows the ring until it is back at head 0, so an empty list gives an empty vector.
    std::vector<int16_t> YList() const {
        std::vector<int16_t> order;
        for (int16_t r = edges[0].YNext; r != 0; r = edges[r].YNext) {
            order.push_back(r);
        }
        return order;
    }
    std::vector<int16_t> XList(int16_t head) const {
        std::vector<int16_t> order;
        for (int16_t r = edges[head].XNext; r != head; r = edges[r].XNext) {
            order.push_back(r);
        }
        return order;
    }
};

using Order = std::vector<int16_t>;

TEST(EdgeLists, EdgesStartingOnOneLineFormOneGroupUntilTheirLine) {
    const auto sortInY = rastel_test::Export<SortInYFn>("SortInY");
    const auto nextY = rastel_test::Export<NextYFn>("NextY");
    EdgeTable t;
    t.Edge(3, 5, 30, 4);
    t.Edge(4, 5, 10, 4);
    t.Edge(5, 5, 20, 4);
    const int16_t batch[] = {3, 4, 5};
    sortInY(t.edges.data(), batch, 3, 5);
    // The Y list holds only edge 3 for the whole group. The other two hang on its XNext ring, 3 to
    // 4 to 5 and back to 3, which the next checks follow.
    EXPECT_EQ(t.YList(), (Order{3}));
    EXPECT_EQ(t.edges[3].XNext, 4);
    EXPECT_EQ(t.edges[4].XNext, 5);
    EXPECT_EQ(t.edges[5].XNext, 3);
    nextY(4, t.edges.data(), nullptr);
    EXPECT_EQ(t.XList(0), Order{});
    nextY(5, t.edges.data(), nullptr);
    EXPECT_EQ(t.XList(0), (Order{4, 5, 3}));
    EXPECT_EQ(t.YList(), (Order{4, 5, 3}));
}

TEST(EdgeLists, AnEdgeOfNRowsIsActiveOnNLines) {
    const auto sortInY = rastel_test::Export<SortInYFn>("SortInY");
    const auto nextY = rastel_test::Export<NextYFn>("NextY");
    EdgeTable t;
    t.Edge(3, 2, 7, 1);
    ListEdge& slope = t.Edge(4, 2, 0, 3, 30);
    // Sends this edge to the second X list, so the two edges can be followed apart.
    slope.XListHead = 1;
    // Starts nonzero so that the check for 0 at the end shows it was reset.
    slope.RowMark = 9;
    std::vector<ListEdgeExtra> extras(8);
    extras[4].Value = 100;
    extras[4].EndValue = 40;
    const int16_t batch[] = {3, 4};
    sortInY(t.edges.data(), batch, 2, 2);
    struct Line {
        int16_t y;
        Order x0, x1;
        int32_t x;
        int16_t value;
    };
    const Line lines[] = {
        {2, {3}, {4}, 0, 100}, {3, {}, {4}, 10, 80}, {4, {}, {4}, 20, 60}, {5, {}, {}, 20, 60}};
    for (const Line& line : lines) {
        nextY(line.y, t.edges.data(), extras.data());
        EXPECT_EQ(t.XList(0), line.x0) << line.y;
        EXPECT_EQ(t.XList(1), line.x1) << line.y;
        EXPECT_EQ(t.edges[4].X, line.x) << line.y;
        EXPECT_EQ(extras[4].Value, line.value) << line.y;
    }
    EXPECT_EQ(t.edges[4].RowMark, 0);
    // An edge whose rows are used up leaves the Y list as well as its X list.
    EXPECT_EQ(t.YList(), Order{});
}

TEST(EdgeLists, InsertionsKeepTheirOrder) {
    const auto insX = rastel_test::Export<InsXListFn>("InsXList");
    const auto insY = rastel_test::Export<InsYListFn>("InsYList");
    EdgeTable t;
    t.Edge(3, 4, 10, 1);
    t.Edge(4, 4, 10, 1);
    t.Edge(5, 2, 5, 1);
    for (int16_t i : {3, 4, 5}) {
        insX(t.edges.data(), i);
        insY(i, t.edges.data(), &t.edges[i]);
    }
    EXPECT_EQ(t.XList(0), (Order{5, 4, 3}));  // an equal X goes before the edge already there
    EXPECT_EQ(t.YList(), (Order{5, 4, 3}));   // equal StartY in the reverse order of insertion
}

TEST(WtoV, RotatesAboutTheVerticalAxis) {
    const auto wtoV = rastel_test::Export<WtoVFn>("WtoV");
    struct Case {
        double sine, cosine;
        int32_t in[3], out[3];
    };
    // With d the point less the centre (100, 20, 20), x is dx * cosine + dz * sine, y is dy, and
    // depth is 1000 - dz * cosine + dx * sine. The second row has d = (30, 5, 50), giving x = 50
    // and depth 1030. In the last row -2.5 becomes -3, so halves go down and not toward zero.
    const Case cases[] = {{0.0, 1.0, {130, 25, 70}, {30, 5, 1000 - 50}},
                          {1.0, 0.0, {130, 25, 70}, {50, 5, 1000 + 30}},
                          {0.0, 0.5, {105, 20, 20}, {2, 0, 1000}},  // 2.5 halves down to 2
                          {0.0, 0.5, {95, 20, 20}, {-3, 0, 1000}}};
    for (const Case& c : cases) {
        int32_t out[3] = {};
        wtoV(100, 20, 20, c.sine, c.cosine, 1000, 1, c.in, out);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(out[i], c.out[i]) << c.sine << " " << c.cosine << " " << i;
        }
    }
}

TEST(CopyPict, SwapsRedAndBlueRowAfterRow) {
    const auto copy = rastel_test::Export<CopyPictFn>("CopyPict");
    // Two rows of three pixels, 12 bytes each, of which two are copied. The 0xAAAAAAAA pixels are
    // the rest of each row and must not reach the output, which is packed without gaps.
    const uint32_t view[] = {0x00112233, 0xFFFFFFFF, 0xAAAAAAAA, 0x000000FF, 0x00FF0000, 0xAAAAAAAA};
    uint32_t out[4] = {};
    copy(view, 12, 2, 2, out);
    EXPECT_EQ(out[0], 0x00332211u);
    EXPECT_EQ(out[1], 0xFFFFFFFFu);
    EXPECT_EQ(out[2], 0x00FF0000u);
    EXPECT_EQ(out[3], 0x000000FFu);
}

}  // namespace
