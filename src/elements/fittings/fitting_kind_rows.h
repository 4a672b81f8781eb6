#pragma once
// The fittings' row of the editor's per-kind table: a moved fitting's designation, the width a size
// handle gives it, the opening side a mirror turns and the designation label a transform places again.
#include "editor/editor.h"
#include "editor/plugins.h"

namespace fittings {

void AddFittingKindRows(editor::Plugins& plugins);

// The fitting's designation label placed one text height across its host edge from the midpoint of
// its first two vertices, measured in the plan canvas's current font.
void PlaceTateguKosyou(editor::Editor& e, model::ElementIndex element);

}  // namespace fittings
