#pragma once
// Plan units per canvas pixel of the view, as the plan canvas's drawing context holds them.
#include "editor/editor.h"

namespace editor {

inline double ViewZoomX(const Editor& e) {
    return e.view.PlanContext().ZoomX;
}

inline double ViewZoomY(const Editor& e) {
    return e.view.PlanContext().ZoomY;
}

}  // namespace editor
