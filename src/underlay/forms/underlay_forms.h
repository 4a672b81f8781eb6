#pragma once
// The underlay editor's windows: the window the plan window calls (editor::UnderlayWindow, lent to
// the registry), which opens frmShitae on a slot of the plan screen and empties the slots.
#include <QWidget>
#include <functional>

#include "editor/editor.h"
#include "editor/plugins.h"

namespace underlay {

void RegisterForms(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner);

}  // namespace underlay
