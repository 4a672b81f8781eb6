#pragma once
// The pen stack of the drawing code (thick and dashed lines push a geometric pen before a figure
// and pop it after, so that the canvas returns to the pen it had) and the debug drawing of
// polygons, lines and circles, which draws only when the program runs with the debug switch.
#include <array>
#include <cstdint>
#include <span>

#include "model/point.h"
#include "platform/canvas.h"

namespace model {

struct PenStack {
    static constexpr int16_t kCapacity = 6;

    std::array<platform::Pen, kCapacity> pens{};
    int16_t top = 0;        // the number of pushed pens
    platform::Pen saved{};  // the canvas's pen before the first push
    // Pushes refused because the stack was full; their pops are absorbed so that pairs stay matched.
    int16_t refused = 0;
};

// Selects a geometric pen (style | PS_GEOMETRIC, the width, a solid brush of the colour) into the
// canvas. A push beyond six is refused: the canvas keeps its pen and false is returned.
bool PushPen(PenStack& stack, platform::Canvas& dc, int32_t style, int32_t colour, int32_t width);

// Selects the pen below the top (or the saved pen) again; nothing when the stack is empty.
void PopPen(PenStack& stack, platform::Canvas& dc);

// A pen pushed for a scope and popped at its end, however the scope ends.
class PushedPen {
  public:
    PushedPen(PenStack& stack, platform::Canvas& dc, int32_t style, int32_t colour, int32_t width)
        : stack_(stack), dc_(dc) {
        PushPen(stack, dc, style, colour, width);
    }
    ~PushedPen() { PopPen(stack_, dc_); }
    PushedPen(const PushedPen&) = delete;
    PushedPen& operator=(const PushedPen&) = delete;

  private:
    PenStack& stack_;
    platform::Canvas& dc_;
};

// What the debug drawing needs of the run: the debug switch and the plan canvas, used when the
// caller passes no canvas.
struct DebugDrawing {
    bool debugMode = false;
    platform::Canvas* planCanvas = nullptr;
};

// The closed polygon with a circle and the number at every vertex; a polygon of negative area
// draws (and hands back) the inverted colour.
void DebugDrawPolygon(const DebugDrawing& debug, std::span<const Point> polygon, int32_t& colour,
                      platform::Canvas*& canvas);
void DebugDrawLine(const DebugDrawing& debug, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                   platform::Canvas*& canvas);
// A circle of radius 50 plan units.
void DebugDrawCircle(const DebugDrawing& debug, int32_t x, int32_t y, int32_t colour,
                     platform::Canvas*& canvas);

}  // namespace model
