// One span into the row: what is drawn, what is left alone, and a span whose terms do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "frame_fixture.h"
#include "threed/render/renderer.h"

namespace {

using render_testing::FrameFixture;

// The frame stopped after row `row`, its edges active there, and the row buffers emptied.
struct OneRow : FrameFixture {
    int32_t wall = 0;
    int row = 119;
    // DrawFrame stops after row 119, which leaves the wall's edges active in its ring, so a test
    // can change one term and draw that row's span again by itself. A negative texture index makes
    // a flat texture of the given colour. Clear then wipes what the frame itself wrote.
    explicit OneRow(int16_t perspective, int16_t texture = -1, uint32_t colour = 0xC04040) {
        const int16_t t = texture >= 0 ? texture : Texture(colour);
        wall = Textured({{-3000, 0, 0}, {3000, 0, 0}, {3000, 2500, 0}, {-3000, 2500, 0}}, 0, 0, 1, t);
        renderer.SetParallelProjection(perspective);
        // Used in parallel projection only: the wall, 6000 wide, spans 6000 · 0.04 = 240 pixels.
        EXPECT_TRUE(renderer.SetParallelScale(0.04).ok());
        renderer.PrepareRender(0);
        EXPECT_TRUE(renderer.DrawFrame(0, row + 1).ok());
        Clear();
    }
    void Clear() {
        // The far depth marks a pixel as untouched, and Drawn counts the entries that differ from
        // it.
        std::fill(renderer.Buffers.DepthRow.begin(), renderer.Buffers.DepthRow.end(), RASTEL_FAR_DEPTH);
        std::fill(renderer.Buffers.FramePixels.begin(), renderer.Buffers.FramePixels.end(), 0u);
        renderer.Buffers.BandRowOffset = 0;
    }
    // Takes the first active edge and its ring neighbour as the two sides of the span, draws it
    // through the path of the current projection, and returns how many depth entries were written.
    // Call Clear between two draws, or the first one's pixels are counted again.
    int Drawn() {
        const threed::Plane3& p = scene.Planes[static_cast<size_t>(wall)];
        const int32_t e = p.Frame.FirstActiveEdge;
        const int32_t f = renderer.Edges.ScanEdges[static_cast<size_t>(e)].RingNext;
        if (renderer.Camera.PersProjection != 0)
            renderer.SetUpPerspectiveSpan(wall, row, e, f);
        else
            renderer.DrawParallelSpan(wall, row, e, f);
        return static_cast<int>(std::count_if(renderer.Buffers.DepthRow.begin(),
                                              renderer.Buffers.DepthRow.end(),
                                              [](int32_t d) { return d != RASTEL_FAR_DEPTH; }));
    }
};

TEST(SpanSetUp, DrawsTheSpanInBothProjections) {
    for (const int16_t perspective : {int16_t{-1}, int16_t{0}}) {
        OneRow r(perspective);
        EXPECT_GT(r.Drawn(), 100) << perspective;
        EXPECT_EQ(r.renderer.Buffers.FramePixels[160], 0xC04040u);
        EXPECT_EQ(r.renderer.Buffers.PlaneRow[160], r.wall);
    }
}

TEST(SpanSetUp, ATexelOfTheKeyColourOrATextureNotLoadedLeavesThePixels) {
    for (const int16_t perspective : {int16_t{-1}, int16_t{0}}) {
        OneRow keyed(perspective);
        // The key is the wall's own flat colour, so every texel of the span matches it.
        keyed.plan.textures.TextureEntries[0].KeyColor = 0xC04040;
        keyed.Drawn();
        EXPECT_EQ(keyed.renderer.Buffers.FramePixels[160], 0u) << perspective;
    }
    OneRow notLoaded(-1);
    // Cleared only after the frame was drawn: the edges are there, and the missing texture alone
    // stops the span.
    notLoaded.plan.textures.TextureEntries[0].Loaded = 0;
    EXPECT_EQ(notLoaded.Drawn(), 0);
}

// A depth term beyond 32 bits drops the span: nothing of the previous span is drawn again.
TEST(SpanSetUp, ASpanWhoseTermsDoNotFitIsDropped) {
    OneRow r(-1);
    // This draw must succeed first, so that terms of an earlier span exist which the dropped one
    // could wrongly reuse.
    ASSERT_GT(r.Drawn(), 100);
    r.Clear();
    r.scene.Planes[static_cast<size_t>(r.wall)].Frame.ViewPlaneD = 1e12;
    EXPECT_EQ(r.Drawn(), 0);
}

TEST(SpanSetUp, AnElevationDrawsNoPlaneSeenEdgeOn) {
    OneRow r(0);
    // Overwrites the frame's value while the edges still bound a wide span, so the normal alone
    // decides.
    r.scene.Planes[static_cast<size_t>(r.wall)].Frame.ViewNormalZ = 0.00009;
    EXPECT_EQ(r.Drawn(), 0);
}

}  // namespace
