#pragma once
// The grid's part of the plan window: its table dialog and the snap-step buttons of the strip. The
// plan window lends its screen's buttons until a grid subsystem registers its own.
#include "editor/plugins.h"

namespace editor {

class GridWindow {
  public:
    virtual ~GridWindow() = default;
    // Closes the grid table dialog when it is open.
    virtual void CloseGridDialog() {}
    // The click of the snap-step label: the grid table dialog.
    virtual void Label1_Click() {}
    // Builds the snap-step buttons of the current grid type.
    virtual void InitGridButton() {}
    // Presses the next visible snap-step button.
    virtual void NextSnapButton() {}
};

// The one lent the registry (Plugins::Lend<GridWindow>), else one that does nothing.
inline GridWindow& GridWindowOf(const Plugins& plugins) {
    static GridWindow none;
    GridWindow* lent = plugins.Lent<GridWindow>();
    return lent != nullptr ? *lent : none;
}

}  // namespace editor
