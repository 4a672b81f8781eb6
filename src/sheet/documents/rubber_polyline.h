#pragma once
// The polygon being entered on the sheet canvas: an open dotted white polyline, drawn in whatever
// draw mode the caller set (exclusive-or, so that drawing it again takes it away).
#include <cstdint>
#include <span>

#include "model/point.h"
#include "platform/canvas.h"
#include "platform/result.h"

namespace sheet {

// Segments from point i to point i + 1 for i = 0 .. count - 2, in the canvas's scale; nothing for a
// count below 2. A count beyond the points is an error, and nothing is drawn.
platform::Status DrawRubberPolyline(platform::Canvas& canvas, std::span<const model::Point> points,
                                    int16_t count);

}  // namespace sheet
