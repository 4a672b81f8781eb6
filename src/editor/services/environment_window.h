#pragma once
// The environment settings dialogs of the plan window: the full one the strip and the Option menu open,
// and the quick one a new plan starts with.
#include <cstdint>

#include "editor/plugins.h"

namespace editor {

class EnvironmentWindow {
  public:
    virtual ~EnvironmentWindow() = default;
    // The environment settings dialog ("環境設定...").
    virtual void ShowEnvironmentDialog() {}
    // The drawing-settings quick dialog ("描画設定") with the grid type of the module made current.
    virtual void ShowGridChooser(int16_t module) { static_cast<void>(module); }
};

// The one lent the registry (Plugins::Lend<EnvironmentWindow>), else one that does nothing.
inline EnvironmentWindow& EnvironmentWindowOf(const Plugins& plugins) {
    static EnvironmentWindow none;
    EnvironmentWindow* lent = plugins.Lent<EnvironmentWindow>();
    return lent != nullptr ? *lent : none;
}

}  // namespace editor
