#pragma once
// The design summary's windows: the dialog of the toolbar key, Shift+Ctrl+G and the hidden option item,
// and the hidden menu item that shows the settings save dialog.
#include <QWidget>

#include "editor/editor.h"
#include "editor/plugins.h"

namespace design_summary {

void RegisterForms(editor::Plugins& plugins, QWidget* owner);

// Loads the dialog, fills it, shows it modally; OK marks the property record changed.
void ShowDesignSummary(editor::Editor& e, QWidget* owner);

}  // namespace design_summary
