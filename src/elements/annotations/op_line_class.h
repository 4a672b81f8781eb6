#pragma once
// The line tool: lines, boxes and continuous lines drawn with two presses each (a continuous line goes
// on from the last point until a press on that point or a right press ends it). The pointer is snapped,
// an inverted rubber band with its length labels follows it, and each line, box or segment becomes one
// line element with its own line record, undo step and last-input entry. The look comes from the line
// palette, read at the first press and at every move; the tool docks the palette when it is made and
// unloads it when it goes.
#include <array>
#include <cstdint>
#include <optional>

#include "editor/editor.h"
#include "editor/input_operation.h"
#include "model/point.h"

namespace annotations {

enum LineInputState : int16_t {
    LineStateWaitLine = 0,   // line: waiting for the first point
    LineStateLineEnd = 1,    // line: rubber line from P0 to the pointer
    LineStateWaitBox = 2,    // box: waiting for the first corner
    LineStateBoxCorner = 3,  // box: rubber rectangle from P0 to the pointer
    LineStateWaitPoly = 4,   // continuous line: waiting for the first point
    LineStatePolyNext = 5,   // continuous line: rubber line from the last point to the pointer
};

class OpLineClass final : public editor::InputOperation {
  public:
    explicit OpLineClass(editor::Editor& e);
    ~OpLineClass() override;
    OpLineClass(const OpLineClass&) = delete;
    OpLineClass& operator=(const OpLineClass&) = delete;

    editor::OperationClass Class() const override { return editor::OperationClass::OpLineClass; }
    // 0 line, 1 box, 2 continuous line: the palette's mode button is pressed once, and the tool waits
    // in the mode the palette then reports.
    void InitCommand(std::optional<int16_t> mode) override;
    void MouseDown(const editor::PointerEvent& event) override;
    void MouseMove(const editor::PointerEvent& event) override;
    void DoubleClick() override {}
    // The rubber band comes back with the picture by itself; the labels are laid out again.
    void Redraw() override;
    void CancelCommand() override;

    int16_t InputState = LineStateWaitLine;
    int16_t StartArrow = 0;
    int16_t EndArrow = 0;
    int32_t LineWidth = 0;  // points; 0 the thinnest
    int16_t DashStyle = 0;
    std::array<model::Point, 2> RubberPoints{};  // P0 and P1
    model::Point LastRubberPoint;

  private:
    model::Point Snapped(const editor::PointerEvent& event);
    void ReadStyle();
    void ShowBand();
    void ShowLabels();
    void FirstPoint(model::Point p);
    // The element of the points with a record of the tool's look; false when the pool is full.
    bool MakeLine(std::initializer_list<model::Point> points, int16_t shape);
    void EndLine(const editor::PointerEvent& event);
    void EndBox(const editor::PointerEvent& event);
    void NextSegment(const editor::PointerEvent& event);

    editor::Editor& e_;
};

}  // namespace annotations
