#pragma once
// The local frame of a fitting symbol and what the opening of both symbol routines derives from a
// call: u runs along the fitting from one end point, v across the wall from its centre line, turned
// over by the opening side; the device scale, wall thickness and insets; the type remap.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "model/indices.h"
#include "model/point.h"

namespace planview {
struct KabeatuPairs;
struct TateguSymbol;
}  // namespace planview

namespace fittings {

// Nearest integer, halves to the even neighbour.
inline int32_t Nint(double x) {
    return static_cast<int32_t>(std::nearbyint(x));
}
// Truncated toward zero.
inline int32_t Fix(double x) {
    return static_cast<int32_t>(std::trunc(x));
}

struct SymbolFrame {
    int32_t FrameX1 = 0;
    int32_t FrameY1 = 0;
    float FrameLength = 0;
    double FrameCos = 1;
    double FrameSin = 0;
    int32_t FrameSignU = 1;
    int32_t FrameSignV = 1;
    double FrameOffsetU = 0;
};

// False, with the direction left as it was, when the points are too close to give one.
bool SetupSymbolFrame(SymbolFrame& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Local (u, v) points to device or plan points, in place.
void FrameToPlan(const SymbolFrame& frame, std::span<model::Point> points);
// The mirror of an opening side; a side outside 0-3 is side 0.
void SetMirror(SymbolFrame& frame, int16_t side);

// Fitting option bits.
inline constexpr int16_t TateguFlagAmido = 1;
inline constexpr int16_t TateguFlagAmado = 2;
inline constexpr int16_t TateguFlagHisashi = 4;
inline constexpr int16_t TateguFlagAmadoType = 16;
inline constexpr int16_t TateguFlagKousi = 32;

// The drawing branch of a type and variant.
struct Remapped {
    int16_t SymbolType = 0;
    int16_t variant = 0;
    int16_t flags = 0;
    bool EntranceFlag = false;
};
Remapped RemapTategu(int16_t type, int16_t variant, int16_t flags);

// Everything a branch reads of its call, in device units when drawing and plan millimetres for the
// point list.
struct SymbolSetup {
    SymbolFrame frame;
    double DeviceScaleX = 1;
    double DeviceScaleY = 1;
    int16_t KabeWidth = 120;  // mm, unconverted
    int32_t WallPx = 0;
    int32_t HalfWallPx = 0;
    int32_t DefaultInset = 0;
    int32_t InsetStart = 0;
    int32_t InsetEnd = 0;
    Remapped kind;

    double L() const { return frame.FrameLength; }
    // Millimetres in device units across x or y: c \ nint(scale) from one plan unit per device unit
    // up, round(c / scale) below, where the integer scale would be 0.
    int32_t MmX(int32_t c) const { return Convert(c, DeviceScaleX); }
    int32_t MmY(int32_t c) const { return Convert(c, DeviceScaleY); }
    static int32_t Convert(int32_t c, double scale) {
        return scale >= 1 ? c / Nint(scale) : Nint(static_cast<double>(c) / scale);
    }
};

// What the opening reads besides the call.
struct WallSettings {
    int16_t KabeWidth = 120;
    int16_t TateguWidthModify = 0;
    const planview::KabeatuPairs* pairs = nullptr;
};

// The frame's mirror, the wall and the insets, on a frame already set up, at the given scale.
void SetWallAndInsets(SymbolSetup& setup, const WallSettings& wall, const planview::TateguSymbol& symbol);

// Local points of one symbol: the point list is the first `listed` of them; a drawing may keep
// further points after those.
struct SymbolTable {
    static constexpr int32_t kListMax = 31;
    std::array<model::Point, 40> p{};
    int32_t count = 0;
    int32_t listed = 0;
    // The listed points are plan points already.
    bool mapped = false;

    int32_t Add(int32_t u, int32_t v) {
        p[static_cast<std::size_t>(count)] = {u, v};
        return count++;
    }
    // Reals to the nearest integer.
    int32_t AddR(double u, double v) { return Add(Nint(u), Nint(v)); }
    const model::Point& operator[](int32_t i) const { return p[static_cast<std::size_t>(i)]; }
    std::span<model::Point> All() { return {p.data(), static_cast<std::size_t>(count)}; }
};

}  // namespace fittings
