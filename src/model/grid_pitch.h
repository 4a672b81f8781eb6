#pragma once
// Grid types and the values derived from the current one: the module, the snap step and the origin.
#include <array>
#include <cstdint>
#include <vector>

#include "model/point.h"

namespace model {

struct Plan;

struct GridRecord {
    int16_t BaseSize = 0;  // the module, mm
    int16_t DivCount = 0;
    std::vector<int16_t> Divisors;  // 0..DivCount, one spare entry at the end
    int16_t OriginCount = 0;
    std::vector<Point> Origins;
    int16_t CurDiv = 0;
    int16_t CurOrigin = 0;
};

struct GridState {
    std::vector<GridRecord> GridTypes;
    std::array<int16_t, 2> GridTypeCount{};  // number of types, capacity
    int16_t CurGridType = 0;
    int32_t GridModule = 0;
    double SnapStep = 0.0;
    int32_t GridDivisor = 1;
    Point GridOrigin;
};

// Recomputes the module, step and origin from the current type; nothing without a current type.
void UpdateGridPitch(Plan& plan);
// Step the current subdivision. A type without subdivisions stays as it is; a divisor of 0 counts as 1,
// as in UpdateGridPitch.
void NextGridDivision(Plan& plan);
void PrevGridDivision(Plan& plan);

// The grid snap of one coordinate: the nearest snap step counted from the module line at or below the
// coordinate, a tie going up, so the steps start afresh at every module line (a step of 910/3 gives
// 0, 303, 607 and 910 within one module). A module or step of 0 cannot place a step: the coordinate is
// then only rounded.
int32_t OnXGrid(const GridState& grid, float x);
int32_t OnYGrid(const GridState& grid, float y);

}  // namespace model
