#pragma once
// The line palette of the side windows: the input mode of the line tool (line, box, continuous line)
// held by the pressed button of its hidden mode bar, and the look of new lines. It belongs to no
// family: the line tool docks it when it is made and unloads it when it goes.
#include <cstdint>

#include "editor/side_windows.h"

namespace annotations {

// The look a new line takes: width in points (0 the thinnest), dash style 0-4, the start and end
// arrowheads.
struct LineStyleChoice {
    int32_t LineWidth = 0;
    int16_t DashStyle = 0;
    int16_t StartArrow = 0;
    int16_t EndArrow = 0;
};

// The frames of the palette whose options SetCtrl brings in line.
enum class LineFrame : int16_t { Kinds = 0, Sample = 1, Arrows = 2 };

class LinePalette : public editor::SidePalette {
  public:
    // 0 line, 1 box, 2 continuous line: the pressed mode button, tested in that order; 0 when none is.
    virtual int16_t GetMode() { return mode_; }
    // Width and dash style from the first marked line-kind option (solid and thinnest when none is),
    // the arrowheads from the first marked arrow option; without one they keep what `style` holds.
    virtual void GetStyle(LineStyleChoice& style) {
        style.LineWidth = 0;
        style.DashStyle = 0;
    }
    // The options of the frame take its enabled state; the sample is drawn again.
    virtual void SetCtrl(LineFrame frame) { Record("SetCtrl", frame); }
    // Presses the mode button of the mode (0, 1, 2) without running its click; true when the button
    // reports itself pressed afterwards.
    // Without the palette the mode pressed is kept.
    virtual bool PressModeButton(int16_t mode) {
        Record("PressModeButton", mode);
        if (mode < 0 || mode > 2) return false;
        mode_ = mode;
        return true;
    }

  private:
    int16_t mode_ = 0;
};

inline LinePalette& LinePaletteOf(editor::SideWindows& windows) {
    return editor::PaletteAs<LinePalette>(windows, editor::SideWindow::LineSelectForm);
}

}  // namespace annotations
