/*
 * Draws each segment of an outline set as a line with a circle at its start, which makes the
 * direction visible.
 */
#include "model/outline/gaisyu_debug_draw.h"

namespace model {

void DebugDrawGaisyu(const DebugDrawing& debug, const GaisyuSet& set, int32_t colour,
                     platform::Canvas*& canvas) {
    // The mask keeps 24 bits: 0x00FF00 becomes 0xFF00FF.
    const int32_t inverted = ~colour & 0xFFFFFF;
    for (int i = 0; i < set.count; ++i) {
        const GaisyuSegment& s = set.segments[size_t(i)];
        DebugDrawLine(debug, s.x1, s.y1, s.x2, s.y2, colour, canvas);
        // Null again for each segment, so a canvas handed back for one circle is not reused.
        platform::Canvas* planCanvas = nullptr;
        DebugDrawCircle(debug, s.x1, s.y1, inverted, planCanvas);
    }
}

}  // namespace model
