#pragma once
// The 3-D model build's entry point: the perspective build registered as "Make3DScene", into the run's
// scene, which it lends the elements' 3-D steps as model::SceneBuilder while it builds.
namespace editor {
class Plugins;
}

namespace threed::build {

void Register(editor::Plugins& plugins);

}  // namespace threed::build
