/*
 * Ties the texture setting menu command to the initial-texture dialog, run modally over the plan
 * of the editor it is called with.
 */
#include "threed/scene_assembly/forms/texture_setting_command.h"

#include <QApplication>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "threed/scene_home.h"

namespace threed {

void RegisterTextureSettingForms(editor::Plugins& plugins) {
    // The handler keeps a reference to plugins and looks up the scene and chooser on each run.
    plugins.AddCommand(editor::keys::kMnuPersSetting, [&plugins](editor::Editor& e) {
        InitialTexturesPlace place{e.plan,           plugins.Keep<SceneHome>().Of(e.plan),
                                   e.app.dataFolder, e.app.programFolder,
                                   e.app.prompt,     plugins.Keep<ThreedTextureBrowser>().choose};
        SetTextureForm form(std::move(place), QApplication::activeWindow());
        form.exec();
    });
}

}  // namespace threed
