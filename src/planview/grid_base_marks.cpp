/*
 * Draws the circles and labels of a grid type's base points, then the circle of the point being
 * moved. DrawGridBaseMark sets line style and width itself but leaves the raster op to its caller,
 * which is why the fixed marks are drawn before the switch to XOR.
 */
#include "planview/grid_base_marks.h"

#include <algorithm>
#include <string>

#include "platform/numbers.h"

namespace planview {

void DrawGridBaseMark(platform::Canvas& c, model::Point p, int16_t number, platform::Color colour) {
    c.SetDrawStyle(platform::LineStyle::Solid);
    c.SetDrawWidth(1);
    // The radius keeps its size on screen at any zoom: at 27 plan units per pixel it is 135.
    const double r =
        platform::RoundHalfEven(c.ScaleX(5, platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
    c.Circle(p.x, p.y, r, colour);
    if (number < 0) return;
    c.SetForeColor(0);
    const std::string text = number == 0 ? "原点" : std::to_string(number);
    // The label starts one text height to the right: the width of the text plays no part.
    c.SetCurrentX(static_cast<float>(p.x + c.TextHeight(text)));
    c.SetCurrentY(static_cast<float>(p.y + r));
    c.Print(text);
}

void DrawCurGridBaseMark(platform::Canvas& target, const model::GridState& grid, int16_t type, bool inMode,
                         model::Point moving) {
    target.SetDrawMode(platform::RasterOp::CopyPen);
    if (type >= 0 && static_cast<size_t>(type) < grid.GridTypes.size()) {
        const model::GridRecord& t = grid.GridTypes[static_cast<size_t>(type)];
        // A negative count draws nothing, and one beyond the vector is cut to its size: 8 with
        // three origins gives 3.
        const size_t count =
            std::min(static_cast<size_t>(std::max<int16_t>(t.OriginCount, 0)), t.Origins.size());
        for (size_t i = 0; i < count; ++i) {
            const model::Point p = t.Origins[i];
            const model::Point snapped{model::OnXGrid(grid, static_cast<float>(p.x)),
                                       model::OnYGrid(grid, static_cast<float>(p.y))};
            // The comparison has no tolerance of its own: a point that snapping shifts at all gets
            // the off-grid colour.
            DrawGridBaseMark(target, p, static_cast<int16_t>(i), snapped == p ? kBaseOnGrid : kBaseOffGrid);
        }
    }
    if (!inMode) return;
    target.SetDrawMode(platform::RasterOp::XorPen);
    DrawGridBaseMark(target, moving, -1, kMovingBase);
}

}  // namespace planview
