#include "sheet/editor/sheet_figure_display.h"

#include <string>
#include <string_view>

#include "model/ini_helpers.h"

namespace sheet_editor {
namespace {

constexpr std::string_view kStoreApp = "BRASKO2";
constexpr std::string_view kStoreSection = "Zumen";

struct DisplayKey {
    std::string_view key;
    int16_t fallback;
    int16_t SheetFigureDisplay::*field;
    bool scale;
};

// In the order they are read.
constexpr DisplayKey kDisplayKeys[] = {
    {"DispKai", -1, &SheetFigureDisplay::FigDispHeimen, false},
    {"DispRitumen", -1, &SheetFigureDisplay::FigDispRitumen, false},
    {"Yanesen", -1, &SheetFigureDisplay::FigYanesen, false},
    {"HeimenSyukusyaku", 100, &SheetFigureDisplay::FigHeimenScale, true},
    {"RitumenSyukusyaku", 100, &SheetFigureDisplay::FigRitumenScale, true},
    {"Youshiwaku", -1, &SheetFigureDisplay::FigYoushiwaku, false},
    {"YoushiGridDisp", -1, &SheetFigureDisplay::FigYoushiGrid, false},
    {"DispYukamoyou", -1, &SheetFigureDisplay::FigDispYukamoyou, false},
    {"DispTatamimoyou", -1, &SheetFigureDisplay::FigDispTatami, false},
    {"DispYokaWhite", 0, &SheetFigureDisplay::FigYokaWhite, false},
    {"DispHasira", -1, &SheetFigureDisplay::FigDispHasira, false},
};

}  // namespace

SheetFigureDisplay ReadSheetFigureDisplay(const platform::SettingsStore* settings,
                                          const std::filesystem::path& kestrumIni) {
    SheetFigureDisplay d;
    for (const DisplayKey& k : kDisplayKeys) {
        const std::string fallback = std::to_string(k.fallback);
        const std::string text =
            settings == nullptr ? fallback : settings->Get(kStoreApp, kStoreSection, k.key, fallback);
        int16_t value = model::WholeNumber16Or(text, k.fallback);
        if (k.scale && value > kMaxFigureScale) value = k.fallback;
        d.*k.field = value;
    }
    d.FigHeimenScale10 = int32_t{d.FigHeimenScale} * 10;
    d.FigRitumenScale10 = int32_t{d.FigRitumenScale} * 10;
    d.FigDispTexture = true;
    d.FigDispSunpou = false;
    const std::string kind = model::ReadIniString("EnvRoomZokusei", "ByougaType", "0", kestrumIni);
    if (kind == "0") {
        d.FigYokaWhite = 0;
        d.FigDispTexture = true;
    } else if (kind == "1") {
        d.FigYokaWhite = 0;
        d.FigDispTexture = false;
    } else if (kind == "2") {
        d.FigYokaWhite = 1;
        d.FigDispTexture = false;
    }
    return d;
}

void TakeSheetFigureDisplay(const SheetFigureDisplay& display, sheet::FigureDisplaySettings& settings) {
    settings.FigDispHeimen = display.FigDispHeimen;
    settings.FigDispRitumen = display.FigDispRitumen;
    settings.FigYanesen = display.FigYanesen;
    settings.FigDispSunpou = display.FigDispSunpou ? int16_t{-1} : int16_t{0};
    settings.FigHeimenScale = display.FigHeimenScale;
    settings.FigRitumenScale = display.FigRitumenScale;
    settings.FigYoushiwaku = display.FigYoushiwaku;
    settings.FigYoushiGrid = display.FigYoushiGrid;
    settings.FigDispYukamoyou = display.FigDispYukamoyou;
    settings.FigDispTatami = display.FigDispTatami;
    settings.FigYokaWhite = display.FigYokaWhite;
    settings.FigDispHasira = display.FigDispHasira;
    settings.FigDispTexture = display.FigDispTexture ? int16_t{-1} : int16_t{0};
}

void ApplySheetFigureDisplay(const SheetFigureDisplay& display, sheet::FigureSettings& figures) {
    figures.FigHeimenScale10 = display.FigHeimenScale10;
    figures.FigRitumenScale10 = display.FigRitumenScale10;
    figures.FigDispSunpou = display.FigDispSunpou;
    figures.FigDispHasira = display.FigDispHasira != 0;
    figures.FigYanesen = display.FigYanesen != 0;
    figures.FigDispHeimen = display.FigDispHeimen != 0;
}

}  // namespace sheet_editor
