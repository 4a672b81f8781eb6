#pragma once
// The vertices marked for the vertex move: red dots of 100 plan units' radius, growing and shrinking
// with the zoom.
#include <span>

#include "model/point.h"
#include "platform/canvas.h"

namespace planview {

// Leaves the target's fill solid red, also when there is no point to mark.
void DrawPoints(platform::Canvas& target, std::span<const model::Point> points);

}  // namespace planview
