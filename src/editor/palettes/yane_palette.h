#pragma once
// The roof palette of the side windows.
#include <cstdint>

#include "editor/side_windows.h"

namespace editor {

class YanePalette : public SidePalette {
  public:
    // Re-reads the values of the current floor.
    virtual void ChangeKai() = 0;
    // 0 input, 1 eaves change, 2 roof-face change.
    virtual int16_t GetChangeMode() const = 0;
    // The eaves values of the panel in use (the single-face panel while a single face is drawn).
    virtual double GetNokiHeight() const = 0;
    virtual double GetNokiKoubai() const = 0;
    virtual double GetNokinode() const = 0;        // the eaves overhang
    virtual bool GetMakeYaneFlag() const = 0;      // roofs are generated over the eaves
    virtual int16_t GetSuiheiNokiUra() const = 0;  // 1 level soffit, 0 sloped
    // The slope of a single face.
    virtual double GetKoubai() const = 0;
    // Lights the step of a single face: 0 outline, 1 first slope point, 2 second; negative none.
    virtual void YaneInputState(int16_t step) = 0;
};

inline YanePalette& YanePaletteOf(SideWindows& windows) {
    return PaletteAs<YanePalette>(windows, SideWindow::YaneSelectForm);
}

}  // namespace editor
