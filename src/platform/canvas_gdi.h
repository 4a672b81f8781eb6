#pragma once
// The device-context constants and object constructors under the names the drawing code uses,
// so that a pen made from stored style bits ("dash style | PS_GEOMETRIC | PS_ENDCAP_FLAT") reads as
// it is stored.
#include <cstdint>

#include "platform/canvas_types.h"

namespace platform {

constexpr int32_t PS_SOLID = 0;
constexpr int32_t PS_DASH = 1;
constexpr int32_t PS_DOT = 2;
constexpr int32_t PS_DASHDOT = 3;
constexpr int32_t PS_DASHDOTDOT = 4;
constexpr int32_t PS_NULL = 5;
constexpr int32_t PS_INSIDEFRAME = 6;
constexpr int32_t PS_ALTERNATE = 8;
constexpr int32_t PS_STYLE_MASK = 0x0000000F;
constexpr int32_t PS_ENDCAP_ROUND = 0x00000000;
constexpr int32_t PS_ENDCAP_SQUARE = 0x00000100;
constexpr int32_t PS_ENDCAP_FLAT = 0x00000200;
constexpr int32_t PS_ENDCAP_MASK = 0x00000F00;
constexpr int32_t PS_JOIN_ROUND = 0x00000000;
constexpr int32_t PS_JOIN_BEVEL = 0x00001000;
constexpr int32_t PS_JOIN_MITER = 0x00002000;
constexpr int32_t PS_JOIN_MASK = 0x0000F000;
constexpr int32_t PS_COSMETIC = 0x00000000;
constexpr int32_t PS_GEOMETRIC = 0x00010000;
constexpr int32_t PS_TYPE_MASK = 0x000F0000;

constexpr int16_t HS_HORIZONTAL = 0;
constexpr int16_t HS_VERTICAL = 1;
constexpr int16_t HS_FDIAGONAL = 2;
constexpr int16_t HS_BDIAGONAL = 3;
constexpr int16_t HS_CROSS = 4;
constexpr int16_t HS_DIAGCROSS = 5;

constexpr TextAlign TA_NOUPDATECP = 0;
constexpr TextAlign TA_UPDATECP = 1;
constexpr TextAlign TA_LEFT = 0;
constexpr TextAlign TA_RIGHT = 2;
constexpr TextAlign TA_CENTER = 6;
constexpr TextAlign TA_TOP = 0;
constexpr TextAlign TA_BOTTOM = 8;
constexpr TextAlign TA_BASELINE = 24;

// A pen as the device's pen constructor makes it: width 0 or 1 gives a cosmetic one-pixel pen,
// a wider one a geometric pen with round ends and joins.
Pen CreatePen(int32_t style, int32_t width, Color color);

// A pen from style bits (line style, end cap, join, cosmetic or geometric) and the colour of a
// brush. A cosmetic pen is always one pixel wide.
Pen ExtCreatePen(int32_t styleBits, int32_t width, const Brush& brush);

Brush CreateSolidBrush(Color color);
Brush CreateHatchBrush(int16_t hatch, Color color);
Brush NullBrush();

}  // namespace platform
