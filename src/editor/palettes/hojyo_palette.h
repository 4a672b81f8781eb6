#pragma once
// The auxiliary-line palette of the side windows: the line type of new lines, the offset distance and
// the tool bar of the auxiliary-line commands ("select", "point2", "para", "auto").
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/side_windows.h"

namespace editor {

class HojyoPalette : public SidePalette {
  public:
    // The offset distance in mm (a box without a number reads as the grid module); none when the
    // number does not fit 32 bits.
    virtual std::optional<int32_t> GetOffset() = 0;
    // 2 when the grid axis is chosen, else 1.
    virtual int16_t GetLineType() = 0;
    // The palette in front with its distance selected, ready for the next number.
    virtual void NextOffset() = 0;
    // Shows the panel of a tool key.
    virtual void SetPanel(std::string_view key) = 0;
    virtual bool ToolPressed(std::string_view key) = 0;
    virtual void SetToolPressed(std::string_view key, bool pressed) = 0;
};

inline HojyoPalette& HojyoPaletteOf(SideWindows& windows) {
    return PaletteAs<HojyoPalette>(windows, SideWindow::HojyoForm);
}

}  // namespace editor
