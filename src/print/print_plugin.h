#pragma once
// Printing's entry point: its run state, the figure source of sheet pages and the command
// kCalcZumenExtents, and the plan window's metafile copy kMnuCopytoWMF_Click.
#include "editor/plugins.h"

namespace print {

void Register(editor::Plugins& plugins);

}  // namespace print
