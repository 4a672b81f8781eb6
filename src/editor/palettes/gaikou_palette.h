#pragma once
// The exterior palette of the side windows.
#include <cstdint>

#include "editor/side_windows.h"

namespace editor {

class GaikouPalette : public SidePalette {
  public:
    // 0 compact, 1 with the part list, 2 compact with level and height fields.
    virtual void SetMode(int16_t mode) { Record("SetMode", mode); }
    // The height and the height above ground of new exterior areas, in mm; 0 when a box holds no number
    // that fits 32 bits.
    virtual int32_t GetHeight() const { return 0; }
    virtual int32_t GetGLHeight() const { return 0; }
    // The two height fields shown with the heights of a placed part or area, in mm.
    virtual void SetGLHeight(int32_t glHeight) { Record("SetGLHeight", glHeight); }
    virtual void SetHeight(int32_t height) { Record("SetHeight", height); }
    // No part or symbol chosen.
    virtual void SelClear() { Record("SelClear"); }
};

inline GaikouPalette& GaikouPaletteOf(SideWindows& windows) {
    return PaletteAs<GaikouPalette>(windows, SideWindow::GaikouSelectForm);
}

}  // namespace editor
