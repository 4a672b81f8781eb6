// The span with its values passed one by one, into a full-width row and into a half-width row.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rastel_library.h"

namespace {

const uint32_t kTexels[] = {0x00000010, 0x00000020, 0x00000030, 0x00000040};  // 4 x 1

// z = 100 everywhere; the column runs 0, 1, 2, 3 from x = 0 (u numerator z x (AccU >> 10) over 100).
void Draw(MapLineCFn kernel, int16_t x0, int16_t x1, int32_t key, int16_t planeId,
          std::vector<uint32_t>& colour, std::vector<int16_t>& id, std::vector<int32_t>& depth) {
    kernel(x1, x0, key, 100, 4, 3, 0, 1 << 15, 100, 1024, 0, 0, 0, x0 * 1024, 0, 0, planeId, 1, colour.data(),
           kTexels, id.data(), depth.data());
}

TEST(MapLineC, DrawsTheFullSizeTextureWithTheKeyRule) {
    const auto kernel = rastel_test::Export<MapLineCFn>("MapLineC");
    std::vector<uint32_t> colour(6, 7);
    std::vector<int16_t> id(4, -1);
    std::vector<int32_t> depth(4, RASTEL_FAR_DEPTH);
    depth[3] = 100;  // equal depth does not draw
    Draw(kernel, 0, 3, 0x20, 9, colour, id, depth);
    const uint32_t colours[] = {7, 0x10, 7, 0x30, 7, 7};  // RowOffset 1
    const int16_t ids[] = {9, -1, 9, -1};
    const int32_t depths[] = {100, RASTEL_FAR_DEPTH, 100, 100};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(colour[x + 1], colours[x + 1]) << x;
        EXPECT_EQ(id[x], ids[x]) << x;
        EXPECT_EQ(depth[x], depths[x]) << x;
    }
}

TEST(MapLineCAT, FourSubPixelsSumToTheirAverage) {
    const auto kernel = rastel_test::Export<MapLineCFn>("MapLineCAT");
    std::vector<uint32_t> colour(3, 0);
    std::vector<int16_t> id(2, -1);
    for (int line = 0; line < 2; ++line) {
        std::vector<int32_t> depth(4, RASTEL_FAR_DEPTH);
        Draw(kernel, 0, 3, -1, 5, colour, id, depth);
        EXPECT_EQ(depth[1], 100);
    }
    EXPECT_EQ(colour[1], (0x10u + 0x10 + 0x20 + 0x20) / 4);
    EXPECT_EQ(colour[2], (0x30u + 0x30 + 0x40 + 0x40) / 4);
    EXPECT_EQ(id[0], 5);
    EXPECT_EQ(id[1], 5);
}

}  // namespace
