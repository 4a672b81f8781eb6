#pragma once
// The floor outline: the outer perimeter of a storey, derived from its rooms and kept as a generated
// element of the storey's walls layer, and the outline polygons of a rooms layer that the roof, 3-D and
// site-plan code ask for. Each operation uses a segment set of its own; a set that outgrows its 16-bit
// count fails the operation cleanly and leaves the plan as it was.
#include <cstdint>
#include <vector>

#include "model/indices.h"
#include "model/point.h"
#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

// Room SubType bits that decide which rooms make an outline.
inline constexpr int16_t kRoomNotInOutline = 0x80;
inline constexpr int16_t kRoomNoCeiling = 0x100;
inline constexpr int16_t kRoomSubtypeMask = 0x0F;

// Rebuilds the outline element of the walls layer from the counting rooms of the rooms layer (SubType bit
// 0x80 clear, room subtype neither 12 nor 13). Without counting rooms every generated element of the walls
// layer goes. The element keeps its index across rebuilds; when its vertex count changes, the texture
// settings of its faces are dropped. Fails when the element pool has no room for a new outline.
platform::Status UpdateGaisyuElement(Plan& plan, SheetRowStore& rows, LayerIndex roomsLayer,
                                     LayerIndex wallsLayer);

// The outline element of walls layer 7, 8 or 9; -1 when there is none or the storey is not 1 to 3.
ElementIndex FindGaisyuElement(const Plan& plan, FloorIndex storey);

// The outline of the layer's rooms without bit 0x100 (rooms with a ceiling). A small loop of fewer than
// four vertices is passed over for the next; n is 0 when no room counts or on failure.
platform::Status RoomsOutlinePoints(const Plan& plan, LayerIndex roomsLayer, std::vector<Point>& polygon,
                                    int16_t& n);
// The outline of every room of the layer whose room subtype is neither 12 nor 13.
platform::Status AllRoomsOutlinePoints(const Plan& plan, LayerIndex roomsLayer, std::vector<Point>& polygon,
                                       int16_t& n);

}  // namespace model
