#pragma once
// The 3-D model build's entry point: the perspective build registered as editor::keys::kMake3DScene,
// into the run's scene, which the kinds' rows of the registry build into (editor::SceneBuildRow); and
// the whole-model builder and the elevations' renderer that output asks for.
namespace editor {
class Plugins;
}

namespace threed::build {

void Register(editor::Plugins& plugins);
// The builders output registers (print::OutputModel's row) and the renderer of sheet elevations, for
// as long as a plan window lives.
void RegisterOutputModel(editor::Plugins& plugins);

}  // namespace threed::build
