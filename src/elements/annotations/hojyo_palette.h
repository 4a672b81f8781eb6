#pragma once
// The auxiliary-line palette of the side windows: the line type of new lines, the offset distance and
// the tool bar of the auxiliary-line commands (kSelectMode, kPoint2Mode, kParaMode, kAutoMode).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/side_windows.h"

namespace annotations {

class HojyoPalette : public editor::SidePalette {
  public:
    // The offset distance in mm (a box without a number reads as the grid module); none when the
    // number does not fit 32 bits.
    virtual std::optional<int32_t> GetOffset() { return std::nullopt; }
    // 2 when the grid axis is chosen, else 1.
    virtual int16_t GetLineType() { return 1; }
    // The palette in front with its distance selected, ready for the next number.
    virtual void NextOffset() { Record("NextOffset"); }
    // Shows the panel of a tool key.
    virtual void SetPanel(std::string_view key) { Record("SetPanel", key); }
    // Without the palette the tool bar keeps one pressed key.
    virtual bool ToolPressed(std::string_view key) { return pressedTool_ == key; }
    virtual void SetToolPressed(std::string_view key, bool pressed) {
        Record(pressed ? "Press" : "Release", key);
        if (pressed)
            pressedTool_ = key;
        else if (pressedTool_ == key)
            pressedTool_.clear();
    }

  private:
    std::string pressedTool_;
};

inline HojyoPalette& HojyoPaletteOf(editor::SideWindows& windows) {
    return editor::PaletteAs<HojyoPalette>(windows, editor::SideWindow::HojyoForm);
}

}  // namespace annotations
