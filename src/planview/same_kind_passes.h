#pragma once
// Walks of a layer that draw the elements of one kind, the exterior layer, and the fitting feedback of
// a fitting input. The walks draw in whatever DrawStyle and ForeColor the caller set, so the caller
// decides between faint and full strength.
#include <cstdint>

#include "model/plan.h"
#include "model/point.h"
#include "planview/draw_context.h"

namespace planview {

// From start along its layer to the end: every element of the kind (of the subtype).
void DrawSameType(DrawContext& ctx, const model::Plan& plan, model::ElementIndex start,
                  model::ElementKind kind);
void DrawSameTypeAndSub(DrawContext& ctx, const model::Plan& plan, model::ElementIndex start,
                        model::ElementKind kind, int16_t sub);

// Fixtures, exterior areas and placed parts (those drawn by the exterior pass) in one walk, so that
// their stacking follows the order of input.
void DrawGaikou(DrawContext& ctx, const model::Plan& plan);

// A fitting being placed, and the first part of a corner bay window while the second is awaited.
struct TateguInputPreview {
    model::Point FirstPoint;
    model::Point SecondPoint;
    int16_t TateguSide = 0;
    int16_t CurTateguType = 0;
    int16_t CurTateguMaisu = 0;
    int16_t CurTateguFlag = 0;
    bool TateguPairPending = false;
    struct FirstPart {
        model::Point p1;
        model::Point p2;
        int16_t side = 0;
        int16_t type = 0;
        int16_t leaves = 0;
    } TateguPairFirst;
};

// Draws the preview in XOR (the pending part green, the fitting being placed cyan), so that a second
// call at the same place removes it. The target is left in XOR mode.
void DrawAtTateguInputTime(DrawContext& ctx, const TateguInputPreview& input);

}  // namespace planview
