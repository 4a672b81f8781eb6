#pragma once
// What the select states ask of the stairs. Until the stairs register their own
// (Plugins::Services), nothing is picked.
#include "model/indices.h"
#include "model/point.h"

namespace editor {

struct Editor;

class StairsPicks {
  public:
    virtual ~StairsPicks() = default;
    // The stairs (kind 17) of the layer whose outline holds the point. Default: none (-1).
    virtual model::ElementIndex PickKaidan(const Editor& e, model::Point p, model::LayerIndex layer);
};

// Every call answers its default.
StairsPicks& NoStairsPicks();

}  // namespace editor
