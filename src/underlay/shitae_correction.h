#pragma once
// The numbers behind the rotation and scale corrections and a new image's placement: the picked
// line's angle, the value check of the correction dialog, the resampled size and the base offset.
#include <optional>
#include <string>

#include "model/point.h"
#include "platform/prompt.h"
#include "underlay/shitae_state.h"

namespace underlay {

// The direction of P1 -> P2 in degrees, counter-clockwise on screen from the right, to two decimals.
float GetLineAngle(model::Point p1, model::Point p2);
// The angle as the dialog shows it, "0.00".
std::string AngleText(float degrees);

// What the correction dialog's OK checks in the value box.
enum class ValueCheck { None, Integer };

// The correction dialog's OK check: with `ValueCheck::Integer` the text is made half-width with its
// CR LF pairs and tabs removed and must be a number from 0 to 32000; `text` then holds that form.
// A refusal is told through the prompt.
bool CheckValue(std::string& text, ValueCheck check, platform::Prompt& prompt);

// The reference line must be at least this long, in underlay units.
inline constexpr double kMinScaleLine = 500.0;

struct PixelSize {
    int width = 0;
    int height = 0;
};
// w x h resampled so that a line of `line` units measures `entered`: none when the size cannot be
// had (not finite, not above 0, or past the image cap).
std::optional<PixelSize> ScaledSize(int width, int height, double line, double entered);

// Where a new image's top-left corner lies so that the image sits about centred on the origin.
model::Point InitialBaseOffset(const QImage& image, const ShitaeViewState& view);

// The scan error table's message.
std::string ScanErrorMessage(int error);

}  // namespace underlay
