/*
 * Keeps a bounded stack of pens selected into a canvas, and draws debug figures when the debug
 * switch is on. A push selects its pen and remembers the canvas's own pen at the bottom of the
 * stack; a pop selects what lay beneath. The debug functions share one fallback rule for a missing
 * canvas and don't touch the pen stack.
 */
#include "model/pen_stack.h"

#include <string>

#include "model/geometry/geometry.h"
#include "platform/canvas_gdi.h"

namespace model {
namespace {

constexpr double kDebugCircleRadius = 50;

// The caller's canvas, or the plan canvas handed back to the caller when it passed none.
platform::Canvas* CanvasFor(const DebugDrawing& debug, platform::Canvas*& canvas) {
    // The pointer is a reference, so the caller's own variable is filled in and later calls with
    // it go straight to that canvas.
    if (!canvas) canvas = debug.planCanvas;
    return canvas;
}

}  // namespace

bool PushPen(PenStack& stack, platform::Canvas& dc, int32_t style, int32_t colour, int32_t width) {
    if (stack.top >= PenStack::kCapacity) {
        ++stack.refused;
        return false;
    }
    platform::Pen pen =
        platform::ExtCreatePen(style | platform::PS_GEOMETRIC, width, platform::CreateSolidBrush(colour));
    stack.pens[static_cast<std::size_t>(stack.top)] = pen;
    platform::Pen previous = dc.SelectPen(pen);
    // Only the first push sees the canvas's own pen; later ones get back a pen of this stack.
    if (stack.top == 0) stack.saved = previous;
    ++stack.top;
    return true;
}

void PopPen(PenStack& stack, platform::Canvas& dc) {
    // Refused pushes are the innermost, so their pops come first. After eight pushes two are
    // refused: the first two pops only count down, and the third selects pens[4].
    if (stack.refused > 0) {
        --stack.refused;
        return;
    }
    if (stack.top < 1) return;
    --stack.top;
    dc.SelectPen(stack.top == 0 ? stack.saved : stack.pens[static_cast<std::size_t>(stack.top - 1)]);
    // Cleared only after another pen is selected, so the slot doesn't let go of a pen still in use
    // by the canvas.
    stack.pens[static_cast<std::size_t>(stack.top)] = platform::Pen{};
}

void DebugDrawPolygon(const DebugDrawing& debug, std::span<const Point> polygon, int32_t& colour,
                      platform::Canvas*& canvas) {
    if (!debug.debugMode || polygon.empty()) return;
    platform::Canvas* target = CanvasFor(debug, canvas);
    if (!target) return;
    // Changes the caller's colour too: 0x0000FF becomes 0xFFFF00, and a second call with the same
    // polygon and variable turns it back.
    if (TwicePolygonArea(polygon) < 0) colour ^= 0xFFFFFF;
    target->SetFillStyle(platform::FillPattern::Transparent);
    // Starting from the last vertex draws the closing edge first and gives each vertex one circle.
    Point prev = polygon.back();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& v = polygon[i];
        target->Line(prev.x, prev.y, v.x, v.y, colour);
        target->Circle(prev.x, prev.y, kDebugCircleRadius, colour);
        prev = v;
        target->SetCurrentX(static_cast<float>(v.x));
        target->SetCurrentY(static_cast<float>(v.y));
        target->Print(std::to_string(i));
    }
}

void DebugDrawLine(const DebugDrawing& debug, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                   platform::Canvas*& canvas) {
    if (!debug.debugMode) return;
    platform::Canvas* target = CanvasFor(debug, canvas);
    if (target) target->Line(x1, y1, x2, y2, colour);
}

void DebugDrawCircle(const DebugDrawing& debug, int32_t x, int32_t y, int32_t colour,
                     platform::Canvas*& canvas) {
    if (!debug.debugMode) return;
    platform::Canvas* target = CanvasFor(debug, canvas);
    if (target) target->Circle(x, y, kDebugCircleRadius, colour);
}

}  // namespace model
