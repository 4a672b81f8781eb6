#pragma once
// The annotations' rows of the editor's per-kind table: a dimension's text follows the length its size
// handle gives it and its vertex order stays; a line of the line tool can lose a vertex.
#include "editor/plugins.h"

namespace annotations {

void AddAnnotationKindRows(editor::Plugins& plugins);

}  // namespace annotations
