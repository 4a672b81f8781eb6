#pragma once
// Floors (storeys 1..3), their levels from the property record, and the mappings between floors,
// layers and elements.
#include <cstdint>

#include "model/point.h"

namespace model {

struct Plan;

int32_t GetKaiLevel(const Plan& plan, int16_t k);
int32_t GetKaiHeight(const Plan& plan, int16_t k);
int32_t GetKaiFloorLevel(const Plan& plan, int16_t n);
int16_t KaiToRoomLayer(int16_t k);
int16_t KaiToTateguLayer(int16_t k);
int16_t KaiToGaisyuLayer(int16_t k);
int16_t LayerToKai(int16_t layer);
int16_t ElementKai(const Plan& plan, int16_t element);
// The absolute height of a roof face at a plan point.
int32_t YaneFaceHeightAt(const Plan& plan, Point p, int16_t element);
// The layer of the same family on floor k; other layers come back unchanged.
int16_t LayerForKai(int16_t layer, int16_t k);

}  // namespace model
