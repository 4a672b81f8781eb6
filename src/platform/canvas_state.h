#pragma once
// Saves a canvas's pen, brush, raster op, clip and scale for a scope and restores them at its end.
#include "platform/canvas.h"

namespace platform {

class CanvasState {
  public:
    explicit CanvasState(Canvas& canvas) : canvas_(canvas), saved_(canvas.SaveState()) {}
    ~CanvasState() { canvas_.RestoreState(saved_); }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

  private:
    Canvas& canvas_;
    CanvasSnapshot saved_;
};

}  // namespace platform
