// The depth-tested span: which pixels each case draws, and what it leaves.
#include <gtest/gtest.h>

#include <cstdint>

#include "rastel_library.h"
#include "span_fixture.h"

namespace {

using rastel_test::kBackground;
using rastel_test::SpanRows;

// Draws spans through the exported kernels into fresh rows and checks colour, depth and id pixel
// by pixel. SpanRows supplies the rows, the textures and a block with all steps at zero, so a
// whole span has one depth and one texel until a test changes a field. Several tests draw two
// spans into the same rows, because the result of the second depends on the depth and id the first
// one left. The last two tests cover the shadow pair: MapLineSdwEx records depth bounds and
// SetShadow darkens what lies between them.
MapLineExFn MapLine() {
    return rastel_test::Export<MapLineExFn>("MapLineEx");
}

struct CaseSetup {
    const char* name;
    int16_t texture;
    int32_t keyColor;
    int16_t flat;
};

// Each case that writes depth: at equal depth the plane drawn first keeps the pixel.
TEST(MapLineEx, EqualDepthKeepsThePlaneDrawnFirst) {
    // No texel has the colour 0x777777, so the keyed cases draw every pixel and differ from the
    // opaque ones only in the path taken.
    const CaseSetup cases[] = {{"plain opaque", 0, -1, 0},
                               {"plain keyed", 0, 0x777777, 0},
                               {"flat", 0, -1, 1},
                               {"reduced opaque", 1, -1, 0},
                               {"reduced keyed", 1, 0x777777, 0}};
    for (const CaseSetup& c : cases) {
        SpanRows rows;
        // Plane 8 arrives with depth 1000 against a stored 1000. The depth test is a strict
        // less-than, so it is rejected.
        for (int16_t plane : {7, 8}) {
            SpanParams p = rows.Span(2, 5, 1000, plane, c.texture);
            p.KeyColor = c.keyColor;
            p.Flat = c.flat;
            MapLine()(&p);
        }
        for (int x = 2; x <= 5; ++x) {
            EXPECT_EQ(rows.id[x], 7) << c.name << " x " << x;
            EXPECT_EQ(rows.depth[x], 1000) << c.name;
        }
        EXPECT_EQ(rows.id[1], -1) << c.name;
        EXPECT_EQ(rows.id[6], -1) << c.name;
    }
}

TEST(MapLineEx, KeyedTexelLetsAFartherPlaneShowThrough) {
    for (int16_t texture : {0, 1}) {
        SpanRows rows;
        SpanParams nearSpan = rows.Span(0, 3, 500, 3, texture);
        // With zero origins and steps every pixel reads texel 0, so making that texel the key
        // leaves the whole near span undrawn.
        nearSpan.KeyColor = static_cast<int32_t>(rows.textures.table[texture].Pixels[0]);
        MapLine()(&nearSpan);
        for (int x = 0; x <= 3; ++x) {
            EXPECT_EQ(rows.colour[x], kBackground);
            EXPECT_EQ(rows.depth[x], RASTEL_FAR_DEPTH);
            EXPECT_EQ(rows.id[x], -1);
        }
        // The farther span is accepted only because the keyed one wrote no depth. Column 2 holds
        // the texel 3.
        SpanParams farSpan = rows.Span(0, 3, 900, 4, 0);
        farSpan.OriginU = 2;
        MapLine()(&farSpan);
        EXPECT_EQ(rows.colour[1], 0x000003u) << texture;
        EXPECT_EQ(rows.id[1], 4);
        EXPECT_EQ(rows.depth[1], 900);
    }
}

TEST(MapLineEx, HalfTransparentSpanWritesNoDepthAndAnOpaquePlaneBehindWins) {
    for (int16_t texture : {0, 1}) {
        SpanRows rows;
        SpanParams glass = rows.Span(0, 3, 500, 3, texture);
        glass.Opacity = 128;
        MapLine()(&glass);
        const uint32_t texel = rows.textures.table[texture].Pixels[0];
        // Each colour is halved before the sum, and the mask clears bits shifted in from the
        // neighbouring channel. For texture 1, red is 0x28 + 0x40 = 0x68.
        EXPECT_EQ(rows.colour[2], ((kBackground >> 1) & 0x7F7F7Fu) + ((texel >> 1) & 0x7F7F7Fu)) << texture;
        EXPECT_EQ(rows.depth[2], RASTEL_FAR_DEPTH);
        EXPECT_EQ(rows.id[2], 3);
        // The wall lies behind the glass at 900 against 500 but still replaces it, since the depth
        // row remains empty. Half-transparent spans therefore have to be drawn after the opaque
        // ones behind them.
        SpanParams wall = rows.Span(0, 3, 900, 4, 0);
        wall.OriginU = 3;
        MapLine()(&wall);
        EXPECT_EQ(rows.colour[2], 0x000004u);
        EXPECT_EQ(rows.id[2], 4);
        EXPECT_EQ(rows.depth[2], 900);
    }
}

// u numerators -4 to 4 over a divisor of 4: the quotient rounds toward zero before the mask, so -3 to 3
// all give column 0.
TEST(MapLineEx, CoordinatesWithinOneTexelOfTheOriginMapToColumnZero) {
    SpanRows rows;
    SpanParams p = rows.Span(0, 8, 1, 1, 0);
    p.TexelDivU = 4;
    p.AccU = -4 * 1024;
    p.StepU = 1024;
    MapLine()(&p);
    // At x = 0 the quotient is -4 / 4 = -1, and -1 & 3 is column 3, which holds texel 4. At x = 8
    // it is 1, which holds texel 2.
    const uint32_t expected[] = {4, 1, 1, 1, 1, 1, 1, 1, 2};
    for (int x = 0; x <= 8; ++x) {
        EXPECT_EQ(rows.colour[x], expected[x]) << x;
    }
}

TEST(MapLineEx, ReducedHalfTransparentSpanTakesTheIdOfNearerPixels) {
    SpanRows rows;
    SpanParams nearSpan = rows.Span(0, 1, 300, 5, 0);
    MapLine()(&nearSpan);
    SpanParams glass = rows.Span(0, 3, 500, 6, 1);
    glass.Opacity = 128;
    MapLine()(&glass);
    // The glass fails the depth test on these two pixels, yet the reduced half-transparent case
    // resets their id to -1. Colour and depth stay those of the nearer plane.
    EXPECT_EQ(rows.id[0], -1);
    EXPECT_EQ(rows.id[1], -1);
    EXPECT_EQ(rows.colour[0], 0x000001u);
    EXPECT_EQ(rows.depth[0], 300);
    EXPECT_EQ(rows.id[2], 6);
}

// Flat draws the smallest copy's first pixel and never divides by a texel divisor.
TEST(MapLineEx, FlatReadsNoTexelDivisor) {
    SpanRows rows;
    SpanParams p = rows.Span(1, 3, 100, 2, 1);
    p.Flat = 1;
    // These values would stop any textured case from drawing. The checks after the call also show
    // that the flat case leaves AccU and TexelDivV alone.
    p.TexelDivU = 0;
    p.TexelDivV = 0;
    p.MaskU = -1;
    p.AccU = 123;
    p.StepU = 5;
    MapLine()(&p);
    EXPECT_EQ(rows.colour[2], 0x00201008u);
    EXPECT_EQ(rows.depth[2], 100);
    EXPECT_EQ(p.AccU, 123);
    EXPECT_EQ(p.TexelDivV, 0);
    EXPECT_EQ(p.InvDepth, 1 << 15);
}

TEST(MapLineEx, ZeroDivisorLeavesThePixelAsItWas) {
    struct Divisors {
        const char* name;
        int32_t invDepth, divU, divV;
    };
    // All three divisors come out as zero: (1 << 14) >> 15 for the depth, u as given, and v
    // because TexelDivV is first divided by the width, 3 / 4 = 0.
    const Divisors cases[] = {{"depth", 1 << 14, 1, 4}, {"u", 1 << 15, 0, 4}, {"replaced v", 1 << 15, 1, 3}};
    for (const Divisors& c : cases) {
        for (int32_t opacity : {255, 128}) {
            SpanRows rows;
            SpanParams p = rows.Span(0, 3, 100, 2, 0);
            p.InvDepth = c.invDepth;
            p.TexelDivU = c.divU;
            p.TexelDivV = c.divV;
            p.Opacity = opacity;
            MapLine()(&p);
            EXPECT_EQ(rows.colour[1], kBackground) << c.name;
            EXPECT_EQ(rows.depth[1], RASTEL_FAR_DEPTH) << c.name;
            EXPECT_EQ(rows.id[1], -1) << c.name;
        }
    }
}

// Threshold T = |MipScale x 4| >> MipShift; depths beyond the smallest copy's range stay on it.
TEST(MapLineEx, ReducedCopiesFollowTheDepth) {
    struct Level {
        int16_t mipScale;
        int32_t z;
        uint32_t colour;
    };
    // With MipScale 10 the threshold T is 40. The half-size copy is reached at 2T = 80 and the
    // quarter copy at 4T = 160, so z = 60 and z = 120 lie half way. Blended pixels get 0xFF in the
    // top byte, while an unblended texel is stored as it is.
    const Level cases[] = {
        {0, 5000, 0x00804020},     // a zero threshold keeps the full-size texel
        {10, 40, 0x00804020},      // z <= T
        {10, 60, 0xFF603018},      // half way from full size to half size
        {10, 80, 0xFF402010},      // at the half-size copy's start
        {10, 120, 0xFF30180C},     // half way to the quarter copy
        {10, 100000, 0xFF000000},  // far beyond: the weight runs past, each channel held at 0
    };
    for (const Level& c : cases) {
        SpanRows rows;
        SpanParams p = rows.Span(0, 0, c.z, 1, 1);
        p.MipScale = c.mipScale;
        MapLine()(&p);
        EXPECT_EQ(rows.colour[0], c.colour) << c.mipScale << " " << c.z;
    }
}

TEST(MapLineEx, LeavesTheBlockAdvanced) {
    SpanRows rows;
    SpanParams p = rows.Span(3, 6, 100, 1, 0);
    p.RowOffset = 2;
    p.StepInvDepth = 7;
    p.StepU = 3;
    p.StepV = 5;
    p.TexelDivV = 9;
    p.MaskV = 1;
    // Four pixels advance InvDepth by 4 x 7, AccU by 4 x 3 and AccV by 4 x 5. TexelDivV becomes 9
    // / 4 = 2 and MaskV 1 x 4 = 4, so a block has to be refilled before it is drawn again, or both
    // would be scaled twice.
    MapLine()(&p);
    // The pointers sit unaligned in the packed block: compare copies.
    uint32_t* const colourAt = p.ColorRowPtr;
    int32_t* const depthAt = p.DepthRowPtr;
    EXPECT_EQ(colourAt, rows.colour.data() + 2);
    EXPECT_EQ(depthAt, rows.depth.data() + 7);
    EXPECT_EQ(p.InvDepth, (1 << 15) + 28);
    EXPECT_EQ(p.AccU, 12);
    EXPECT_EQ(p.AccV, 20);
    EXPECT_EQ(p.TexelDivV, 2);
    EXPECT_EQ(p.MaskV, 4);
    SpanParams empty = rows.Span(5, 4, 100, 1, 0);
    // An empty span still has its v divisor replaced, 4 / 4 = 1, and its depth pointer moved to
    // XStart.
    MapLine()(&empty);
    int32_t* const emptyAt = empty.DepthRowPtr;
    EXPECT_EQ(emptyAt, rows.depth.data() + 5);
    EXPECT_EQ(empty.TexelDivV, 1);
}

TEST(SetShadow, CapsShadowedShadesAndSkipsOnePixelSpans) {
    const auto setShadow = rastel_test::Export<SetShadowFn>("SetShadow");
    const int32_t depth[] = {100, 100, 100, 100, 100};
    const int32_t farRow[] = {200, RASTEL_FAR_DEPTH, 200, 90, 200};
    const int32_t nearRow[] = {50, 50, -1, 50, 100};
    int16_t shade[] = {1024, 1024, 1024, 1024, 400};
    // A span of one pixel changes nothing, although pixel 0 lies in shadow and is capped by the
    // next call.
    setShadow(0, 0, depth, shade, farRow, nearRow);
    EXPECT_EQ(shade[0], 1024);
    setShadow(0, 4, depth, shade, farRow, nearRow);
    // Only pixel 0 has its depth strictly between two recorded bounds, 50 < 100 < 200. Pixel 1 has
    // no far bound, pixel 2 no near bound, and pixel 3 lies behind its far bound of 90.
    const int16_t expected[] = {512, 1024, 1024, 1024, 400};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(shade[x], expected[x]) << x;
    }
}

