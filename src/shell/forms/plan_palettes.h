#pragma once
// The palettes of the plan window: the room palette is the real one, docked into the frame's palette
// pane and loaded when first asked for; the palettes of subsystems still to come are stand-ins.
#include <QPointer>
#include <optional>
#include <string>

#include "editor/palettes/room_palette.h"
#include "editor/plugins.h"
#include "elements/rooms/forms/room_select_form.h"
#include "elements/rooms/room_settings.h"
#include "platform/forms/palette_dock.h"
#include "shell/editor_run.h"
#include "shell/plan_window.h"
#include "shell/unbuilt_palettes.h"

namespace shell {

class RoomPaletteWindow final : public editor::RoomPalette, public RoomPaletteModes {
  public:
    RoomPaletteWindow(EditorRun& run, const rooms::RoomEnvSettings& env, platform::PaletteDock* dock);
    ~RoomPaletteWindow() override;

    // The commands the palette's buttons start; the palette loads only once they are set.
    void SetCommands(rooms::RoomCommands* commands) { commands_ = commands; }
    // Loaded on first use, as asking a window that is not loaded loads it.
    rooms::RoomSelectForm& Form() const;
    bool IsLoaded() const { return form_ != nullptr; }
    // Gives the palette the frame's pane.
    void Dock();

    void Show() override;
    void Hide() override;
    void Unload() override;
    bool IsVisible() const override;
    editor::RoomInfo GetRoomInfo() override;

    std::optional<std::string> GetMode() const override;
    void SetMode(const std::string& mode) override;
    void PressFirstShape() override;

  private:
    EditorRun& run_;
    const rooms::RoomEnvSettings& env_;
    platform::PaletteDock* dock_;
    rooms::RoomCommands* commands_ = nullptr;
    // Docked, the frame's pane is its parent: whichever goes first, the other sees it gone.
    mutable QPointer<rooms::RoomSelectForm> form_;
};

// The palettes registered in the run's registry (Plugins::AddSidePalette); a window nobody registered
// gets its stand-in.
class PlanSideWindows final : public editor::SideWindows {
  public:
    // env: the run's settings, whose text style the stand-in text palette answers.
    explicit PlanSideWindows(const editor::Plugins& plugins, const model::EnvSettings* env = nullptr)
        : plugins_(plugins) {
        others_.SetEnvironment(env);
    }

    void Dock(editor::SideWindow window) override;
    editor::SidePalette& Palette(editor::SideWindow window) override;

  private:
    const editor::Plugins& plugins_;
    UnbuiltSideWindows others_;
};

}  // namespace shell
