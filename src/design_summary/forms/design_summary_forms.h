#pragma once
// The design summary's windows: the hidden menu item that shows the settings save dialog.
#include <QWidget>

#include "editor/plugins.h"

namespace design_summary {

void RegisterForms(editor::Plugins& plugins, QWidget* owner);

}  // namespace design_summary
