#pragma once
// The roof palette the tests start from: the roofs' recording palette, made by their registry row, with
// the values a user would have set.
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "elements/roofs/recording_yane_palette.h"

namespace roofs_testing {

inline roofs::RecordingYanePalette& UseYanePalette(editor::RecordingSideWindows& windows) {
    editor::Plugins plugins;
    roofs::AddRecordingYanePalette(plugins);
    windows.UseRegistered(plugins);
    auto& yane = windows.As<roofs::RecordingYanePalette>(editor::SideWindow::YaneSelectForm);
    yane.nokiHeight = 5800;
    yane.nokiKoubai = 4;
    yane.nokinode = 600;
    yane.makeYane = true;
    yane.koubai = 5;
    yane.entotuHeight = 7700;
    yane.kerabanode = 450;
    return yane;
}

}  // namespace roofs_testing
