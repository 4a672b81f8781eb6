// The view of the underlay editor: zoom levels, fit, area zoom, scrolling and the view's placement.
#include <algorithm>
#include <cmath>

#include "editor/command_keys.h"
#include "platform/numbers.h"
#include "underlay/command_keys.h"
#include "underlay/shitae_draw.h"
#include "underlay/shitae_editor.h"

namespace underlay {

namespace {

// Units per twip at a level, so a higher level shows more and draws smaller: level 2 gives 1.5625,
// level 0 gives 1, level -6 about 0.26.
double Factor(int16_t level) {
    return std::pow(1.25, level);
}

// Positions beyond the bars' range would part the view from its bars.
int16_t ClampScroll(int32_t position) {
    // Clamped while still 32 bits wide: narrowing first could wrap a far position into the valid
    // range.
    return static_cast<int16_t>(std::clamp<int32_t>(position, kMinScroll, kMaxScroll));
}

}  // namespace

double ShitaeEditor::MainWidthTwips() {
    return view_.MainCanvas().PixelWidth() * kUnitsPerPixel;
}

double ShitaeEditor::MainHeightTwips() {
    return view_.MainCanvas().PixelHeight() * kUnitsPerPixel;
}

// Both tags are locked before the window moves its bars, because HScroll1_Change and
// VScroll1_Change would otherwise redraw while the view is not yet placed. Callers follow it with
// PlaceView, which reads the values stored here.
void ShitaeEditor::SetScrollValues(int16_t horizontal, int16_t vertical) {
    ShitaeViewState& v = s_.view;
    v.HScroll1Tag = "Locked";
    v.VScroll1Tag = "Locked";
    v.HScroll1 = horizontal;
    v.VScroll1 = vertical;
    view_.ShowScrollValues(horizontal, vertical);
    v.HScroll1Tag.clear();
    v.VScroll1Tag.clear();
}

// Derives the top-left corner from the extent and the scroll values, so both must be set before. A
// width of 18750 with HScroll1 at 3 gives -9375 + 3000 = -6375.
void ShitaeEditor::PlaceView() {
    ShitaeViewState& v = s_.view;
    v.viewLeft = platform::Round32(-v.viewWidth) / 2 + v.HScroll1 * 1000;
    v.viewTop = platform::Round32(-v.viewHeight) / 2 + v.VScroll1 * 1000;
}

void ShitaeEditor::Form_Resize() {
    // The view keeps its scale and centre as the box changes size: units per twip stay the level's.
    ShitaeViewState& v = s_.view;
    // Before the first activation the view has no extent to draw.
    if (!v.viewInitialised) return;
    v.viewWidth = MainWidthTwips() * v.zoomFactorX;
    v.viewHeight = MainHeightTwips() * v.zoomFactorY;
    PlaceView();
    DrawShitae();
}

// Index 0 goes one level down and enlarges the picture, 1 goes up; at either end the level stays
// and the view is just redrawn. The scroll values are untouched, so the centre holds: from level 2
// to 1, 12000 twips show 15000 units, and HScroll1 at 3 puts the left edge at 3000 - 7500 = -4500.
void ShitaeEditor::Zoom(int index) {
    ShitaeViewState& v = s_.view;
    if (index == 0 && v.zoomLevel > kMinZoomLevel) --v.zoomLevel;
    if (index == 1 && v.zoomLevel < kMaxZoomLevel) ++v.zoomLevel;
    v.zoomFactorX = v.zoomFactorY = Factor(v.zoomLevel);
    const double a = platform::RoundHalfEven(MainWidthTwips());
    const double b = platform::RoundHalfEven(MainHeightTwips());
    const int32_t width = platform::Round32(a * v.zoomFactorX);
    const int32_t height = platform::Round32(b * v.zoomFactorY);
    v.viewWidth = width;
    v.viewHeight = height;
    v.viewLeft = v.HScroll1 * 1000 - width / 2;
    v.viewTop = v.VScroll1 * 1000 - height / 2;
    DrawShitae();
}

void ShitaeEditor::Fit() {
    ShitaeViewState& v = s_.view;
    const double a = platform::RoundHalfEven(MainWidthTwips());
    const double b = platform::RoundHalfEven(MainHeightTwips());
    int16_t horizontal = 0;
    int16_t vertical = 0;
    v.zoomLevel = 2;
    // An image of no extent fits as no image does: its ratio has nothing to measure.
    if (HasImage(s_) && a > 0 && b > 0) {
        const int32_t w = platform::Round32(ImageWidthUnits(s_.image)) + 1000;
        const int32_t h = platform::Round32(ImageHeightUnits(s_.image)) + 1000;
        // Finds the level whose factor gives the units needed per twip; the added half makes the
        // rounding go up, so the image fits whole unless the level is held at 6. A 1600 by 1200
        // pixel image in an 800 by 600 view needs 25000 by 19000 units in 12000 by 9000 twips: f
        // is 3.35 + 0.5, the level 4.
        double f = -std::log(std::min(a / w, b / h)) / std::log(1.25) + 0.5;
        f = std::clamp(f, -6.0, 6.0);
        v.zoomLevel = static_cast<int16_t>(platform::RoundHalfEven(f));
        // The bars count in thousands, so the centre loses its remainder: offset 0 and w 25000
        // give 12.
        horizontal = ClampScroll((s_.baseOffset.x + w / 2) / 1000);
        vertical = ClampScroll((s_.baseOffset.y + h / 2) / 1000);
    }
    v.zoomFactorX = v.zoomFactorY = Factor(v.zoomLevel);
    v.viewWidth = a * v.zoomFactorX;
    v.viewHeight = b * v.zoomFactorY;
    SetScrollValues(horizontal, vertical);
    PlaceView();
    DrawShitae();
}

void ShitaeEditor::StartAreaZoom() {
    // A repeated start must not save ModeAreaZoom as the mode to return to, or EndAreaZoom would
    // not leave it.
    if (s_.mode != ModeAreaZoom) {
        s_.savedMode = s_.mode;
        s_.savedStep = s_.step;
    }
    s_.mode = ModeAreaZoom;
    s_.step = 0;
    s_.shapes.shpAreaZoom.Visible = false;
    s_.palette.areaZoomDown = true;
    view_.ShowShapes();
    view_.ShowPalette();
}

// Puts back the mode and step saved last, so a line half picked goes on with its first point still
// held in P1.
void ShitaeEditor::EndAreaZoom() {
    s_.shapes.shpAreaZoom.Visible = false;
    s_.mode = s_.savedMode;
    s_.step = s_.savedStep;
    s_.palette.areaZoomDown = false;
    view_.ShowShapes();
    view_.ShowPalette();
}

void ShitaeEditor::DrawAreaZoomRect() {
    ShitaeRect& r = s_.shapes.shpAreaZoom;
    r.Left = std::min(s_.A1.x, s_.A2.x);
    r.Top = std::min(s_.A1.y, s_.A2.y);
    r.Width = std::abs(static_cast<double>(s_.A1.x) - s_.A2.x);
    r.Height = std::abs(static_cast<double>(s_.A1.y) - s_.A2.y);
    r.Visible = true;
    view_.ShowShapes();
}

void ShitaeEditor::ExecAreaZoom() {
    // The rectangle of the two corners, as the last move drew it and the press ends it.
    DrawAreaZoomRect();
    const ShitaeRect& r = s_.shapes.shpAreaZoom;
    const int32_t w = platform::Round32(r.Width);
    const int32_t h = platform::Round32(r.Height);
    const double a = platform::RoundHalfEven(MainWidthTwips());
    const double b = platform::RoundHalfEven(MainHeightTwips());
    // A rectangle without area has no scale to show: the zoom waits for a new first corner.
    if (w == 0 || h == 0 || a <= 0 || b <= 0) {
        StartAreaZoom();
        return;
    }
    const int32_t centreX = platform::Round32(r.Left + w / 2);
    const int32_t centreY = platform::Round32(r.Top + h / 2);
    ShitaeViewState& v = s_.view;
    // No half is added here, unlike in Fit: the nearest level is taken, so the edge of the
    // rectangle may be cut off a little. A 6000 by 3000 rectangle in 12000 by 9000 twips gives
    // -3.1, so level -3.
    const double t = std::clamp(-std::log(std::min(a / w, b / h)) / std::log(1.25), -6.0, 6.0);
    v.zoomLevel = static_cast<int16_t>(platform::RoundHalfEven(t));
    v.zoomFactorX = v.zoomFactorY = Factor(v.zoomLevel);
    v.viewWidth = a * v.zoomFactorX;
    v.viewHeight = b * v.zoomFactorY;
    SetScrollValues(ClampScroll(centreX / 1000), ClampScroll(centreY / 1000));
    PlaceView();
    DrawShitae();
    // Last, since DrawShitae brings the still visible rectangle back and this hides it again.
    EndAreaZoom();
}

void ShitaeEditor::mnuVis_AreaZoom_Click() {
    if (s_.palette.areaZoomDown) {
        EndAreaZoom();
    } else {
        StartAreaZoom();
    }
}

void ShitaeEditor::tbrPalette_ButtonClick(std::string_view key, bool down) {
    if (key == keys::kFit) {
        Fit();
    } else if (key == editor::keys::kZoomUp) {
        Zoom(0);
    } else if (key == editor::keys::kZoomDown) {
        Zoom(1);
    } else if (key == editor::keys::kAreaZoom) {
        if (down) {
            StartAreaZoom();
        } else {
            EndAreaZoom();
        }
    }
}

void ShitaeEditor::HScroll1_Change(int16_t value) {
    ShitaeViewState& v = s_.view;
    // Set by SetScrollValues while the program moves the bar; the code that called it redraws once
    // at the end.
    if (v.HScroll1Tag == "Locked") return;
    v.HScroll1 = value;
    v.viewLeft = platform::Round32(-v.viewWidth) / 2 + value * 1000;
    DrawShitae();
}

void ShitaeEditor::VScroll1_Change(int16_t value) {
    ShitaeViewState& v = s_.view;
    if (v.VScroll1Tag == "Locked") return;
    v.VScroll1 = value;
    v.viewTop = platform::Round32(-v.viewHeight) / 2 + value * 1000;
    DrawShitae();
}

void ShitaeEditor::DrawShitae() {
    // DrawShitaeView gets the state with both shapes switched off, and they return afterwards from
    // A1, A2 and P1; the line's far end X2, Y2 stays as it was.
    const bool zoomShown = s_.shapes.shpAreaZoom.Visible;
    const bool baseShown = s_.shapes.linBase.Visible;
    s_.shapes.shpAreaZoom.Visible = false;
    s_.shapes.linBase.Visible = false;
    DrawShitaeView(view_.MainCanvas(), s_);
    if (zoomShown) DrawAreaZoomRect();
    if (baseShown) {
        s_.shapes.linBase.X1 = s_.P1.x;
        s_.shapes.linBase.Y1 = s_.P1.y;
        s_.shapes.linBase.Visible = true;
    }
    view_.ShowShapes();
    view_.MainCanvas().Refresh();
}

}  // namespace underlay
