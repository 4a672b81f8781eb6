#pragma once
// What the pointer tracking asks of the auxiliary lines: whether points snap to them, and their answers
// at the view's zoom. Until the auxiliary lines register their own (Plugins::Services), each call
// answers as the default here says: there are no lines to snap to, so snapping stays off. Tests put a
// double in its slot.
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
    // Whether points snap to auxiliary lines instead of the grid: the plan window's snap toggle, which
    // the auxiliary-line states press and lock. Default: off, and setting it changes nothing.
    virtual bool SnapOn() const;
    virtual void SetSnapOn(bool on);
    // Whether the last snap came from an auxiliary line; the snap sets it. Default: never.
    virtual bool Snapped() const;
    virtual void SetSnapped(bool snapped);
    // The nearest crossing of two auxiliary lines of the floor (or of all floors) within tolerance
    // tenths of a pixel. Default: none.
    virtual std::optional<model::Point> SnapToHojyo(const Editor& e, model::Point p, model::FloorIndex floor,
                                                    int16_t tolerance);
    // The offset copy of the picked auxiliary line through the pointer's side. Default: none.
    virtual std::optional<HojyoOffsetLine> MakeHojyoOffsetLine(const Editor& e, float x, float y,
                                                               int32_t distance);
};

// Every call answers its default.
HojyoSnapping& NoHojyoSnapping();

}  // namespace editor
