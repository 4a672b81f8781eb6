/*
 * Marks each given point with a solid red circle, setting the fill once for the whole set.
 */
#include "planview/vertex_marks.h"

namespace planview {

void DrawPoints(platform::Canvas& target, std::span<const model::Point> points) {
    constexpr platform::Color kRed = 0x0000FF;
    target.SetFillStyle(platform::FillPattern::Solid);
    target.SetFillColor(kRed);
    for (const model::Point& p : points) target.Circle(p.x, p.y, 100, kRed);
}

}  // namespace planview
