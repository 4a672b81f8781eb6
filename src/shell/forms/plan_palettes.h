#pragma once
// The side windows of the plan window: each the palette a subsystem registered for it, docked into the
// frame's palette pane; the windows of subsystems still to come are recording palettes.
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "model/env_settings.h"

namespace shell {

// The palettes registered in the run's registry (Plugins::AddSidePalette); a window nobody registered
// gets its stand-in.
class PlanSideWindows final : public editor::SideWindows {
  public:
    // env: the run's settings, which the registered recording palettes read (the text palette's style).
    explicit PlanSideWindows(const editor::Plugins& plugins, const model::EnvSettings* env = nullptr)
        : plugins_(plugins) {
        others_.log.sink = [](const std::string&) {};  // the program keeps no list of the calls
        others_.UseRegistered(plugins, env);
    }

    void Dock(editor::SideWindow window) override;
    editor::SidePalette& Palette(editor::SideWindow window) override;

  private:
    const editor::Plugins& plugins_;
    editor::RecordingSideWindows others_;
};

}  // namespace shell
