// The shrinking engine on its own: where the rectangle's first event lies, how a reflex vertex splits
// the outline into two children, and that an outline rising straight up ends.
#include "elements/roofs/roof_shrink.h"

#include <gtest/gtest.h>

#include <vector>

#include "roofs_fixture.h"

namespace {

using model::Point;

// Work polygon 0 of the outline at height 0, every edge at the slope.
roofs::YaneWork WorkOf(const std::vector<Point>& outline, double slope) {
    roofs::YaneWork w;
    w.workingSlope = slope;
    const int32_t p = roofs::NewYaneWorkPolygon(w, static_cast<int16_t>(outline.size()));
    auto v = w.VerticesOf(w.polygons[static_cast<size_t>(p)]);
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        v[i].X = outline[i].x;
        v[i].Y = outline[i].y;
        v[i].Koubai = slope;
        const roofs::YaneRise r = roofs::CalcRiseDirection(outline[i], outline[(i + n - 1) % n],
                                                           outline[(i + 1) % n], slope, slope);
        v[i].DirX = r.DirX;
        v[i].DirZ = r.DirZ;
        v[i].DirY = r.DirY;
    }
    roofs::MakeYaneEdgePlanes(w);
    return w;
}

TEST(YaneShrink, RectanglesFirstEventCollapsesItsShortEdges) {
    roofs::YaneWork w = WorkOf(roofs_testing::RectR(), 4);
    EXPECT_NEAR(roofs::NextYaneEventHeight(w, 0), 1092, 0.5);
    roofs::ShrinkYaneWork(w);
    ASSERT_EQ(w.strips.size(), 4u);
    EXPECT_EQ(w.polygons.size(), 1u);  // the moved outline has no area: no child
    for (size_t i = 0; i < 4; ++i) {
        const roofs::YaneStrip& s = w.strips[i];
        EXPECT_EQ(s.Generation, 0);
        EXPECT_EQ(s.Collapsed, i % 2 == 1) << "strip " << i;
        EXPECT_EQ(s.TopCount, i % 2 == 1 ? 1 : 2) << "strip " << i;
    }
    EXPECT_EQ(w.strips[0].Top[0], (Point{2730, 2730}));
    EXPECT_EQ(w.strips[0].Top[1], (Point{6370, 2730}));
}

TEST(YaneShrink, AReflexVertexSplitsTheOutlineIntoTwoChildren) {
    // The notch's tip reaches the far edge before anything else happens.
    const std::vector<Point> chevron{{0, 0}, {12000, 0}, {12000, 6000}, {6000, 2000}, {0, 6000}};
    roofs::YaneWork w = WorkOf(chevron, 4);
    roofs::ShrinkYaneWork(w);
    ASSERT_GE(w.polygons.size(), 3u);
    int firstGeneration = 0;
    for (const roofs::YaneStrip& s : w.strips) firstGeneration += s.Generation == 0;
    EXPECT_EQ(firstGeneration, 5);
    // The tip's strips end on the far edge, which now runs through the tip's position.
    const roofs::YaneStrip& top = w.strips[0];
    EXPECT_EQ(top.TopCount, 3);
    EXPECT_EQ(top.Top[1].x, 6000);
    // Both children start where the parent's event stood.
    for (const size_t child : {1u, 2u})
        for (const roofs::YaneWorkVertex& v : w.VerticesOf(w.polygons[child]))
            EXPECT_EQ(v.Z, w.polygons[0].Height);
}

TEST(YaneShrink, AnOutlineRisingStraightUpEnds) {
    roofs::YaneWork w = WorkOf(roofs_testing::RectR(), 0);
    EXPECT_EQ(roofs::NextYaneEventHeight(w, 0), roofs::kYaneNoEvent);
    roofs::ShrinkYaneWork(w);
    EXPECT_TRUE(w.strips.empty());
}

TEST(YaneShrink, EdgesInLineRiseAlongTheIncomingEdge) {
    const roofs::YaneRise r = roofs::CalcRiseDirection({1000, 0}, {0, 0}, {2000, 0}, 4, 4);
    EXPECT_NEAR(r.DirY, 0, 1e-12);
    EXPECT_LT(r.DirX, 0);  // towards the previous vertex
    EXPECT_GT(r.DirZ, 0);
}

}  // namespace
