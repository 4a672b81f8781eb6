#pragma once
// The underlay pictures the plan window shows, which the underlay subsystem fills in once it registers.
#include "editor/plugins.h"

namespace editor {

class UnderlayWindow {
  public:
    virtual ~UnderlayWindow() = default;
    // Empties the four underlay pictures.
    virtual void ClearShitaePictures() {}
};

// The one lent the registry (Plugins::Lend<UnderlayWindow>), else one that does nothing.
inline UnderlayWindow& UnderlayWindowOf(const Plugins& plugins) {
    static UnderlayWindow none;
    UnderlayWindow* lent = plugins.Lent<UnderlayWindow>();
    return lent != nullptr ? *lent : none;
}

}  // namespace editor
