/*
 * Draws the segments between consecutive points on the caller's canvas and leaves the dotted style
 * and the width of 1 set there.
 */
#include "sheet/documents/rubber_polyline.h"

#include <string>

namespace sheet {

platform::Status DrawRubberPolyline(platform::Canvas& canvas, std::span<const model::Point> points,
                                    int16_t count) {
    // A negative count passes this check and draws nothing, as the loop never starts.
    if (count > static_cast<int64_t>(points.size()))
        return platform::Error{"rubber polyline: " + std::to_string(count) + " points of " +
                               std::to_string(points.size())};
    canvas.SetDrawStyle(platform::LineStyle::Dot);
    canvas.SetDrawWidth(1);
    constexpr platform::Color kWhite = 0xFFFFFF;
    for (int16_t i = 0; i + 1 < count; ++i)
        canvas.Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, kWhite);
    return {};
}

}  // namespace sheet
