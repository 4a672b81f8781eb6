/*
 * Runs the Option menu's settings commands, handing the dialog's outcome to the registered
 * settings steps.
 */
#include "shell/option_menu.h"

#include "editor/plugins.h"
#include "model/env_settings.h"

namespace shell {

void mnuOption_Env_Click(PlanWindow& w, const EnvironmentDialogRun& showDialog) {
    const model::EnvSettings& env = w.run.app.env;
    // Must be taken before the dialog and the re-reading: env is a reference and shows the new
    // values afterwards, leaving the steps nothing to compare.
    const editor::EnvironmentBefore before{env.EnvHeyaZokuseiFile, env.EnvJouUnit, env.EnvRoomNameSize};
    const bool read = showDialog();
    if (read) model::ReadEnvSettings(w.run.app, w.clock());
    w.view.SetWaitPointer(true);
    if (read) {
        for (const editor::Plugins::SettingsStep& step : w.run.plugins.SettingsSteps())
            step(w.editor, before);
    }
    w.view.SetWaitPointer(false);
    DrawZumen(w);
}

void mnuTateguProp_Click(PlanWindow& w) {
    static_cast<void>(editor::RunPlugged(w.editor, kTateguZokusei));
}

}  // namespace shell
