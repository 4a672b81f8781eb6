#pragma once
// The wiring of the subsystems: the one place that names them.
#include "editor/plugins.h"

namespace shell {

// The core arms, then every subsystem's rows; the program calls it once as the run starts.
void RegisterSubsystems(editor::Plugins& plugins);

}  // namespace shell
