#pragma once
// The picture of the underlay view: the image in its rectangle with a blue outline, the grey grid of
// the grid step, the black axes and the red mark of the base point, on a canvas scaled to the view.
#include "platform/canvas.h"
#include "underlay/shitae_state.h"

namespace underlay {

inline constexpr platform::Color kOutlineColor = 0x00FF0000;
inline constexpr platform::Color kGridColor = platform::Rgb(127, 127, 127);
inline constexpr platform::Color kAxisColor = 0;
inline constexpr platform::Color kMarkColor = 0x000000FF;
inline constexpr double kMarkHalf = 250;

// Clears the canvas, gives it the view's scale and draws; the shapes are the caller's.
void DrawShitaeView(platform::Canvas& canvas, const ShitaeState& s);

}  // namespace underlay
