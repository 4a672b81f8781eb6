#pragma once
// The dimension input: two clicks give the measured points, the pointer then pulls the dimension line
// out parallel to them, and a third click places it with the measured length as its text.
#include <array>
#include <cstdint>

#include "editor/editor.h"
#include "editor/input_operation.h"
#include "model/point.h"

namespace annotations {

class OpSunpouClass final : public editor::InputOperation {
  public:
    explicit OpSunpouClass(editor::Editor& e) : e_(e) {}

    editor::OperationClass Class() const override { return editor::OperationClass::OpSunpouClass; }
    void InitCommand(std::optional<int16_t> mode) override;
    void MouseDown(const editor::PointerEvent& event) override;
    void MouseMove(const editor::PointerEvent& event) override;
    void DoubleClick() override {}
    // The band and the preview are kept with the picture and come back with every redraw by themselves.
    void Redraw() override {}
    void CancelCommand() override;

    // 0 waits for the first point, 1 follows the second, 2 pulls the dimension line out.
    int16_t Step = 0;
    std::array<model::Point, 3> Points{};  // P0, P1 and the offset point P2
    model::Point LastPointer;

  private:
    model::Point Snapped(const editor::PointerEvent& event);
    void ShowBand();
    void ShowDimension();
    void Place();

    editor::Editor& e_;
};

// The offset point: on the perpendicular bisector of p0-p1, level with the pointer across the line.
model::Point SunpouOffsetPoint(model::Point p0, model::Point p1, model::Point pointer);

}  // namespace annotations
