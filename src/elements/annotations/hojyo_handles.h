#pragma once
// The handles of the auxiliary-line select state: two at each selected line's ends, whose tags name the
// line; a dragged end slides along its line, and an end dropped on the other end frees the line.
#include "editor/editor.h"
#include "editor/plugins.h"
#include "model/indices.h"

namespace annotations {

// The two end handles of the line.
void MakeHojyoHandleMark(editor::Editor& e, model::HojyoLineIndex line);
// The handle arm of StateHojyoSelect.
void AddHojyoHandles(editor::Plugins& plugins);

}  // namespace annotations
