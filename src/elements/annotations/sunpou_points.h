#pragma once
// The working state of one pass of the automatic dimensions: the points gathered on a floor, their
// distances along the side being drawn, and the thinning marks of the chain drawer. Each pass starts
// from Reset; nothing of it is kept between drawing calls.
#include <cstdint>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "model/point.h"

namespace annotations {

// Positions closer than this are thinned to one.
inline constexpr int32_t kSunpouThinDistance = 455;

struct SunpouWork {
    std::vector<model::Point> SunpouPoints;
    // The gathered points by a hash of their place (indices into SunpouPoints, -1 free), so that a floor
    // of thousands of corners is not searched point by point.
    std::vector<int32_t> SunpouPointSlots;
    // Counts are wider than the 16 bits of the settings so that a large floor cannot wrap them.
    int32_t SunpouPointCount = 0;
    int32_t SunpouPointCapacity = 100;
    model::BoundingBox SunpouPointsBox;
    std::vector<int32_t> SunpouDistances;
    std::vector<int16_t> SunpouSkip;
    int32_t SunpouSkipCount = 0;

    void Reset();
};

// Appends the point unless an equal one was gathered, and widens the points' box.
void AddSunpouPoint(SunpouWork& w, model::Point p);
// The distance of every gathered point from the base, in gathering order.
void SunpouDistancesX(SunpouWork& w, int32_t baseX);
void SunpouDistancesY(SunpouWork& w, int32_t baseY);
// Zeroes the distances of the points on the far half: keepHigh keeps those at or above the centre.
void MaskSunpouSideX(SunpouWork& w, bool keepHigh, int32_t centre);
void MaskSunpouSideY(SunpouWork& w, bool keepHigh, int32_t centre);
void SortSunpouDistances(SunpouWork& w);
// Marks the positions that end no partial dimension; gridModule decides which of two close ones stays.
void ThinSunpouPositions(SunpouWork& w, int32_t gridModule);

}  // namespace annotations
