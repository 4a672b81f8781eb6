// Rows and textures for one span kernel call, with a block that maps each pixel to a chosen depth and
// texel: z = DepthNumerator (InvDepth is 1 << 15), column = OriginU, row = OriginV / width.
#pragma once

#include <cstdint>
#include <vector>

#include "rastel/rastel_abi.h"

namespace rastel_test {

constexpr int kColumns = 16;
constexpr uint32_t kBackground = 0x00505050;

// Texture 0: 4 x 2 without copies. Textures 1-3: 4 x 4 with its copies 2 x 2 and 1 x 1.
struct TextureSet {
    std::vector<uint32_t> plain{0x000001, 0x000002, 0x000003, 0x000004,
                                0x000101, 0x000102, 0x000103, 0x000104};
    std::vector<uint32_t> full = std::vector<uint32_t>(16, 0x00804020);
    std::vector<uint32_t> half = std::vector<uint32_t>(4, 0x00402010);
    std::vector<uint32_t> quarter = std::vector<uint32_t>(1, 0x00201008);
    RastelTexture table[4] = {{0, 0, 4, 2, plain.data()},
                              {2, 3, 4, 4, full.data()},
                              {3, 1, 2, 2, half.data()},
                              {1, 2, 1, 1, quarter.data()}};
};

struct SpanRows {
    std::vector<uint32_t> colour = std::vector<uint32_t>(kColumns, kBackground);
    std::vector<int32_t> depth = std::vector<int32_t>(kColumns, RASTEL_FAR_DEPTH);
    std::vector<int32_t> id = std::vector<int32_t>(kColumns, -1);
    TextureSet textures;

    SpanParams Span(int16_t x0, int16_t x1, int32_t z, int16_t planeId, int16_t texture = 0) {
        SpanParams p{};
        p.XStart = x0;
        p.XEnd = x1;
        p.KeyColor = -1;
        p.TexelDivU = 1;
        p.TexelDivV = textures.table[texture].Width;
        p.MaskU = textures.table[texture].Width - 1;
        p.MaskV = textures.table[texture].Height - 1;
        p.InvDepth = 1 << 15;
        p.DepthNumerator = z;
        p.MipScale = 1;
        p.MipShift = 0;
        p.TextureIndex = texture;
        p.PlaneId = planeId;
        p.ColorRowPtr = colour.data();
        p.TexturesPtr = textures.table;
        p.IdRowPtr = id.data();
        p.DepthRowPtr = depth.data();
        p.Opacity = 255;
        return p;
    }
};

}  // namespace rastel_test
