#pragma once
// Inputs programmed outside the editor's own handlers: stairs along a walking line, dimensions, lines
// and rectangles, wall-thickness marks and texts. While one runs the editor is in StateOperation and
// holds the object in CurOperation; it starts the object with a mode, forwards the canvas presses and
// moves, asks it to redraw its echo after every redraw of the plan and to cancel when the command is
// left. The classes live with the things they make and are made through an OperationFactory.
#include <cstdint>
#include <memory>
#include <optional>

#include "editor/pointer_event.h"

namespace editor {

struct Editor;

// Which input object this is: an object is kept while commands of its own class follow each other.
enum class OperationClass : int8_t {
    OpKaidanClass,   // stairs along a walking line
    OpKabeatuClass,  // wall-thickness marks
    OpSunpouClass,   // dimensions
    OpLineClass,     // lines (mode 0), rectangles (1), the polyline of the line palette (2)
    OpTextClass,     // texts; the editor never makes one
};

class InputOperation {
  public:
    virtual ~InputOperation() = default;
    virtual OperationClass Class() const = 0;
    // Once each time a command enters StateOperation with this object. The wall-thickness marks take
    // no mode and are sent none.
    virtual void InitCommand(std::optional<int16_t> mode) = 0;
    // Every press and every move on the canvas while it runs, with the event as it came. Releases are
    // not forwarded.
    virtual void MouseDown(const PointerEvent& event) = 0;
    virtual void MouseMove(const PointerEvent& event) = 0;
    // A double click on the canvas; only a stairs object is sent it.
    virtual void DoubleClick() = 0;
    // After every full redraw of the plan: draw the echo of the input in progress again.
    virtual void Redraw() = 0;
    // The command is left or entered again.
    virtual void CancelCommand() = 0;
};

// Makes the input objects; the objects call back into the editor they are made for.
class OperationFactory {
  public:
    virtual ~OperationFactory() = default;
    // None when the class cannot be made here.
    virtual std::unique_ptr<InputOperation> Create(OperationClass kind, Editor& editor) = 0;
};

}  // namespace editor
