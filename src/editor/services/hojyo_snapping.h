#pragma once
// What the pointer tracking asks of the auxiliary lines. Until they register their own
// (Plugins::Services), each call answers none: the point stays where it is.
#include <cstdint>
#include <optional>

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
    // tenths of a pixel. Default: none.
    virtual std::optional<model::Point> SnapToHojyo(const Editor& e, model::Point p, int16_t floor,
                                                    int16_t tolerance);
    // The offset copy of the picked auxiliary line through the pointer's side. Default: none.
    virtual std::optional<HojyoOffsetLine> MakeHojyoOffsetLine(const Editor& e, float x, float y,
                                                               int32_t distance);
};

// Every call answers its default.
HojyoSnapping& NoHojyoSnapping();

}  // namespace editor
