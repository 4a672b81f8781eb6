#pragma once
// What plan-derived figures show, as the sheet window reads it when it is created: the settings the
// window's creation reads (sheet/documents/sheet_options.h) and the floor drawing kind of kestrum.ini,
// into the program-wide settings the options dialog edits. They stay for the run.
#include <filesystem>

#include "platform/settings_store.h"
#include "sheet/documents/sheet_options.h"
#include "sheet/engine/sheet_figure_frames.h"

namespace sheet_editor {

// No dimensions are shown at first. ByougaType "0" textures, "1" plain colours, "2" white floors;
// another value leaves the textures on and the white floors as stored. The dialog's own value of
// the grid lines (FigDispToorisin) is kept.
void ReadSheetFigureDisplay(const platform::SettingsStore* settings, const std::filesystem::path& kestrumIni,
                            sheet::FigureDisplaySettings& display);

// The figure settings the page renderer and the printing read take the values that have a home there.
void ApplySheetFigureDisplay(const sheet::FigureDisplaySettings& display, sheet::FigureSettings& figures);

}  // namespace sheet_editor
