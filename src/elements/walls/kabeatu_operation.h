#pragma once
// The wall-thickness input: two clicks draw a mark of the palette's thickness, each confirmed by the
// question the palette asks before thick walls change. While it runs the band follows the pointer.
#include <cstdint>
#include <functional>

#include "editor/editor.h"
#include "editor/input_operation.h"
#include "elements/walls/walls_run.h"

namespace walls {

// What the operation asks of its palette.
struct KabeatuPaletteLink {
    std::function<void()> dock;         // hide, dock and show the palette
    std::function<int16_t()> widthMag;  // 1, 2, 3 or 0
    std::function<void()> unload;       // the operation is released
};

class OpKabeatuClass final : public editor::InputOperation {
  public:
    OpKabeatuClass(editor::Editor& e, WallsRun& run, KabeatuPaletteLink palette)
        : e_(e), run_(run), palette_(std::move(palette)) {}
    ~OpKabeatuClass() override;

    editor::OperationClass Class() const override { return editor::OperationClass::OpKabeatuClass; }
    void InitCommand(std::optional<int16_t> mode) override;
    void MouseDown(const editor::PointerEvent& event) override;
    void MouseMove(const editor::PointerEvent& event) override;
    void DoubleClick() override {}
    void Redraw() override {}
    void CancelCommand() override {}

    int16_t Step = 0;
    std::array<model::Point, 2> Points{};
    int16_t Thickness = 0;

  private:
    void DrawKabeatuRubber();
    model::Point Snapped(const editor::PointerEvent& event);

    editor::Editor& e_;
    WallsRun& run_;
    KabeatuPaletteLink palette_;
};

// The question asked before thick walls change; true for Yes.
bool AskKabeatuChange(platform::Prompt& prompt);

}  // namespace walls
