#pragma once
// The roof palette without its window: it answers what its caller set and logs every call.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "elements/roofs/yane_palette.h"

namespace roofs {

class RecordingYanePalette : public editor::RecordingPalette<YanePalette> {
  public:
    using RecordingPalette::RecordingPalette;
    int16_t GetChangeMode() const override { return changeMode; }
    double GetNokiHeight() const override { return nokiHeight; }
    double GetNokiKoubai() const override { return nokiKoubai; }
    double GetNokinode() const override { return nokinode; }
    bool GetMakeYaneFlag() const override { return makeYane; }
    int16_t GetSuiheiNokiUra() const override { return suiheiNokiUra; }
    double GetKoubai() const override { return koubai; }
    std::string GetMode() const override { return mode; }
    double GetDoumaKoubai() const override { return doumaKoubai; }
    double GetDoumaHigh() const override { return doumaHigh; }
    double GetDoumaWidth() const override { return doumaWidth; }
    double GetEntotuSize() const override { return entotuSize; }
    double GetEntotuHeight() const override { return entotuHeight; }
    double GetRoofWindWidth() const override { return roofWindWidth; }
    double GetRoofWindHeight() const override { return roofWindHeight; }
    double GetKerabanode() const override { return kerabanode; }
    // The change modes stay as set, as the panels would show them.
    void SetNokiChangeMode(bool on) override {
        YanePalette::SetNokiChangeMode(on);
        changeMode = on ? 1 : 0;
    }
    void SetYaneChangeMode(bool on) override {
        YanePalette::SetYaneChangeMode(on);
        changeMode = on ? 2 : 0;
    }
    // The palette's own rule over the values set here.
    bool IsAcceptable() const override { return nokiHeight > 0 && nokiHeight < 100000 && nokiKoubai <= 100; }

    int16_t changeMode = YanePalette::GetChangeMode();
    double nokiHeight = YanePalette::GetNokiHeight();
    double nokiKoubai = YanePalette::GetNokiKoubai();
    double nokinode = YanePalette::GetNokinode();
    bool makeYane = YanePalette::GetMakeYaneFlag();
    int16_t suiheiNokiUra = YanePalette::GetSuiheiNokiUra();
    double koubai = YanePalette::GetKoubai();
    std::string mode = YanePalette::GetMode();
    double doumaKoubai = YanePalette::GetDoumaKoubai();
    double doumaHigh = YanePalette::GetDoumaHigh();
    double doumaWidth = YanePalette::GetDoumaWidth();
    double entotuSize = YanePalette::GetEntotuSize();
    double entotuHeight = YanePalette::GetEntotuHeight();
    double roofWindWidth = YanePalette::GetRoofWindWidth();
    double roofWindHeight = YanePalette::GetRoofWindHeight();
    double kerabanode = YanePalette::GetKerabanode();
};

// The recording roof palette, for the side windows without the roof window. Written here whole, so that
// the side windows of a test without the roofs' library start from it as well.
inline void AddRecordingYanePalette(editor::Plugins& plugins) {
    plugins.AddRecordingPalette(
        {editor::SideWindow::YaneSelectForm, [](const editor::RecordingPaletteContext& c) {
             return std::make_unique<RecordingYanePalette>(editor::SideWindow::YaneSelectForm, c.log);
         }});
}

}  // namespace roofs
