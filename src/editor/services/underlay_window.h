#pragma once
// The underlay pictures the plan window shows and the editor that prepares them, which the underlay
// subsystem lends once it registers; and what the plan window does once an edit finished.
#include <cstdint>

#include "editor/plugins.h"

namespace editor {

// What the underlay editor does once it first shows: nothing more, or the image load or the scan.
enum class ShitaeStart { Open, Load, Scan };

class UnderlayWindow {
  public:
    virtual ~UnderlayWindow() = default;
    // Empties the four underlay pictures.
    virtual void ClearShitaePictures() {}
    // The underlay editor on slot 0 (site plan) or 1 to 3 (floors), started by `command`: true when
    // the user finished and the slot holds the picture and its rectangle; false when cancelled, and
    // while nobody lends one.
    virtual bool cmdShitae(ShitaeStart command, int16_t slot) {
        static_cast<void>(command);
        static_cast<void>(slot);
        return false;
    }
};

// What a finished edit asks of the plan window, which lends it: the underlay shown with the Display
// menu's switch checked, and the mode palette's exterior ribbon pressed (one that is down already runs
// nothing again). While none is lent: nothing.
class UnderlayDisplay {
  public:
    virtual ~UnderlayDisplay() = default;
    virtual void ShowUnderlay() {}
    virtual void PressExteriorRibbon() {}
};

inline UnderlayDisplay& UnderlayDisplayOf(const Plugins& plugins) {
    static UnderlayDisplay none;
    UnderlayDisplay* lent = plugins.Lent<UnderlayDisplay>();
    return lent != nullptr ? *lent : none;
}

// The one lent the registry (Plugins::Lend<UnderlayWindow>), else one that does nothing.
inline UnderlayWindow& UnderlayWindowOf(const Plugins& plugins) {
    static UnderlayWindow none;
    UnderlayWindow* lent = plugins.Lent<UnderlayWindow>();
    return lent != nullptr ? *lent : none;
}

}  // namespace editor
