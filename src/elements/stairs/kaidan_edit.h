#pragma once
// The working copies of the stairs dialog: the walking line, step values and cut of one stairs element,
// its parts (runs and turns) as the preview picks them, and the write-back on confirm.
#include <cstdint>
#include <optional>
#include <vector>

#include "elements/stairs/kaidan_sides.h"
#include "model/plan.h"

namespace stairs {

inline constexpr int32_t kKaidanDialogCut = 500;

struct KaidanEdit {
    model::ElementIndex element = model::kNoElement;
    std::vector<model::Point> points;
    int32_t width = 0;
    std::vector<int16_t> steps;
    int32_t cutLength = 0;
    float cutAngle = 0.0f;
    KaidanSides sides;  // of the working line, for the picks
    int16_t selected = -1;
};

// The working copies of the element; a step array too short for the line is grown with automatic values.
// None when the element is no stairs with a record.
std::optional<KaidanEdit> LoadKaidanEdit(const model::Plan& plan, model::ElementIndex element,
                                         const KaidanSideEnv& env);

// The four corners of part k in plan millimetres: odd k the straight part of the run from raw vertex
// k/2, even k the square of the turn at vertex k/2; none when k names no part.
std::optional<std::vector<model::Point>> GetDanPolygon(const KaidanEdit& edit, int16_t k);

// The first part whose polygon holds the plan point; -1 for none.
int16_t GetClickIdx(const KaidanEdit& edit, model::Point p);

// The walking line end for end with the step values that go with it (corner k with s-1-k, run k with
// s-2-k) and the sides recomputed, so that counts stay on their runs and picks on their parts.
void ReverseKaidanEdit(KaidanEdit& edit, const KaidanSideEnv& env);

// Step values, cut and points into the plan, with the stairs table's change stamp bumped. The width is
// not written back.
void StoreKaidanEdit(model::Plan& plan, const KaidanEdit& edit);

}  // namespace stairs
