#pragma once
// What the stairs palette's build asks of the stairs: the chain of stairs parts along a walking line.
// The stairs lend theirs to the registry (Plugins::Lend); without it nothing is built.
#include <cstdint>
#include <span>

#include "model/point.h"

namespace editor {

struct Editor;

class StairsBuilds {
  public:
    virtual ~StairsBuilds() = default;
    // Adds the parts along the line on the current floor; false when nothing was made.
    virtual bool MakeKaidanAlongLine(Editor& e, std::span<const model::Point> line, bool onLeft,
                                     int16_t width, bool alongWall) = 0;
};

}  // namespace editor
