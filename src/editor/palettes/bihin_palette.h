#pragma once
// The fixture palette of the side windows.
#include <cstdint>
#include <string>

#include "editor/side_windows.h"

namespace editor {

struct BihinSize {
    int32_t width = 0;
    int32_t depth = 0;
    int32_t height = 0;
};

class BihinPalette : public SidePalette {
  public:
    // kSelect while a placed fixture is shown, else the input mode's key.
    virtual void SetMode(const std::string& mode) { Record("SetMode", mode); }
    // Shows the catalogue entry of that code.
    virtual void SetBihin(int16_t code) { Record("SetBihin", code); }
    // The code of the chosen entry, -1 none.
    virtual int16_t GetBihinType() const { return -1; }
    virtual BihinSize GetBihinSize() const { return {}; }
    virtual void SetBihinSize(const BihinSize& size) {
        Record("SetBihinSize", size.width, size.depth, size.height);
    }
    virtual void LockPanel(bool locked) { Record("LockPanel", locked); }
    // No entry chosen.
    virtual void SelClear() { Record("SelClear"); }
};

inline BihinPalette& BihinPaletteOf(SideWindows& windows) {
    return PaletteAs<BihinPalette>(windows, SideWindow::BihinSelectForm);
}

}  // namespace editor
