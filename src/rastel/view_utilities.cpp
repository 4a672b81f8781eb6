// The world-to-view rotation and the pixel copy.
#include <cmath>
#include <cstdint>

#include "rastel/rastel_abi.h"
#include "rastel/wrap_int.h"

namespace rastel {
namespace {

// t(2v) >> 1: the doubled value truncated toward zero and halved rounding down, wrapped to 32 bits. A
// value past the 64-bit range is held at its end.
int32_t TruncHalf(double v) {
    double doubled = std::trunc(2.0 * v);
    if (std::isnan(doubled)) {
        doubled = 0.0;
    }
    constexpr double limit = 4611686018427387904.0;  // 2^62
    doubled = doubled > limit ? limit : (doubled < -limit ? -limit : doubled);
    return static_cast<int32_t>(
        static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(doubled) >> 1)));
}

}  // namespace
}  // namespace rastel

RASTEL_EXPORT void WtoV(int32_t centreX, int32_t centreY, int32_t centreZ, double sine, double cosine,
                        int32_t viewDepth, int16_t count, const int32_t* source, int32_t* destination) {
    using namespace rastel;
    for (int i = 0; i < count; ++i) {
        const int32_t x = source[3 * i], y = source[3 * i + 1], z = source[3 * i + 2];
        const double dx = Sub(x, centreX), dz = Sub(z, centreZ);
        destination[3 * i] = TruncHalf(dx * cosine + dz * sine);
        destination[3 * i + 1] = Sub(y, centreY);
        destination[3 * i + 2] = Sub(viewDepth, TruncHalf(dz * cosine - dx * sine));
    }
}

// The view holds the system's colour values 0x00BBGGRR; the copy holds renderer pixels 0x00RRGGBB. The
// invalid colour stays all bits set.
RASTEL_EXPORT void CopyPict(const void* base, int32_t bytesPerLine, int32_t width, int32_t height,
                            uint32_t* destination) {
    const unsigned char* line = static_cast<const unsigned char*>(base);
    for (int32_t y = 0; y < height; ++y, line += bytesPerLine) {
        const uint32_t* pixels = reinterpret_cast<const uint32_t*>(line);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t c = pixels[x];
            *destination++ = c == 0xFFFFFFFFu ? c : ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
}
