#pragma once
// What plan-derived figures show, as the sheet window reads it when it is created: eleven values of
// the per-user settings store and the floor drawing kind of kestrum.ini. They stay for the run.
#include <cstdint>
#include <filesystem>

#include "platform/settings_store.h"
#include "sheet/documents/sheet_options.h"
#include "sheet/engine/sheet_figure_frames.h"

namespace sheet_editor {

struct SheetFigureDisplay {
    int16_t FigDispHeimen = -1;
    int16_t FigDispRitumen = -1;
    int16_t FigYanesen = -1;
    int16_t FigHeimenScale = 100;
    int16_t FigRitumenScale = 100;
    int16_t FigYoushiwaku = -1;
    int16_t FigYoushiGrid = -1;
    int16_t FigDispYukamoyou = -1;
    int16_t FigDispTatami = -1;
    int16_t FigYokaWhite = 0;
    int16_t FigDispHasira = -1;
    int32_t FigHeimenScale10 = 1000;
    int32_t FigRitumenScale10 = 1000;
    bool FigDispSunpou = false;
    bool FigDispTexture = true;
};

// Ten times a denominator above this no longer fits the 16 bits the files keep.
inline constexpr int16_t kMaxFigureScale = 3276;

// A value that is no 16-bit number, or a scale denominator above kMaxFigureScale, keeps its default.
// ByougaType "0" textures, "1" plain colours, "2" white floors; another value changes neither.
SheetFigureDisplay ReadSheetFigureDisplay(const platform::SettingsStore* settings,
                                          const std::filesystem::path& kestrumIni);

// The figure settings the page renderer and the printing read take the values that have a home there.
void ApplySheetFigureDisplay(const SheetFigureDisplay& display, sheet::FigureSettings& figures);
// The program-wide switches the options dialog shows and edits, as read; the dialog's own value of
// the grid lines (FigDispToorisin) is kept.
void TakeSheetFigureDisplay(const SheetFigureDisplay& display, sheet::FigureDisplaySettings& settings);

}  // namespace sheet_editor
