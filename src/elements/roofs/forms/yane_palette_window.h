#pragma once
// The roof window as the registry's roof palette: made on first use as a tool window of the plan
// window, kept while the registry lives, and answering the editor's getters and setters.
#include <functional>

#include "editor/plugins.h"

class QWidget;

namespace roofs {

// Once per registry; later calls change nothing.
void RegisterYaneForms(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner);

}  // namespace roofs
