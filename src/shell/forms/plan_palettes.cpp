#include "shell/forms/plan_palettes.h"

#include "elements/rooms/forms/ribbon_button.h"
#include "platform/check.h"

namespace shell {

RoomPaletteWindow::RoomPaletteWindow(EditorRun& run, const rooms::RoomEnvSettings& env,
                                     platform::PaletteDock* dock)
    : run_(run), env_(env), dock_(dock) {}

RoomPaletteWindow::~RoomPaletteWindow() {
    Unload();
}

rooms::RoomSelectForm& RoomPaletteWindow::Form() const {
    KEST_CHECK_MSG(commands_ != nullptr, "the room palette is loaded before its commands exist");
    if (!form_) {
        form_ =
            new rooms::RoomSelectForm(run_.engine, *commands_, env_, run_.app.programFolder, run_.app.prompt);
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
editor::RoomInfo RoomPaletteWindow::GetRoomInfo() {
    editor::RoomInfo info;
    const platform::Status read =
        Form().GetRoomInfo(info.listId, info.name, info.wallHeight, info.sheet, info.style, info.floorHeight,
                           info.color, info.sizeDisplay, info.flags, info.bihin);
    if (!read) run_.app.prompt.Message(read.error().message, platform::PromptIcon::Error);
    return info;
}

std::optional<std::string> RoomPaletteWindow::GetMode() const {
    return Form().GetMode();
}

void RoomPaletteWindow::SetMode(const std::string& mode) {
    Form().SetMode(mode);
}

void RoomPaletteWindow::PressFirstShape() {
    rooms::RibbonButton* rectangle = Form().ShapeRibbon(0);
    // Already down, it is pressed again so that its input starts all the same.
    if (rectangle->isChecked())
        emit rectangle->toggled(true);
    else
        rectangle->setChecked(true);
}

void PlanSideWindows::Dock(editor::SideWindow window) {
    if (const editor::SidePaletteRow* row = plugins_.FindSidePalette(window)) {
        if (row->dock) row->dock();
    } else {
        others_.Dock(window);
    }
}

editor::SidePalette& PlanSideWindows::Palette(editor::SideWindow window) {
    if (const editor::SidePaletteRow* row = plugins_.FindSidePalette(window)) return *row->palette;
    return others_.Palette(window);
}

}  // namespace shell
