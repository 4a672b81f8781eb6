#pragma once
// The text palette of the side windows.
#include "editor/side_windows.h"
#include "model/indices.h"

namespace editor {

class TextPalette : public SidePalette {
  public:
    // Shows the font, size, style, alignment, fill and colours of a text element.
    virtual void SetText(model::ElementIndex element) = 0;
};

inline TextPalette& TextPaletteOf(SideWindows& windows) {
    return PaletteAs<TextPalette>(windows, SideWindow::TextSelectForm);
}

}  // namespace editor
