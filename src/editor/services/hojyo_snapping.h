#pragma once
// What the pointer tracking asks of the auxiliary lines: the answers of the plan's auxiliary-line
// table at the view's zoom. Tests put a double in its slot (Plugins::Services).
#include <cstdint>
#include <optional>

#include "model/indices.h"
#include "model/point.h"

namespace editor {

struct Editor;

// The parallel to the picked auxiliary line at a distance on the pointer's side.
struct HojyoOffsetLine {
    model::Point first;
    model::Point second;
};

class HojyoSnapping {
  public:
    virtual ~HojyoSnapping() = default;
    // The nearest crossing of two auxiliary lines of the floor (or of all floors) within tolerance
    // tenths of a pixel.
    virtual std::optional<model::Point> SnapToHojyo(const Editor& e, model::Point p, model::FloorIndex floor,
                                                    int16_t tolerance);
    // The offset copy of the picked auxiliary line through the pointer's side.
    virtual std::optional<HojyoOffsetLine> MakeHojyoOffsetLine(const Editor& e, float x, float y,
                                                               int32_t distance);
};

// Answers from the plan's own table.
HojyoSnapping& PlanHojyoSnapping();

}  // namespace editor
