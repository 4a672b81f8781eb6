#pragma once
// Single sheet entities onto a canvas in device pixels: polygons with their fill, outline pen and
// arrowheads, raster images, and multi-line texts placed in a box, horizontal or vertical. The page
// renderer draws every polygon, image and text of a layer with them; the plan drawing uses the
// polygon and text routines for fixture symbols, plan texts and room labels.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "model/pen_stack.h"
#include "model/point.h"
#include "model/sheet_store.h"
#include "platform/canvas.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_matrix.h"
#include "sheet/engine/sheet_text_fit.h"

namespace sheet {

inline constexpr int32_t kArrowNone = 0;
inline constexpr int32_t kArrowDot = -1;
inline constexpr int32_t kArrowFilled = -2;
inline constexpr int32_t kArrowOpen = -3;

// What the polygon drawing reads of the run: the pen stack its arrowheads push onto, and the two
// "floors drawn white" settings (of the plan view, and of figures for the printer).
struct SheetDrawEnv {
    model::PenStack& pens;
    bool EnvDispYokaWhite = false;
    bool FigYokaWhite = false;
};

// The polygon's own outline width, or a one-pixel outline.
enum class PolygonPen { Own, Thin };
// Drawing for the screen (and pictures), or for the printer, where the figure setting rules fills
// and outlines.
enum class PolygonOutput { Screen, Printer };

// Fill, arrowheads (open polygons only) and outline, through matrix into device pixels; scale
// multiplies the outline width. A colour override (not 0) draws no fill and outlines in that colour.
// An index outside the table, or fewer than two points, is platform::RunTimeError.
void DrawSheetPolygon(platform::Canvas& target, const SheetDrawEnv& env, const model::SheetStore& store,
                      int32_t polygon, const SheetMatrix& matrix, float scale, PolygonPen pen,
                      platform::Color colourOverride, PolygonOutput output);

// One arrowhead or end dot at tip; (cosA, sinA) points from the tip into the line. A filled head
// moves tip to half its length behind the point, so that the line drawn next ends inside it.
void DrawArrowHead(platform::Canvas& target, model::PenStack& pens, int32_t kind, model::Point& tip,
                   platform::Color colour, float length, float width, int32_t penWidth, double cosA,
                   double sinA);

// A straight line from p to q with the current pen.
void DrawLineDC(platform::Canvas& dc, model::Point p, model::Point q);

// The image stretched over its rectangle (in the canvas's scale units); its pixels are loaded again
// from its file when it has none. Without pixels a red dotted box with its diagonals stands in.
// Never fails.
void DrawSheetImage(platform::Canvas& target, model::SheetStore& store, const PictureFolders& folders,
                    int32_t image);

// Lines (CR LF) of text in the canvas's current font placed in the box p-q of device pixels by the
// alignment code (bits 0-1 across: left, right, centre; align / 8 down: middle, top, bottom). A font
// whose name begins with "@" writes downwards in columns that advance to the left.
void DrawTextInBox(platform::Canvas& target, std::string_view text, model::Point p, model::Point q,
                   int16_t align);

// A canvas's measure of text in its current font and scale units, for fitting texts to their boxes.
class CanvasTextSurface final : public SheetTextSurface {
  public:
    explicit CanvasTextSurface(platform::Canvas& canvas) : canvas_(canvas) {}
    SheetTextExtent MeasureText(std::string_view text) const override;

  private:
    platform::Canvas& canvas_;
};

}  // namespace sheet
