#pragma once
// What the underlay editor asks of its window: the view picMain to draw on, and to show what changed
// in the state (the palette, the shapes, the scroll bars) or to end the modal show. The window
// implements it; tests fake it.
#include <cstdint>

#include "platform/canvas.h"

namespace underlay {

class ShitaeView {
  public:
    virtual ~ShitaeView() = default;
    // picMain, whose client size in pixels is the view's size (15 twips a pixel).
    virtual platform::Canvas& MainCanvas() = 0;
    // Buttons, guide, frame, menus and the area-zoom toggle of the state's palette.
    virtual void ShowPalette() = 0;
    // The state's shapes over the view.
    virtual void ShowShapes() = 0;
    // The state's scroll values on the bars; the editor has locked the bars' tags meanwhile.
    virtual void ShowScrollValues(int16_t horizontal, int16_t vertical) = 0;
    // Hides the window, which ends its modal show.
    virtual void HideWindow() = 0;
};

}  // namespace underlay
