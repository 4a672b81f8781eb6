#pragma once
// The editor's own pictures, drawn at start-up: the toolbar's image list, the mode palette's ribbons
// and the program icon.
#include <QIcon>

#include "summary/forms/toolbar_images.h"

namespace shell {

// The images of the plan toolbar by key (kNewFile, ...).
summary::ToolbarImageList MakeToolbarImages();
// The ribbon pictures of the mode palette: room, fitting, fixture, exterior and text input.
QIcon ModeRibbonIcon(int ribbon);
QIcon ProgramIcon();

}  // namespace shell
