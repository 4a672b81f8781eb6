#pragma once
// The texture files of the program folder that the 3-D work names itself: the placeholder of a
// picture that cannot be read, the texture of part triangles that name none, and one plain colour per
// DXF colour number 1 to 7 (a number n takes slot |n - 1| mod 7). Names are stored names ('\' between
// folders).
#include <array>
#include <cstdint>
#include <string_view>

namespace threed {

inline constexpr std::string_view kPlaceholderTexture = "dummy.bmp";
inline constexpr std::string_view kUntexturedPartTexture = "dummy1.bmp";

struct ColourTexture {
    std::string_view name;  // under the program folder
    uint32_t rgb;           // 0xRRGGBB, the colour the DXF number stands for
};

inline constexpr std::array<ColourTexture, 7> kColourTextures{{
    {"色\\赤.bmp", 0xFF0000},
    {"色\\黄.bmp", 0xFFFF00},
    {"色\\緑.bmp", 0x00FF00},
    {"色\\水色.bmp", 0x00FFFF},
    {"色\\青.bmp", 0x0000FF},
    {"色\\紫.bmp", 0xFF00FF},
    {"色\\白.bmp", 0xFFFFFF},
}};

}  // namespace threed
