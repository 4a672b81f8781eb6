#pragma once
// The 3-D work's entry point: the renaming table read at start-up and the texture loader the open
// plan's textures go through.
namespace editor {
class Plugins;
}

namespace threed {

void Register(editor::Plugins& plugins);

}  // namespace threed
