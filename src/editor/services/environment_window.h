#pragma once
// The environment settings dialog the strip opens, which its own subsystem registers once it exists.
#include "editor/plugins.h"

namespace editor {

class EnvironmentWindow {
  public:
    virtual ~EnvironmentWindow() = default;
    // The environment settings dialog ("環境設定...").
    virtual void ShowEnvironmentDialog() {}
};

// The one lent the registry (Plugins::Lend<EnvironmentWindow>), else one that does nothing.
inline EnvironmentWindow& EnvironmentWindowOf(const Plugins& plugins) {
    static EnvironmentWindow none;
    EnvironmentWindow* lent = plugins.Lent<EnvironmentWindow>();
    return lent != nullptr ? *lent : none;
}

}  // namespace editor
