/*
 * Turns a pointer position into a plan point: SnapPoint asks the auxiliary-line service while its
 * snapping is on and the plan's grid otherwise, and ConvOnGrid hands the same point on as floats.
 */
#include "editor/selection/snapping.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "editor/services/auxiliary_snapping.h"
#include "model/grid_pitch.h"
#include "platform/numbers.h"

namespace editor {
namespace {

// Ten pixels, in the tenths of a pixel the auxiliary-line snap counts in.
constexpr int16_t kHojyoSnapTolerance = 100;

int32_t RoundedCoordinate(float v) {
    // Clamped as a double before the cast, since casting a value outside the int32_t range is
    // undefined. Halves go to even: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int32_t>(std::clamp(platform::RoundHalfEven(v),
                                           double{std::numeric_limits<int32_t>::min()},
                                           double{std::numeric_limits<int32_t>::max()}));
}

}  // namespace

model::Point RoundedPoint(float x, float y) {
    return {RoundedCoordinate(x), RoundedCoordinate(y)};
}

float HalfOfRounded(double length) {
    // The integer division drops an odd unit: 7.2 rounds to 7 and gives 3, and -7 gives -3.
    return static_cast<float>(static_cast<int64_t>(platform::RoundHalfEven(length)) / 2);
}

model::Point SnapPoint(Editor& e, float x, float y) {
    HojyoSnapping& hojyo = *e.services.hojyo;
    // Reset ahead of every return, so a crossing found by an earlier call does not mark this point
    // as snapped.
    hojyo.SetSnapped(false);
    if (hojyo.SnapOn()) {
        const model::Point p = RoundedPoint(x, y);
        if (std::optional<model::Point> crossing = hojyo.SnapToHojyo(e, p, e.CurKai, kHojyoSnapTolerance)) {
            hojyo.SetSnapped(true);
            return *crossing;
        }
        return p;
    }
    return {model::OnXGrid(e.plan.grid, x), model::OnYGrid(e.plan.grid, y)};
}

void ConvOnGrid(Editor& e, float x, float y, float& nx, float& ny) {
    const model::Point s = SnapPoint(e, x, y);
    nx = static_cast<float>(s.x);
    ny = static_cast<float>(s.y);
}

}  // namespace editor
