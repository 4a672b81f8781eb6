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

#include "editor/plugins.h"
#include "editor/side_windows.h"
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
    // Every recording palette the registry's subsystems make, each for its window that has none yet.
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
