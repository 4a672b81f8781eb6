#pragma once
// The roof window as the registry's roof palette: made on first use as a tool window of the plan
// window, kept while the registry lives, and answering the editor's getters and setters.
#include <functional>

#include "editor/plugins.h"
#include "model/point.h"

class QWidget;

namespace roofs {

// Once per registry; later calls change nothing. canvasScreenPos answers where the window goes when it is
// made: the screen position in twips of the plan canvas's corner below the plan toolbar.
void RegisterYaneForms(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner,
                       std::function<model::Point()> canvasScreenPos);

}  // namespace roofs
