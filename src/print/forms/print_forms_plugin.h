#pragma once
// The printer printing's logic asks, lent to the registry: the Qt printer of the run and the clipboard of the
// metafile copy.
#include "editor/plugins.h"

namespace print {

void RegisterPrinter(editor::Plugins& plugins);

}  // namespace print
