#pragma once
// The stairs input: the walking line is clicked vertex by vertex with the stairs drawn as a band that
// follows the pointer; a double click or a click on the last vertex makes one stairs element, and the
// input is ready for the next stairs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/input_operation.h"

namespace stairs {

// What the operation asks of the stairs palette.
struct KaidanPaletteLink {
    std::function<std::string()> widthText;  // the text of the width field
    std::function<void()> hide;
};

class OpKaidanClass final : public editor::InputOperation {
  public:
    OpKaidanClass(editor::Editor& e, KaidanPaletteLink palette) : e_(e), palette_(std::move(palette)) {}

    editor::OperationClass Class() const override { return editor::OperationClass::OpKaidanClass; }
    void InitCommand(std::optional<int16_t> mode) override;
    void MouseDown(const editor::PointerEvent& event) override;
    void MouseMove(const editor::PointerEvent& event) override;
    void DoubleClick() override;
    // The band is a preview the editor puts back after every redraw.
    void Redraw() override {}
    void CancelCommand() override;

    int16_t State = 0;  // 0 waiting for the first vertex, 1 collecting
    std::vector<model::Point> Points = std::vector<model::Point>(11);
    int16_t Current = 0;  // the rubber-band point; the points before it are fixed
    int16_t Width = 0;

  private:
    model::Point Snapped(const editor::PointerEvent& event);
    void ReadWidth(bool beepOnRefusal);
    bool CheckKaidanDirection(model::Point p) const;
    bool AtLastVertex() const;
    void Draw();
    void Finish(model::Point mark);
    void NewKaidan();

    editor::Editor& e_;
    KaidanPaletteLink palette_;
};

}  // namespace stairs
