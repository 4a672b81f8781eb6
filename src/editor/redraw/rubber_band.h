#pragma once
// The feedback of the point inputs on the overlay items: the point marker, the rubber-band rectangle
// and lines, and the arc of a room's arc side. Positions are plan units.
#include <cstdint>

#include "editor/editor.h"
#include "editor/redraw/preview_drawing.h"
#include "model/point.h"
#include "platform/canvas_types.h"

namespace editor {

// A pixel measured in twips, which the marker takes as plan units: the marker is 45 units square
// whatever the zoom, so it grows on screen as the view zooms in.
inline constexpr int32_t kTwipsPerPixel = 15;

// The yellow of the marker and the rubber bands; the green of a marker on a free point while
// auxiliary-line snapping is on; the blue of fixture and part previews.
inline constexpr platform::Color kRubberYellow = platform::Rgb(255, 255, 0);
inline constexpr platform::Color kFreePointGreen = platform::Rgb(0, 255, 0);
inline constexpr platform::Color kPreviewBlue = platform::Rgb(0, 128, 255);

// The marker: a filled square of three twips-pixels centred on p, with a solid border of width 3.
void ShowPointMark(Editor& e, model::Point p);
// The rubber-band rectangle between two corners, each included; with equal corners the marker's
// square instead, keeping the border as it was.
void ShowRectShape(Editor& e, model::Point p, model::Point q);
// A selection band starts at FirstPoint: the dotted rectangle, shown as its marker square.
void BeginSelectBand(Editor& e);
// The delegated inputs' marker: with show, FirstPoint and the marker go to (x, y) and the size labels
// 0 and 1 are hidden; without, only the marker is hidden.
void MovePointMark(Editor& e, int32_t x, int32_t y, bool show);

// Makes LineShape(n) exist (loading the lines below it too) and styles it.
void LoadLineShape(Editor& e, int16_t n, int16_t width, platform::LineStyle style,
                   platform::RasterOp drawMode, platform::Color colour);
// Makes LineShape(n) exist and shows it as a solid segment of width 3 from p to q.
void SetLineShape(Editor& e, int16_t n, model::Point p, model::Point q);
// The free end of LineShape(n); nothing when the line is not loaded.
void SetLineEnd(Editor& e, int16_t n, model::Point q);
// The start and the end of LineShape(n) as points; (0, 0) for a line not loaded.
model::Point LineStart(Editor& e, int16_t n);
model::Point LineEnd(Editor& e, int16_t n);

// The arc of a room with an arc side on the chord FirstPoint-SecondPoint with ArcBulge, in XOR yellow,
// shown as the preview of the bulge step: drawn a second time, it is gone.
void ShowArcPreview(Editor& e);

// The three size labels hidden.
void HideSizeLabels(Editor& e);

}  // namespace editor
