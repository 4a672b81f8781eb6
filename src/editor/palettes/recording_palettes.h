#pragma once
// The side windows of a plan window without the palettes' subsystems: each palette keeps whether it is
// shown, answers what its interface answers without its subsystem (or what its caller set here), and
// logs every call into one shared log. The plan window's stand-ins, the tests and the fuzz harness
// share them; the real palettes are their subsystems' forms. A subsystem whose palette interface is
// its own registers its recording palette beside that interface (UseRegistered installs it); until
// then its window only keeps whether it is shown and logs.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/palettes/bihin_palette.h"
#include "editor/palettes/gaikou_palette.h"
#include "editor/palettes/kabe_palette.h"
#include "editor/palettes/room_palette.h"
#include "editor/palettes/yane_palette.h"
#include "editor/plugins.h"
#include "model/env_settings.h"

namespace editor {

template <typename Base>
class RecordingPalette : public Base {
  public:
    RecordingPalette(SideWindow window, PaletteCallLog& log) { this->RecordInto(window, &log); }
    void Show() override {
        visible = true;
        this->Record("Show");
    }
    void Hide() override {
        visible = false;
        this->Record("Hide");
    }
    void Unload() override {
        visible = false;
        this->Record("Unload");
    }
    bool IsVisible() const override { return visible; }

    bool visible = false;
};

// The answers below start as the interface's own; a caller sets what it wants answered.

class RecordingRoomPalette : public RecordingPalette<RoomPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    RoomInfo GetRoomInfo() override { return roomInfo; }

    RoomInfo roomInfo;
};

// The fixture it was last given stays chosen, with its sizes.
class RecordingBihinPalette : public RecordingPalette<BihinPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    void SetBihin(int16_t code) override {
        BihinPalette::SetBihin(code);
        type = code;
    }
    int16_t GetBihinType() const override { return type; }
    BihinSize GetBihinSize() const override { return size; }
    void SetBihinSize(const BihinSize& s) override {
        BihinPalette::SetBihinSize(s);
        size = s;
    }

    int16_t type = BihinPalette::GetBihinType();
    BihinSize size;
};

class RecordingYanePalette : public RecordingPalette<YanePalette> {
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

// The heights shown stay as set.
class RecordingGaikouPalette : public RecordingPalette<GaikouPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    int32_t GetHeight() const override { return height; }
    int32_t GetGLHeight() const override { return glHeight; }
    void SetGLHeight(int32_t level) override {
        GaikouPalette::SetGLHeight(level);
        glHeight = level;
    }

    int32_t height = GaikouPalette::GetHeight();
    int32_t glHeight = GaikouPalette::GetGLHeight();
};

class RecordingSideWindows : public SideWindows {
  public:
    void Dock(SideWindow w) override {
        log.Add(w, "Dock");
        docked = w;
    }
    SidePalette& Palette(SideWindow w) override;

    // The palettes shown at the moment.
    std::vector<std::string> Visible();

    // The window answers with the subsystem's recording palette in place of its own.
    void Use(SideWindow w, std::unique_ptr<SidePalette> palette);
    // Every recording palette the registry's subsystems make, each for its window.
    void UseRegistered(const Plugins& plugins, const model::EnvSettings* env = nullptr);
    // The window's palette as the recording palette its subsystem made.
    template <typename Typed>
    Typed& As(SideWindow w) {
        return PaletteAs<Typed>(*this, w);
    }

    static constexpr SideWindow kAll[] = {SideWindow::RoomSelectForm,    SideWindow::TateguSelectForm,
                                          SideWindow::YaneSelectForm,    SideWindow::KabeSelectForm,
                                          SideWindow::BihinSelectForm,   SideWindow::GaikouSelectForm,
                                          SideWindow::HojyoForm,         SideWindow::TextSelectForm,
                                          SideWindow::PatternSelectForm, SideWindow::LineSelectForm};

    PaletteCallLog log;
    std::optional<SideWindow> docked;
    RecordingRoomPalette room{SideWindow::RoomSelectForm, log};
    RecordingYanePalette yane{SideWindow::YaneSelectForm, log};
    RecordingPalette<KabePalette> kabe{SideWindow::KabeSelectForm, log};
    RecordingBihinPalette bihin{SideWindow::BihinSelectForm, log};
    RecordingGaikouPalette gaikou{SideWindow::GaikouSelectForm, log};
    RecordingPalette<SidePalette> pattern{SideWindow::PatternSelectForm, log};
    // A palette in place of a window's recording one; none keeps the recording one.
    std::function<SidePalette*(SideWindow)> real;

  private:
    SidePalette& Unregistered(SideWindow w);

    std::map<SideWindow, std::unique_ptr<SidePalette>> used_;
    // The windows whose palette interface is their subsystem's own, while nobody registered its
    // recording palette: they keep their visibility and log.
    std::map<SideWindow, std::unique_ptr<SidePalette>> unregistered_;
};

}  // namespace editor
