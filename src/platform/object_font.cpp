/*
 * Builds a device font from the canvas's current one, replacing its face, height and escapement.
 */
#include "platform/object_font.h"

#include "platform/font_faces.h"

namespace platform {
namespace {

constexpr int32_t kDownThePage = -900;

}  // namespace

DeviceFont CreateFontFromObject(Canvas& canvas) {
    const TextMetrics metrics = canvas.GetTextMetrics();
    const CanvasFont& current = canvas.Font();
    // Starting from the current font keeps the fields not set below.
    DeviceFont font = canvas.CurrentFont();
    font.face = current.name;
    font.height = metrics.height;  // positive: the cell height the metrics measured
    font.escapement = IsVerticalFace(current.name) ? kDownThePage : 0;
    return font;
}

}  // namespace platform
