#pragma once
// A palette entry dragged onto the canvas: the data type the canvas takes, where it may drop and what
// the drop does. The subsystem whose entries drop onto the plan lends one to the registry
// (Plugins::Lend<CanvasDrop>); without one the canvas takes no dragged entry. The view translates its
// drag events into plan units, as it does the pointer.
#include <string_view>

#include "editor/editor.h"

namespace editor {

enum class DragState { Enter, Leave, Over };
// What the dragged entry shows over the canvas.
enum class DropPointer { Default, NoDrop };

class CanvasDrop {
  public:
    virtual ~CanvasDrop() = default;
    // The data type of the dragged entries it takes.
    virtual std::string_view Mime() const = 0;
    // The pointer while the drag passes over (x, y); the default once it leaves the canvas.
    virtual DropPointer DragOver(Editor& e, float x, float y, DragState state) = 0;
    // The entry dropped at (x, y).
    virtual void Drop(Editor& e, float x, float y) = 0;
};

}  // namespace editor
