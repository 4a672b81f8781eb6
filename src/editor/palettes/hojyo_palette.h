#pragma once
// The auxiliary-line palette of the side windows.
#include <cstdint>
#include <optional>

#include "editor/side_windows.h"

namespace editor {

class HojyoPalette : public SidePalette {
  public:
    // The offset distance in mm (a box without a number reads as the grid module); none when the
    // number does not fit 32 bits.
    virtual std::optional<int32_t> GetOffset() = 0;
};

inline HojyoPalette& HojyoPaletteOf(SideWindows& windows) {
    return PaletteAs<HojyoPalette>(windows, SideWindow::HojyoForm);
}

}  // namespace editor
