#pragma once
// Floors (storeys 1..3), their levels from the property record, and the mappings between floors,
// layers and elements.
#include <cstdint>

#include "model/indices.h"
#include "model/point.h"

namespace model {

struct Plan;

int32_t GetKaiLevel(const Plan& plan, int16_t k);
int32_t GetKaiHeight(const Plan& plan, int16_t k);
int32_t GetKaiFloorLevel(const Plan& plan, int16_t n);
LayerIndex KaiToRoomLayer(int16_t k);
LayerIndex KaiToTateguLayer(int16_t k);
LayerIndex KaiToGaisyuLayer(int16_t k);
int16_t LayerToKai(LayerIndex layer);
int16_t ElementKai(const Plan& plan, ElementIndex element);
// The absolute height of a roof face at a plan point.
int32_t YaneFaceHeightAt(const Plan& plan, Point p, ElementIndex element);
// The layer of the same family on floor k; other layers come back unchanged.
LayerIndex LayerForKai(LayerIndex layer, int16_t k);

}  // namespace model
