#pragma once
// The roof palette of the side windows.
#include <cstdint>
#include <string>

#include "editor/side_windows.h"

namespace roofs {

class YanePalette : public editor::SidePalette {
  public:
    // Re-reads the values of the current floor.
    virtual void ChangeKai() { Record("ChangeKai"); }
    // 0 input, 1 eaves change, 2 roof-face change.
    virtual int16_t GetChangeMode() const { return 0; }
    // The eaves values of the panel in use (the single-face panel while a single face is drawn).
    virtual double GetNokiHeight() const { return 0; }
    virtual double GetNokiKoubai() const { return 0; }
    virtual double GetNokinode() const { return 0; }        // the eaves overhang
    virtual bool GetMakeYaneFlag() const { return false; }  // roofs are generated over the eaves
    virtual int16_t GetSuiheiNokiUra() const { return 0; }  // 1 level soffit, 0 sloped
    // The slope of a single face.
    virtual double GetKoubai() const { return 0; }
    // Lights the step of a single face: 0 outline, 1 first slope point, 2 second; negative none.
    virtual void YaneInputState(int16_t step) { Record("YaneInputState", step); }

    // The key of the first pressed button of the command bar; "" when none is pressed.
    virtual std::string GetMode() const { return ""; }
    // The part sizes and the verge overhang. A box without a number gives the last number it held; the
    // defaults are the palette's first values.
    virtual double GetDoumaKoubai() const { return 4; }
    virtual double GetDoumaHigh() const { return 910; }
    virtual double GetDoumaWidth() const { return 1820; }
    virtual double GetEntotuSize() const { return 600; }
    virtual double GetEntotuHeight() const { return 0; }
    virtual double GetRoofWindWidth() const { return 910; }
    virtual double GetRoofWindHeight() const { return 1820; }
    virtual double GetKerabanode() const { return 0; }
    // The eaves values of a change loaded into the panels; the mode 1 (eaves) or 2 (roof face) shows them.
    virtual void SetNokiHeight(int32_t v) { Record("SetNokiHeight", v); }
    virtual void SetNokiKoubai(float v) { Record("SetNokiKoubai", v); }
    virtual void SetNokiNode(int32_t v) { Record("SetNokiNode", v); }
    virtual void SetSuiheiNokiUra(int16_t v) { Record("SetSuiheiNokiUra", v); }
    virtual void SetMakeYaneFlag(int16_t v) { Record("SetMakeYaneFlag", v); }
    virtual void SetNokiChangeMode(bool on) { Record("SetNokiChangeMode", on); }
    virtual void SetYaneChangeMode(bool on) { Record("SetYaneChangeMode", on); }
    // The eaves height and slope make a roof: 0 < height < 100000 and slope <= 100, both numbers.
    virtual bool IsAcceptable() const { return true; }
};

inline YanePalette& YanePaletteOf(editor::SideWindows& windows) {
    return editor::PaletteAs<YanePalette>(windows, editor::SideWindow::YaneSelectForm);
}

}  // namespace roofs
