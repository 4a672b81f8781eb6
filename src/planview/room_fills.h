#pragma once
// The inside and the edge of a room polygon: the wall band along its edges, a line hatch or the floor
// texture over its bounding box (the caller's clip path cuts them to the room), and the texture as one
// composed bitmap for a metafile, which records one picture instead of a picture per tile.
#include <cstdint>
#include <span>

#include "model/plan.h"
#include "model/point.h"
#include "planview/draw_context.h"

namespace planview {

// Hatch codes of a room's style: 0 horizontal, 1 vertical, 2 falling to the right on the screen,
// 3 rising to the right, 4 the grid of 0 and 1, 5 the grid of 2 and 3, 6 none.
inline constexpr int16_t kHatchNone = 6;
// Lines of a hatch lie on a lattice of this spacing fixed in plan coordinates.
inline constexpr int32_t kHatchSpacing = 200;
// A texel covers this many millimetres of floor each way.
inline constexpr int32_t kTexelMillimetres = 5;
// A composed floor picture of more texels is refused: the export shows its failure message.
inline constexpr int64_t kMaxComposedTexels = int64_t{64} * 1024 * 1024;

// The wall band of the standard thickness, centred on the outline (grey when the target is faint,
// one pixel for a room without walls), with mitred corners.
void DrawRoomOutline(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element);

// Lines of the hatch code in the colour over the room's bounding box, in one poly-polyline call.
// A code outside 0-5 leaves the target unchanged.
void DrawRoomHatch(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                   platform::Color colour, int16_t code);

// Tiles of the room's floor texture from the top-left of its bounding box, each texel 5 mm (at least
// one pixel). Nothing without a texture, or with one whose picture is missing or shorter than its size.
void DrawRoomTexture(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element);

// The tiling composed once at texture resolution (width a multiple of 4, height even) and stretched
// into the room's box by one bitmap call. A room without width or height draws nothing; a picture
// that cannot be composed shows "Err".
void DrawRoomTextureMeta(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element);

// Begins, fills and ends a path of the closed polygon through the device points.
void BuildRoomPath(platform::Canvas& target, std::span<const model::Point> device);

}  // namespace planview
