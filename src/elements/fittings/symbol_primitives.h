#pragma once
// The drawing side of a fitting symbol: the canvas with the symbol's colours and pen widths, the pens
// a branch selects (given back when the call ends), and the primitives the branches share.
#include <optional>
#include <span>

#include "elements/fittings/symbol_frame.h"
#include "platform/canvas.h"
#include "platform/canvas_gdi.h"

namespace model {
struct PenStack;
}

namespace fittings {

inline constexpr platform::Color kWhite = 0xFFFFFF;

// One drawing call: the canvas, its setup and its colours. Selecting a pen through it keeps the
// canvas's pen and brush, which it gives back when it ends.
class SymbolDraw {
  public:
    SymbolDraw(platform::Canvas& dc, model::PenStack& pens, const SymbolSetup& setup, platform::Color colour,
               int32_t penWidth, bool whitePass);
    ~SymbolDraw();
    SymbolDraw(const SymbolDraw&) = delete;
    SymbolDraw& operator=(const SymbolDraw&) = delete;

    platform::Canvas& dc;
    model::PenStack& pens;
    const SymbolSetup& s;
    const SymbolFrame& frame;
    platform::Color colour;
    int32_t penWidth;  // SymbolPenWidth
    bool whitePass;    // TateguWhitePass
    // White in the white pass on a copy-pen canvas, else black.
    platform::Color whitePassColour;

    // Geometric pens, square ends and mitred joins.
    void SymbolPen(int32_t width = -1) { Select(platform::PS_SOLID, colour, width); }
    void DottedPen(int32_t width = -1) { Select(platform::PS_DOT, colour, width); }
    void WhitePen(int32_t width = -1) { Select(platform::PS_SOLID, kWhite, width); }
    void WhitePassPen(int32_t width) { Select(platform::PS_SOLID, whitePassColour, width); }
    void Select(int32_t style, platform::Color penColour, int32_t width = -1);
    void SelectBrush(const platform::Brush& brush);

    // Arcs and pies run counter-clockwise; the canvas's direction comes back when the call ends.
    void CounterClockwise();

    void Line(model::Point p, model::Point q);
    // p to q and back, so that both end pixels are set.
    void BothWays(model::Point p, model::Point q);

  private:
    platform::Pen savedPen_;
    platform::Brush savedBrush_;
    std::optional<platform::ArcDirection> savedArc_;
    bool selected_ = false;
};

// The closed polygon filled with the colour: stroked with the selected pen, or, unstroked, its
// outline drawn side by side afterwards.
// The length between two points, as the arcs and leaves measure it.
double Distance(model::Point a, model::Point b);

void FillSymbolPath(platform::Canvas& dc, std::span<const model::Point> points, bool stroke,
                    platform::Color fillColor);
// The polygon filled only, no outline.
void FillOnly(platform::Canvas& dc, std::span<const model::Point> points, platform::Color fillColor);

// A leaf hinged at local (a, c) whose closed position runs to (b, c): its arc and the open leaf.
void DrawSwingArc(platform::Canvas& dc, const SymbolFrame& frame, int32_t a, int32_t b, int32_t c,
                  float angle);
// A leaf hinged at local (b, c) closing back to (a, c).
void DrawSwingArcBack(platform::Canvas& dc, const SymbolFrame& frame, int32_t a, int32_t b, int32_t c,
                      float angle);
// The frame rectangle (a, -c) (a, c) (nint(L - b), c) (nint(L - b), -c), mapped.
void FrameRect(const SymbolFrame& frame, std::span<model::Point, 4> points, int32_t a, int32_t b, int32_t c);
void DrawFrameLine(platform::Canvas& dc, const SymbolFrame& frame, int32_t ua, int32_t va, int32_t ub,
                   int32_t vb);

// The square round a mapped centre, counter-clockwise: an arc or a pie from start to end when the
// mirror signs agree, from end to start when they differ.
enum class Sweep { Arc, Pie };
void DrawSwing(platform::Canvas& dc, const SymbolFrame& frame, Sweep sweep, model::Point centre,
               double radius, model::Point start, model::Point end);

// The shutter and lattice of a sliding window or shoji, at their first points in the table (-1: none):
// a rolling shutter is one dotted line, a storm shutter's pocket two lines; a lattice is two dotted
// lines round a solid one. The symbol pen is selected after.
void DrawShutterAndLattice(SymbolDraw& d, const SymbolTable& p, int32_t shutter, bool rolling,
                           int32_t lattice);

}  // namespace fittings
