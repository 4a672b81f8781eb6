/*
 * Fills the figure display settings from the stored settings, then overrides part of them by the
 * floor drawing kind in kestrum.ini, and converts the result into figure settings. Reading has to
 * come before applying.
 */
#include "sheet/editor/sheet_figure_display.h"

#include <cstdint>
#include <string>

#include "model/ini_helpers.h"

namespace sheet_editor {

void ReadSheetFigureDisplay(const platform::SettingsStore* settings, const std::filesystem::path& kestrumIni,
                            sheet::FigureDisplaySettings& display) {
    sheet::ReadFigureDisplaySettings(settings, sheet::FigureReading::WindowStart, display);
    // Must follow the read above, whose stored values these replace; -1 is what an unlisted kind
    // keeps.
    display.FigDispSunpou = 0;
    display.FigDispTexture = -1;
    const std::string kind = model::ReadIniString("EnvRoomZokusei", "ByougaType", "0", kestrumIni);
    if (kind == "0") {
        display.FigYokaWhite = 0;
        display.FigDispTexture = -1;
    } else if (kind == "1") {
        display.FigYokaWhite = 0;
        display.FigDispTexture = 0;
    } else if (kind == "2") {
        display.FigYokaWhite = 1;
        display.FigDispTexture = 0;
    }
}

void ApplySheetFigureDisplay(const sheet::FigureDisplaySettings& display, sheet::FigureSettings& figures) {
    // A scale of 5 becomes 50; below, a flag of -1 or 1 alike becomes true.
    figures.FigHeimenScale10 = int32_t{display.FigHeimenScale} * 10;
    figures.FigRitumenScale10 = int32_t{display.FigRitumenScale} * 10;
    figures.FigDispSunpou = display.FigDispSunpou != 0;
    figures.FigDispHasira = display.FigDispHasira != 0;
    figures.FigYanesen = display.FigYanesen != 0;
    figures.FigDispHeimen = display.FigDispHeimen != 0;
}

}  // namespace sheet_editor
