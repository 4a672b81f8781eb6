#pragma once
// Floors (storeys 1..3), their levels from the property record, and the mappings between floors,
// layers and elements.
#include <cstdint>

#include "model/floor_table.h"
#include "model/indices.h"
#include "model/point.h"

namespace model {

struct Plan;

int32_t GetKaiLevel(const Plan& plan, FloorIndex k);
int32_t GetKaiHeight(const Plan& plan, FloorIndex k);
int32_t GetKaiFloorLevel(const Plan& plan, FloorIndex n);
LayerIndex KaiToRoomLayer(FloorIndex k);
LayerIndex KaiToTateguLayer(FloorIndex k);
LayerIndex KaiToGaisyuLayer(FloorIndex k);
FloorIndex LayerToKai(LayerIndex layer);
FloorIndex ElementKai(const Plan& plan, ElementIndex element);
// The absolute height of a roof face at a plan point.
int32_t YaneFaceHeightAt(const Plan& plan, Point p, ElementIndex element);
// The layer of the same family on floor k; other layers come back unchanged.
LayerIndex LayerForKai(LayerIndex layer, FloorIndex k);

}  // namespace model
