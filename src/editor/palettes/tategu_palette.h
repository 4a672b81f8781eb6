#pragma once
// The fitting palette of the side windows, and the options a fitting takes from it.
#include <cstdint>

#include "editor/side_windows.h"

namespace editor {

// The options of the fitting palette that a fitting takes.
struct TateguChoice {
    int16_t kinzoku = 0;     // metal frame
    bool amido = false;      // insect screen
    bool amado = false;      // storm shutter
    bool hisashi = false;    // hood
    bool amadoType = false;  // the shutter variant
    bool kousi = false;      // lattice
    int16_t height = 0;
    int32_t uwaba = 0;  // head height
};

class TateguPalette : public SidePalette {
  public:
    virtual TateguChoice GetChoice() = 0;
    // Each takes True to lock or set, False to release.
    virtual void LockSize(bool locked) = 0;
    virtual void LockPanel(bool locked) = 0;
    virtual void SetModifyMode(bool on) = 0;
    // Adapts the width list to fitting input mode 0 or 1.
    virtual void InputMode(int16_t mode) = 0;
};

inline TateguPalette& TateguPaletteOf(SideWindows& windows) {
    return PaletteAs<TateguPalette>(windows, SideWindow::TateguSelectForm);
}

}  // namespace editor
