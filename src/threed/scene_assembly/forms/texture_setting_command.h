#pragma once
// The Option menu's "ﾃｸｽﾁｬ設定": the initial-textures dialog over the open plan and the run's scene.
#include <string_view>

#include "editor/plugins.h"
#include "threed/scene_assembly/forms/set_texture_form.h"

namespace threed {

// The texture browser the dialogs choose with; the program sets it.
struct ThreedTextureBrowser {
    TextureChooser choose;
};

void RegisterTextureSettingForms(editor::Plugins& plugins);

}  // namespace threed
