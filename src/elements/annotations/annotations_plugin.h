#pragma once
// The annotations (dimensions and texts) plug into the editor here.
namespace editor {
class Plugins;
}

namespace annotations {

void Register(editor::Plugins& plugins);

}  // namespace annotations
