#pragma once
// The fitting palette of the side windows, and the options a fitting takes from it.
#include <cstdint>
#include <string>

#include "editor/command_keys.h"
#include "editor/side_windows.h"

namespace fittings {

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

class TateguPalette : public editor::SidePalette {
  public:
    virtual TateguChoice GetChoice() { return {}; }
    // Each takes True to lock or set, False to release.
    virtual void LockSize(bool locked) { Record("LockSize", locked); }
    virtual void LockPanel(bool locked) { Record("LockPanel", locked); }
    virtual void SetModifyMode(bool on) { Record("SetModifyMode", on); }
    // Adapts the width list to fitting input mode 0 or 1.
    virtual void InputMode(int16_t mode) { Record("InputMode", mode); }
    // Shows the height; 0 shows the palette's default.
    virtual void SetHight(int32_t height) { Record("SetHight", height); }
    // Shows the current fitting's settings for its modification.
    virtual void SetupModifyTategu() { Record("SetupModifyTategu"); }
    // Presses the type's button; no rule runs.
    virtual void SetTateguButton(int16_t type) { Record("SetTateguButton", type); }
    // kInputMode or kSelectMode: which command the fitting tool key starts.
    virtual std::string GetMode() { return std::string(editor::keys::kInputMode); }
    // Draws the picture list again, as the environment settings may have changed.
    virtual void ReLoad() { Record("ReLoad"); }
};

inline TateguPalette& TateguPaletteOf(editor::SideWindows& windows) {
    return editor::PaletteAs<TateguPalette>(windows, editor::SideWindow::TateguSelectForm);
}

}  // namespace fittings
