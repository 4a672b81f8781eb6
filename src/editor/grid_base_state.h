#pragma once
// What the editor keeps for the grid-origin mode, and the grid dialog's side of it.
#include <cstdint>

namespace editor {

// The grid dialog: a point picked on the plan becomes a new base point of its grid type, or, when it
// is one already, is offered for deletion.
class GridBaseDialog {
  public:
    virtual ~GridBaseDialog() = default;
    virtual void SetNewBase(int32_t x, int32_t y) = 0;
};

struct GridBaseState {
    bool MarkOn = false;  // the base points are marked on every redraw
    int16_t Type = 0;     // the grid type whose base points are edited
    // The open grid dialog; none until it exists, and the presses then do nothing.
    GridBaseDialog* dialog = nullptr;
};

}  // namespace editor
