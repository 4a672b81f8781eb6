#pragma once
// The links to other programs: the Help menu's documents and web pages, and the lumber take-off's
// hand-over.
namespace editor {
class Plugins;
}

namespace peers {

void Register(editor::Plugins& plugins);

}  // namespace peers
