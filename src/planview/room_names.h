#pragma once
// The labels drawn over a floor after its rooms and fittings: the name of every room of a layer at
// its label point (on a box, or with a white halo), and the designations of the fittings of a layer.
#include <cstdint>

#include "model/plan.h"
#include "planview/draw_context.h"

namespace planview {

// Room labels in their own font (or the default one, vertical for a text that begins with "@"),
// centred on their label points. A label's own colour shows only when colour is 0; another floor
// passes its grey. Rooms that show no label get no box either.
void DrawRoomNames(DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer,
                   platform::Color colour);

// The designations of the placed fitting labels, eight points at 1:100 (unitZoom: the zoom at which
// the target shows 1:100), each printed in the halo colour one pixel off in the four diagonals, then
// once in the text colour. Nothing while designations are hidden.
void DrawTateguKosyou(DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer,
                      platform::Color textColour, platform::Color haloColour, int32_t unitZoom);

}  // namespace planview
