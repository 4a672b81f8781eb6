#pragma once
// Scope guards for the drawing state: whatever a routine selects or sets is put back when the scope
// ends, by return or by a run-time error thrown on the way.
//
// CanvasState saves pen, brush, device font, text alignment, raster op, clip and scale. The narrower
// guards put back one object each and record their selection like a hand-written pair would, for
// routines whose recorded drawing names what they select.
#include "platform/canvas.h"

namespace platform {

class CanvasState {
  public:
    explicit CanvasState(Canvas& canvas) : canvas_(canvas), saved_(canvas.SaveState()) {}
    ~CanvasState() { canvas_.RestoreState(saved_); }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

  private:
    Canvas& canvas_;
    CanvasSnapshot saved_;
};

class SelectedPen {
  public:
    SelectedPen(Canvas& canvas, const Pen& pen) : canvas_(canvas), previous_(canvas.SelectPen(pen)) {}
    ~SelectedPen() { canvas_.SelectPen(previous_); }
    SelectedPen(const SelectedPen&) = delete;
    SelectedPen& operator=(const SelectedPen&) = delete;

  private:
    Canvas& canvas_;
    Pen previous_;
};

class SelectedBrush {
  public:
    SelectedBrush(Canvas& canvas, const Brush& brush)
        : canvas_(canvas), previous_(canvas.SelectBrush(brush)) {}
    ~SelectedBrush() { canvas_.SelectBrush(previous_); }
    SelectedBrush(const SelectedBrush&) = delete;
    SelectedBrush& operator=(const SelectedBrush&) = delete;

  private:
    Canvas& canvas_;
    Brush previous_;
};

class SelectedFont {
  public:
    SelectedFont(Canvas& canvas, const DeviceFont& font)
        : canvas_(canvas), previous_(canvas.SelectFont(font)) {}
    ~SelectedFont() { canvas_.SelectFont(previous_); }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

  private:
    Canvas& canvas_;
    DeviceFont previous_;
};

// The colour of the picture-box methods and of text.
class ForeColour {
  public:
    ForeColour(Canvas& canvas, Color colour) : canvas_(canvas), previous_(canvas.ForeColor()) {
        canvas.SetForeColor(colour);
    }
    ~ForeColour() { canvas_.SetForeColor(previous_); }
    ForeColour(const ForeColour&) = delete;
    ForeColour& operator=(const ForeColour&) = delete;

  private:
    Canvas& canvas_;
    Color previous_;
};

// The line width of the picture-box methods.
class DrawWidthOf {
  public:
    DrawWidthOf(Canvas& canvas, int16_t width) : canvas_(canvas), previous_(canvas.DrawWidth()) {
        canvas.SetDrawWidth(width);
    }
    ~DrawWidthOf() { canvas_.SetDrawWidth(previous_); }
    DrawWidthOf(const DrawWidthOf&) = delete;
    DrawWidthOf& operator=(const DrawWidthOf&) = delete;

  private:
    Canvas& canvas_;
    int16_t previous_;
};

// The Font object that Print and the text metrics use.
class FontObject {
  public:
    FontObject(Canvas& canvas, const CanvasFont& font) : canvas_(canvas), previous_(canvas.Font()) {
        canvas.SetFont(font);
    }
    ~FontObject() { canvas_.SetFont(previous_); }
    FontObject(const FontObject&) = delete;
    FontObject& operator=(const FontObject&) = delete;

  private:
    Canvas& canvas_;
    CanvasFont previous_;
};

}  // namespace platform
