#pragma once
// The one file of the forms that names the subsystems: their palettes join the registry once the frame
// that docks them is there.
#include <functional>

#include "editor/plugins.h"
#include "platform/forms/palette_dock.h"

namespace shell {

// editorOf gives the run's editor, which the palettes' buttons act on; none while there is none.
void RegisterSubsystemForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf);

}  // namespace shell
