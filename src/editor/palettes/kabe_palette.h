#pragma once
// The wall palette of the side windows.
#include <cstdint>

#include "editor/side_windows.h"
#include "model/indices.h"

namespace editor {

class KabePalette : public SidePalette {
  public:
    virtual void ChangeKai(model::FloorIndex kai) { Record("ChangeKai", kai); }
};

inline KabePalette& KabePaletteOf(SideWindows& windows) {
    return PaletteAs<KabePalette>(windows, SideWindow::KabeSelectForm);
}

}  // namespace editor
