// The frame's side windows answer a window by the palette registered for it and dock it through its
// row; a window nobody registered, or whose palette was withdrawn, gets its typed stand-in.
#include <gtest/gtest.h>

#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "elements/fittings/fittings_plugin.h"
#include "elements/fittings/tategu_palette.h"
#include "elements/rooms/recording_room_palette.h"
#include "elements/rooms/rooms_plugin.h"
#include "shell/forms/plan_palettes.h"

namespace {

using editor::SideWindow;

TEST(PlanSideWindows, AnswerTheRegisteredPaletteAndTheStandInOfOthers) {
    editor::Plugins plugins;
    fittings::Register(plugins);  // the fitting palette's stand-in is the fittings' recording one
    rooms::Register(plugins);     // and the room palette's the rooms'
    shell::PlanSideWindows windows(plugins);
    editor::PaletteCallLog log;
    rooms::RecordingRoomPalette room{SideWindow::RoomSelectForm, log};
    int docked = 0;
    plugins.AddSidePalette({SideWindow::RoomSelectForm, &room, [&docked] { ++docked; }});

    EXPECT_EQ(&windows.Palette(SideWindow::RoomSelectForm), &room);
    windows.Dock(SideWindow::RoomSelectForm);
    EXPECT_EQ(docked, 1);

    editor::SidePalette& tategu = windows.Palette(SideWindow::TateguSelectForm);
    EXPECT_NE(dynamic_cast<fittings::TateguPalette*>(&tategu), nullptr);
    windows.Dock(SideWindow::TateguSelectForm);
    EXPECT_EQ(docked, 1);

    plugins.AddSidePalette({SideWindow::RoomSelectForm, nullptr, {}});
    editor::SidePalette& standIn = windows.Palette(SideWindow::RoomSelectForm);
    EXPECT_NE(&standIn, &room);
    EXPECT_NE(dynamic_cast<rooms::RoomPalette*>(&standIn), nullptr);
    windows.Dock(SideWindow::RoomSelectForm);
    EXPECT_EQ(docked, 1);
}

}  // namespace
