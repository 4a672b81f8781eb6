#pragma once
// The text input object: it docks the text palette while it lives, snaps the pointer it is handed and
// makes nothing. Texts are placed by the plan editor's own text command; no command makes this object.
#include <array>
#include <cstdint>
#include <optional>

#include "editor/editor.h"
#include "editor/input_operation.h"
#include "model/point.h"

namespace annotations {

class OpTextClass final : public editor::InputOperation {
  public:
    explicit OpTextClass(editor::Editor& e);
    ~OpTextClass() override;
    OpTextClass(const OpTextClass&) = delete;
    OpTextClass& operator=(const OpTextClass&) = delete;

    editor::OperationClass Class() const override { return editor::OperationClass::OpTextClass; }
    void InitCommand(std::optional<int16_t>) override {}
    void MouseDown(const editor::PointerEvent& event) override { Snap(event); }
    void MouseMove(const editor::PointerEvent& event) override { Snap(event); }
    void DoubleClick() override {}
    void Redraw() override {}
    void CancelCommand() override;

    // The members of the line tool; nothing changes them.
    int16_t InputState = 0;
    int16_t StartArrow = 0;
    int16_t EndArrow = 0;
    int32_t LineWidth = 0;
    int16_t DashStyle = 0;
    std::array<model::Point, 2> RubberPoints{};

  private:
    void Snap(const editor::PointerEvent& event);

    editor::Editor& e_;
};

}  // namespace annotations
