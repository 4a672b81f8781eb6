#pragma once
// The stairs subsystem's entry: its plan painters, its answers to the editor's picks and builds, and
// its input object.
#include "editor/plugins.h"

namespace stairs {

void Register(editor::Plugins& plugins);

}  // namespace stairs
