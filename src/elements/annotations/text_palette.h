#pragma once
// The text palette of the side windows: the style of new texts and of the text under edit.
#include <cstdint>

#include "editor/side_windows.h"
#include "model/indices.h"
#include "platform/canvas_types.h"

namespace annotations {

// What the palette shows of one text.
struct TextInfo {
    platform::CanvasFont font;
    platform::Color foreColor = platform::Rgb(0, 0, 0);
    platform::Color backColor = platform::Rgb(255, 255, 255);
    int16_t align = 0;  // the stored code: horizontal in bits 0-1, vertical in (align / 8) and 3
    bool filled = true;
};

class TextPalette : public editor::SidePalette {
  public:
    // Shows the font, size, style, alignment, fill and colours of a text element.
    virtual void SetText(model::ElementIndex element) { Record("SetText", element); }
    // The settings a new text takes. Defaults: 9 points, left, black on white, filled.
    virtual float GetFontSize() { return 9.0f; }
    // 0 left, 1 right, 2 centre.
    virtual int16_t GetAlign() { return 0; }
    virtual platform::Color GetForeColor() { return platform::Rgb(0, 0, 0); }
    virtual platform::Color GetBackColor() { return platform::Rgb(255, 255, 255); }
    // The font's name, bold, italic and underline; its size is GetFontSize.
    virtual platform::CanvasFont GetFont() { return {}; }
    // The no-fill check box.
    virtual bool GetNoFill() { return false; }
    virtual void SetTextInfo(const TextInfo&) { Record("SetTextInfo"); }
};

inline TextPalette& TextPaletteOf(editor::SideWindows& windows) {
    return editor::PaletteAs<TextPalette>(windows, editor::SideWindow::TextSelectForm);
}

}  // namespace annotations
