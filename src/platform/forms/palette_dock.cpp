/*
 * Sends a palette's showing and hiding to the dock when there is one, and to the widget itself
 * otherwise.
 */
#include "platform/forms/palette_dock.h"

#include <QWidget>

namespace platform {

void ShowPalette(PaletteDock* dock, QWidget* palette) {
    if (dock != nullptr)
        dock->DockPalette(palette);
    else
        palette->show();
}

void HidePalette(PaletteDock* dock, QWidget* palette) {
    if (dock != nullptr)
        dock->ReleasePalette(palette);
    else
        palette->hide();
}

}  // namespace platform
