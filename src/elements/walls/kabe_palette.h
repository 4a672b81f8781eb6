#pragma once
// The wall palette of the side windows.
#include <cstdint>

#include "editor/side_windows.h"
#include "model/indices.h"

namespace walls {

class KabePalette : public editor::SidePalette {
  public:
    virtual void ChangeKai(model::FloorIndex kai) { Record("ChangeKai", kai); }
};

inline KabePalette& KabePaletteOf(editor::SideWindows& windows) {
    return editor::PaletteAs<KabePalette>(windows, editor::SideWindow::KabeSelectForm);
}

}  // namespace walls
