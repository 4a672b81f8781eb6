#pragma once
// The wall palette and the wall-thickness palette as the registry's palettes: made on first show,
// docked into the frame's palette pane, and shown while the editor is in their states.
#include <functional>

#include "editor/plugins.h"
#include "platform/forms/palette_dock.h"

namespace walls {

// Once per registry; later calls change nothing.
void RegisterPalettes(editor::Plugins& plugins, platform::PaletteDock* dock,
                      std::function<editor::Editor*()> editorOf);

}  // namespace walls
