#pragma once
// The one file of the forms that names the subsystems: their palettes and dialogs join the registry once
// the frame that docks them and the window that owns them are there, before the window's editor is made.
#include <QWidget>
#include <functional>

#include "editor/plugins.h"
#include "model/point.h"
#include "platform/forms/palette_dock.h"

namespace shell {

// editorOf gives the run's editor, which the palettes' buttons act on; none while there is none. owner:
// the plan window, which owns the subsystems' dialogs; canvasScreenPos: where its floating palettes go.
void RegisterSubsystemForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf, QWidget* owner,
                            std::function<model::Point()> canvasScreenPos);

}  // namespace shell
