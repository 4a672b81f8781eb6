#pragma once
// What printing's logic asks, lent to the registry: the Qt printer of the run, the clipboard of the
// metafile copy and the image export window.
#include "editor/plugins.h"

namespace print {

void RegisterPrinter(editor::Plugins& plugins);

}  // namespace print
