#pragma once
// The mats of a tatami room: when a rectangular room of the tatami type has the area and the short
// side of one of the classic arrangements of 2, 3, 4, 4.5, 6, 8 or 10 mats, the joints between its
// mats are drawn in a frame along its shortest side.
#include <cstdint>

#include "model/plan.h"
#include "model/point.h"
#include "planview/draw_context.h"

namespace planview {

inline constexpr int16_t kRoomTypeTatami = 11;
inline constexpr int16_t kTatamiLayoutCount = 7;

// The joints of the room's mats, or nothing for a room that is not a tatami room, has other than
// four vertices or a corner that is not square, or whose area and shortest side match no
// arrangement. One pixel, black, dashed when the target is faint.
void DrawTatami(DrawContext& ctx, const model::Plan& plan, int16_t element);

// The joints of one arrangement (0-6; others draw nothing) in the frame with its origin at p0, x
// running toward p1 and y a quarter turn from it ((dx, dy) to (-dy, dx)), for mats of one module by
// two.
void DrawTatamiLines(DrawContext& ctx, int16_t layout, model::Point p0, model::Point p1, int32_t module);

}  // namespace planview
