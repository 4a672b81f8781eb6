#pragma once
// Line elements and arrow-headed segments, one routine for the plan canvas, the printer and a
// metafile. The look of a line element (width, dash style, arrowheads, colour) is its line record.
#include <cstdint>
#include <span>

#include "model/plan.h"
#include "model/point.h"
#include "planview/draw_context.h"

namespace annotations {

enum ArrowKind : int16_t { ArrowNone = 0, ArrowDot = 1, ArrowOpen = 2, ArrowFilled = 3 };
enum LineShape : int16_t { LineShapeSegments = 0, LineShapeBox = 1, LineShapePolyline = 2 };

// The length of the open and filled heads, in target units; a filled head shortens the stroke by it.
inline constexpr int32_t kArrowLength = 375;
inline constexpr int32_t kArrowDotRadius = 50;

void DrawLineElement(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element);

// One segment with its heads in target units, drawn with the target's own strokes (the rubber band of
// the line tool, the palette's sample).
void DrawArrowLine(platform::Canvas& target, model::Point p1, model::Point p2, int16_t startArrow,
                   int16_t endArrow);
// The same in plan millimetres on the target's device context at the context's zoom, with the pen
// selected there.
void DrawArrowLineDC(planview::DrawContext& ctx, model::Point p1, model::Point p2, int16_t startArrow,
                     int16_t endArrow);
// One head with its tip at tip, pointing along (c, s).
void DrawArrowHead(platform::Canvas& target, int16_t kind, model::Point tip, double c, double s);
void DrawArrowHeadDC(planview::DrawContext& ctx, int16_t kind, model::Point tip, double c, double s);
// A polygon in target units filled in the colour.
void FillPolygonScaled(platform::Canvas& target, std::span<const model::Point> points,
                       platform::Color colour);

}  // namespace annotations
