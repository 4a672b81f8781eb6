#pragma once
// Printing's entry point: its run state, the figure source of sheet pages, the floors' extents after a
// read and by the command kCalcZumenExtents, the link image after a save, and the plan window's
// metafile copy kMnuCopytoWMF_Click.
#include "editor/plugins.h"

namespace print {

void Register(editor::Plugins& plugins);

}  // namespace print
