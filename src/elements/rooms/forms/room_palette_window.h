#pragma once
// The room palette of the plan window: the real RoomSelectForm, docked into the frame's palette pane
// and loaded when first asked for. It answers the editor's room palette and the plan window's room
// modes, and its buttons run the editor's room commands.
#include <QPointer>
#include <optional>
#include <string>

#include "editor/room_services.h"
#include "elements/rooms/forms/room_select_form.h"
#include "elements/rooms/room_commands.h"
#include "elements/rooms/room_palette.h"
#include "elements/rooms/room_settings.h"
#include "platform/forms/palette_dock.h"
#include "platform/prompt.h"
#include "summary/engine_db.h"

namespace rooms {

class RoomPaletteWindow final : public RoomPalette, public editor::RoomPaletteModes {
  public:
    RoomPaletteWindow(summary::EngineDatabase& engine, const std::filesystem::path& programFolder,
                      platform::Prompt& prompt, const RoomEnvSettings& env, RoomCommands& commands,
                      platform::PaletteDock* dock);
    ~RoomPaletteWindow() override;
    RoomPaletteWindow(const RoomPaletteWindow&) = delete;
    RoomPaletteWindow& operator=(const RoomPaletteWindow&) = delete;

    // Loaded on first use, as asking a window that is not loaded loads it.
    RoomSelectForm& Form() const;
    bool IsLoaded() const { return form_ != nullptr; }
    // Gives the palette the frame's pane.
    void Dock();

    void Show() override;
    void Hide() override;
    void Unload() override;
    bool IsVisible() const override;
    RoomInfo GetRoomInfo() override;

    std::optional<std::string> GetMode() const override;
    void SetMode(const std::string& mode) override;
    void SetRoomType(int16_t roomListId) override;
    void PressFirstShape() override;

  private:
    summary::EngineDatabase& engine_;
    std::filesystem::path programFolder_;
    platform::Prompt& prompt_;
    const RoomEnvSettings& env_;
    RoomCommands& commands_;
    platform::PaletteDock* dock_;
    // Docked, the frame's pane is its parent: whichever goes first, the other sees it gone.
    mutable QPointer<RoomSelectForm> form_;
};

}  // namespace rooms
