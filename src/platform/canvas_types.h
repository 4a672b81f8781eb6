#pragma once
// Values of the drawing layer: colours, pens, brushes, fonts and the picture-box property codes.
// The numeric values are those that plans, settings and the drawing code store and compare.
#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>

namespace platform {

// 0x00BBGGRR; a negative value names a system colour (0x800000nn).
using Color = int32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) {
    return c & 0xFF;
}
constexpr int GreenOf(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Color c) {
    return (c >> 16) & 0xFF;
}

// Picture-box scale modes (the ScaleMode codes).
enum class ScaleUnits : int16_t {
    User = 0,
    Twips = 1,
    Points = 2,
    Pixels = 3,
    Characters = 4,
    Inches = 5,
    Millimeters = 6,
    Centimeters = 7,
};

// Binary raster operations (the DrawMode codes, equal to the device's ROP2 codes).
enum class RasterOp : int16_t {
    Blackness = 1,
    NotMergePen = 2,
    MaskNotPen = 3,
    NotCopyPen = 4,
    MaskPenNot = 5,
    Invert = 6,
    XorPen = 7,
    NotMaskPen = 8,
    MaskPen = 9,
    NotXorPen = 10,
    Nop = 11,
    MergeNotPen = 12,
    CopyPen = 13,
    MergePenNot = 14,
    MergePen = 15,
    Whiteness = 16,
};

// Line style of the picture-box methods (the DrawStyle codes).
enum class LineStyle : int16_t {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6,
};

// Fill of boxes and circles of the picture-box methods (the FillStyle codes).
enum class FillPattern : int16_t {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

enum class BorderStyle : int16_t { None = 0, FixedSingle = 1 };
enum class Appearance : int16_t { Flat = 0, ThreeD = 1 };

// What the Print method does after its text: start a new line, or stay after the text.
enum class PrintEnd { NewLine, Stay };

// Box of the Line method: outline (with the fill style) or filled with the line colour.
enum class BoxFill { Outline, Filled };

enum class PenType : int16_t { Cosmetic, Geometric };
enum class PenStyle : int16_t {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5,
    InsideFrame = 6,
    Alternate = 8,
};
enum class PenEndCap : int16_t { Round, Square, Flat };
enum class PenJoin : int16_t { Round, Bevel, Miter };

// A pen by value; selecting one returns the pen it replaces, so nothing is ever leaked or deleted.
struct Pen {
    PenType type = PenType::Cosmetic;
    PenStyle style = PenStyle::Solid;
    PenEndCap cap = PenEndCap::Round;
    PenJoin join = PenJoin::Round;
    int32_t width = 1;
    Color color = 0;

    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle : int16_t { Solid, Null, Hatched };
enum class HatchStyle : int16_t {
    Horizontal = 0,
    Vertical = 1,
    FDiagonal = 2,
    BDiagonal = 3,
    Cross = 4,
    DiagCross = 5
};

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    HatchStyle hatch = HatchStyle::Horizontal;
    Color color = 0xFFFFFF;

    friend bool operator==(const Brush&, const Brush&) = default;
};

// A font as the device selects it: height in pixels (negative: character height, positive: cell
// height, 0: the default), escapement in tenths of a degree counter-clockwise.
struct DeviceFont {
    std::string face = "ＭＳ ゴシック";
    int32_t height = -12;
    int32_t escapement = 0;
    int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const DeviceFont&, const DeviceFont&) = default;
};

// The picture box's Font object: size in points.
struct CanvasFont {
    std::string name = "ＭＳ ゴシック";
    float size = 9.0f;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;

    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

struct TextMetrics {
    int32_t height = 0;
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0;
    int32_t externalLeading = 0;
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
};

enum class PolyFillMode : int16_t { Alternate = 1, Winding = 2 };
enum class ArcDirection : int16_t { CounterClockwise = 1, Clockwise = 2 };
enum class BkMode : int16_t { Transparent = 1, Opaque = 2 };
enum class RegionCombine : int16_t { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };
enum class StretchMode : int16_t { BlackOnWhite = 1, WhiteOnBlack = 2, ColorOnColor = 3, HalfTone = 4 };
// Raster operations of bitmap transfers.
enum class BlitOp : int16_t { SrcCopy, SrcInvert, SrcAnd, SrcPaint };

enum class DeviceKind { Picture, Printer, Metafile };

// Text alignment flags (combined with |).
using TextAlign = uint16_t;

// A device point; the drawing calls also take any type with integer members x and y.
struct DevicePoint {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

template <typename P>
concept PointLike = requires(const P& p) {
    { p.x } -> std::convertible_to<int32_t>;
    { p.y } -> std::convertible_to<int32_t>;
};

template <typename R>
concept PointRange = std::ranges::forward_range<R> && PointLike<std::ranges::range_value_t<R>>;

// A 32-bit image with rows from the top, as the drawing code keeps pixels (0x00RRGGBB per pixel).
struct DibView {
    const uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

}  // namespace platform
