#include "elements/rooms/forms/room_palette_window.h"

#include "elements/rooms/forms/ribbon_button.h"

namespace rooms {

RoomPaletteWindow::RoomPaletteWindow(summary::EngineDatabase& engine,
                                     const std::filesystem::path& programFolder, platform::Prompt& prompt,
                                     const RoomEnvSettings& env, RoomCommands& commands,
                                     platform::PaletteDock* dock)
    : engine_(engine),
      programFolder_(programFolder),
      prompt_(prompt),
      env_(env),
      commands_(commands),
      dock_(dock) {}

RoomPaletteWindow::~RoomPaletteWindow() {
    Unload();
}

RoomSelectForm& RoomPaletteWindow::Form() const {
    if (!form_) {
        form_ = new RoomSelectForm(engine_, commands_, env_, programFolder_, prompt_);
        form_->hide();
    }
    return *form_;
}

void RoomPaletteWindow::Dock() {
    if (dock_) dock_->DockPalette(&Form());
}

// Shown outside the pane, the palette would stand as a window of its own.
void RoomPaletteWindow::Show() {
    if (dock_)
        dock_->DockPalette(&Form());
    else
        Form().show();
}

void RoomPaletteWindow::Hide() {
    if (form_) form_->hide();
}

void RoomPaletteWindow::Unload() {
    if (!form_) return;
    if (dock_) dock_->ReleasePalette(form_);
    delete form_;
}

bool RoomPaletteWindow::IsVisible() const {
    return form_ && form_->isVisible();
}

// A room list that cannot be read is reported here; the new room then takes the defaults.
RoomInfo RoomPaletteWindow::GetRoomInfo() {
    RoomInfo info;
    const platform::Status read =
        Form().GetRoomInfo(info.listId, info.name, info.wallHeight, info.sheet, info.style, info.floorHeight,
                           info.color, info.sizeDisplay, info.flags, info.bihin);
    if (!read) prompt_.Message(read.error().message, platform::PromptIcon::Error);
    return info;
}

std::optional<std::string> RoomPaletteWindow::GetMode() const {
    return Form().GetMode();
}

void RoomPaletteWindow::SetMode(const std::string& mode) {
    Form().SetMode(mode);
}

void RoomPaletteWindow::SetRoomType(int16_t roomListId) {
    static_cast<void>(Form().SetRoomType(roomListId));
}

void RoomPaletteWindow::PressFirstShape() {
    RibbonButton* rectangle = Form().ShapeRibbon(0);
    // Already down, it is pressed again so that its input starts all the same.
    if (rectangle->isChecked())
        Q_EMIT rectangle->toggled(true);
    else
        rectangle->setChecked(true);
}

}  // namespace rooms