TEST(MapLineSdwEx, RecordsTheBoundsOfFrontAndBackFaces) {
    SpanRows rows;
    // The far value and -1 mean that no bound is recorded yet, the same marks SetShadow skips.
    std::vector<int32_t> farBound(rastel_test::kColumns, RASTEL_FAR_DEPTH);
    std::vector<int32_t> nearBound(rastel_test::kColumns, -1);
    rows.depth.assign(rastel_test::kColumns, 500);
    const auto shadow = rastel_test::Export<MapLineSdwExFn>("MapLineSdwEx");
    SpanParams front = rows.Span(0, 1, 400, 0, 0);  // a front face before the surface
    // The shadow kernel reuses the span block: the colour pointer carries the far bounds, the id
    // pointer the near bounds, and PlaneId tells front (0) from back (1).
    front.ColorRowPtr = reinterpret_cast<uint32_t*>(farBound.data());
    front.IdRowPtr = nearBound.data();
    shadow(&front);
    EXPECT_EQ(nearBound[0], 400);
    SpanParams back = rows.Span(0, 1, 600, 1, 0);  // its back face behind it
    back.ColorRowPtr = reinterpret_cast<uint32_t*>(farBound.data());
    back.IdRowPtr = nearBound.data();
    shadow(&back);
    EXPECT_EQ(farBound[1], 600);
    int32_t* const depthAt = back.DepthRowPtr;
    EXPECT_EQ(depthAt, rows.depth.data() + 2);
    EXPECT_EQ(nearBound[2], -1);
}

}  // namespace
