// The row kernels: shade interpolation, shading and fog, fill and the anti-aliasing averages.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rastel_library.h"

namespace {

// Runs each row kernel over a few pixels of hand-made rows and compares the results with values
// worked out by hand. Every test fetches its kernel by name from the built library and shares no
// state with the others, so they can run in any order. The kernels write straight into the
// caller's rows, so the tests also check pixels that have to stay as they were.
TEST(VShMapping2, OnePixelSpanWritesTheFirstShade) {
    const auto shade = rastel_test::Export<VShMapping2Fn>("VShMapping2");
    const int32_t ids[] = {4, 4, 4};
    int16_t row[] = {0, 0, 0};
    shade(1, 1, 300, 900, 4, ids, row);
    EXPECT_EQ(row[1], 300);
    EXPECT_EQ(row[0], 0);
    shade(2, 1, 300, 900, 4, ids, row);
    EXPECT_EQ(row[2], 0);
}

TEST(VShMapping2, SkipsOtherPlanesWhileStepping) {
    const auto shade = rastel_test::Export<VShMapping2Fn>("VShMapping2");
    const int32_t ids[] = {4, 9, 9, 4, 4};
    int16_t row[] = {-5, -5, -5, -5, -5};
    // The shade rises by 1000 / 4 = 250 a pixel and moves on over the two pixels of plane 9 as
    // well, so x = 3 gets 750, not 250.
    shade(0, 4, 0, 1000, 4, ids, row);
    const int16_t expected[] = {0, -5, -5, 750, 1000};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(row[x], expected[x]) << x;
    }
    // The 16-bit id row variant steps alike; 1000/3 rounds toward zero.
    const auto shade16 = rastel_test::Export<VShMappingFn>("VShMapping");
    const int16_t ids16[] = {2, 2, 2, 2};
    int16_t row16[] = {0, 0, 0, 0};
    // The fraction has to survive the stepping: a step cut to -333 first would give 667, 334 and
    // 1.
    shade16(0, 3, 1000, 0, 2, ids16, row16);
    const int16_t expected16[] = {1000, 666, 333, 0};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(row16[x], expected16[x]) << x;
    }
}

TEST(VEffect, ScalesByShadeUnderTheGainLimit) {
    const auto effect = rastel_test::Export<VEffectFn>("VEffect");
    struct Case {
        int16_t shade, limit;
        uint32_t in, out;
    };
    // A shade of 1024 is gain 1. At 2048 with limit 2 the channels double and stop at 255, so 0x12
    // becomes 0x24 and 0x90 becomes 0xFF, while the top byte 0xAB stays.
    const Case cases[] = {{1024, 1, 0xAB123456, 0xAB123456},
                          {2048, 1, 0xAB123456, 0xAB123456},
                          {2048, 2, 0xAB1290F0, 0xAB24FFFF},
                          {512, 2, 0x00FF7F01, 0x007F3F00}};
    for (const Case& c : cases) {
        const int32_t depth[] = {100, RASTEL_FAR_DEPTH};
        const int16_t shade[] = {c.shade, c.shade};
        uint32_t colour[] = {c.in, c.in};
        effect(0, 1, c.limit, 0, 1, 0, 0, 1000, depth, shade, colour);
        EXPECT_EQ(colour[0], c.out) << c.shade << " " << c.limit;
        EXPECT_EQ(colour[1], c.in) << "an empty pixel is neither shaded nor fogged";
    }
}

TEST(VEffect, FogFadesByPowersOfOneAndAHalf) {
    const auto effect = rastel_test::Export<VEffectFn>("VEffect");
    const int32_t depth[] = {1000, 2000, 3000};
    const int16_t shade[] = {0, 0, 0};
    uint32_t colour[] = {0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF};
    // The fade is 1.5 to the power (2000 - depth) / 1000, which gives 1.5, 1 and 1 / 1.5 here. The
    // zero shades would blacken the row if they were applied.
    effect(1, 0, 2, 0, 2, 2000, 0, 1000, depth, shade, colour);
    EXPECT_EQ(colour[0], 0x00FFFFFFu);  // gain 1.5, limited to 255
    EXPECT_EQ(colour[1], 0x00FFFFFFu);
    EXPECT_EQ(colour[2], 0x00AAAAAAu);  // 255 / 1.5
}

TEST(VEffectAT, NeverPassesEightyFive) {
    const auto effect = rastel_test::Export<VEffectFn>("VEffectAT");
    const int32_t depth[] = {100, 100, 100};
    // The gains are 4, 1 and 1/4. The limit of 85 (0x55) cuts a channel and does not scale it:
    // 0x40 at gain 1 passes unchanged, and 255 / 4 gives 0x3F.
    const int16_t shade[] = {4096, 1024, 256};
    uint32_t colour[] = {0x00FFFFFF, 0x00FF4000, 0x00FFFFFF};
    effect(0, 1, 4, 0, 2, 0, 0, 1000, depth, shade, colour);
    EXPECT_EQ(colour[0], 0x00555555u);
    EXPECT_EQ(colour[1], 0x00554000u);
    EXPECT_EQ(colour[2], 0x003F3F3Fu);
}

TEST(VFillLine, PaintsOnlyEmptyPixels) {
    const auto fill = rastel_test::Export<VFillLineFn>("VFillLine");
    // A depth beyond the far value counts as empty too. The last pixel is empty but lies outside
    // columns 0 to 2.
    const int32_t depth[] = {RASTEL_FAR_DEPTH, 5, RASTEL_FAR_DEPTH + 1, RASTEL_FAR_DEPTH};
    uint32_t colour[] = {1, 1, 1, 1};
    fill(0, 2, 0x00C0FFEE, depth, colour);
    EXPECT_EQ(colour[0], 0x00C0FFEEu);
    EXPECT_EQ(colour[1], 1u);
    EXPECT_EQ(colour[2], 0x00C0FFEEu);
    EXPECT_EQ(colour[3], 1u);
}

TEST(VAntiA2, AveragesFourPixelsRoundingDownPerChannel) {
    const auto average = rastel_test::Export<VAntiA2Fn>("VAntiA2");
    const uint32_t upper[] = {0xFF00FF03, 0x12FFFF03, 0x00000000, 0x00000004};
    const uint32_t lower[] = {0x0000FF03, 0x34FF0102, 0x00000000, 0x00000000};
    uint32_t out[] = {0xDEADBEEF, 0xDEADBEEF};
    average(0, 2, upper, lower, out);
    // The sum comes before the division: blue is (3 + 3 + 3 + 2) / 4 = 2, where dividing each
    // pixel first would give 0. The top byte comes out as 0.
    EXPECT_EQ(out[0], 0x007FBF02u);
    EXPECT_EQ(out[1], 0x00000001u);
}

TEST(VAntiA, AddsHalfOfEachPixel) {
    const auto average = rastel_test::Export<VAntiAFn>("VAntiA");
    const uint32_t source[] = {0xFF0000FF, 0x000201FF, 0x00000003};
    uint32_t out[] = {0, 0};
    average(0, 2, source, out);
    // Each half is rounded down before the sum, so two blues of 255 give 127 + 127 = 254.
    EXPECT_EQ(out[0], 0x000100FEu);
    EXPECT_EQ(out[1], 0x00000001u);
}

}  // namespace
