// A label's font on any bytes: read and written once, it writes the same text every time after, and
// set on a canvas zoomed far in it gives a device height a device can draw.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "planview/label_font.h"
#include "platform/canvas_recording.h"
#include "platform/check.h"

namespace fuzz_harness {

namespace {

std::string Rewritten(std::string_view label) {
    const planview::LabelFont read = planview::ReadLabelFont(label);
    return planview::JoinLabelFont(read.plainText, read.font, read.colour);
}

}  // namespace

int LabelFont(const uint8_t* data, size_t size) {
    const std::string_view label = fuzz_support::Bytes(data, size);
    const std::string once = Rewritten(label);
    KEST_CHECK_MSG(Rewritten(once) == once, once);
    // A hundredth of a millimetre to the pixel: the size on the device is at its largest.
    static platform::RecordingCanvas canvas;
    canvas.Scale(0, 0, 8, 6);
    planview::ApplyTargetLabelFont(canvas, label);
    const int32_t height = canvas.CurrentFont().height;
    KEST_CHECK(height <= -1 && height >= -32767);
    return 0;
}

}  // namespace fuzz_harness
