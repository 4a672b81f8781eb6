#pragma once
// The build behind the plan window's perspective and interior views, under the shared wait window.
#include "editor/editor.h"
#include "threed/scene_assembly/build_home.h"

namespace threed::build {

inline constexpr const char* kBuildMessage = "３次元データ作成中．．．";
inline constexpr const char* kBuildStoppedMessage = "エラーにより中断しました。";

// The scene of the plan built anew. A failure closes the wait window, puts the pointer back, leaves
// Model3DReady 0, logs its reason and tells the user.
void Make3DScene(editor::Editor& e, BuildHome& home);

}  // namespace threed::build
