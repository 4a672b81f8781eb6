#pragma once
// Plan units per canvas pixel of the view, as the plan canvas's scale gives them.
#include "editor/editor.h"

namespace editor {

inline double ViewZoomX(const Editor& e) {
    platform::Canvas& c = e.view.PlanCanvas();
    return c.PixelWidth() > 0 ? static_cast<double>(c.ScaleWidth()) / c.PixelWidth() : 1.0;
}

inline double ViewZoomY(const Editor& e) {
    platform::Canvas& c = e.view.PlanCanvas();
    return c.PixelHeight() > 0 ? static_cast<double>(c.ScaleHeight()) / c.PixelHeight() : 1.0;
}

}  // namespace editor
