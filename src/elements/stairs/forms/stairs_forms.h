#pragma once
// The stairs palette and the stairs dialog as the registry's: the palette docked in the frame's pane
// for the stairs command, the dialog opened by the kEditKaidan step on the one selected stairs.
#include <functional>

#include "editor/plugins.h"
#include "platform/forms/palette_dock.h"

namespace stairs {

// Once per registry; later calls change nothing.
void RegisterStairsForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                         std::function<editor::Editor*()> editorOf);

// The stairs dialog on the one stairs element selected on the current floor; nothing without one.
void EditSelectedKaidan(editor::Editor& e);

}  // namespace stairs
