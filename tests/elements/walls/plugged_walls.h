#pragma once
// The walls registered in a fixture's own registry, their inputs reached by its editor and their
// recording palette in its side windows.
#include "editor/editor.h"
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "elements/walls/walls_plugin.h"

namespace walls_testing {

inline void PlugWalls(editor::Plugins& plugins, editor::Editor& e, editor::RecordingSideWindows& windows) {
    walls::Register(plugins);
    e.services.walls = plugins.Services().walls;
    windows.UseRegistered(plugins);
}

}  // namespace walls_testing
