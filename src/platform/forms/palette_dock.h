#pragma once
// Where palette windows dock: the pane of the frame below its mode palette. Palettes of any layer get
// this interface; the frame implements it.
class QWidget;

namespace platform {

class PaletteDock {
  public:
    virtual ~PaletteDock() = default;
    // Shows the palette in the pane; a palette docked before is hidden, not destroyed.
    virtual void DockPalette(QWidget* palette) = 0;
    // Takes the palette out of the pane and hides it; its owner still owns it.
    virtual void ReleasePalette(QWidget* palette) = 0;
};

// Shows a palette in the dock's pane, or on its own where there is no dock (tests, a frameless run).
void ShowPalette(PaletteDock* dock, QWidget* palette);
// Takes a palette out of the pane, or hides it where there is no dock.
void HidePalette(PaletteDock* dock, QWidget* palette);

}  // namespace platform
