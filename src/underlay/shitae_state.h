#pragma once
// The state of one underlay editor window: the image and where it lies, the pointer mode and the
// points it took, the palette as the window shows it, the rubber shapes over the view, and the view's
// zoom and placement. One window, one state, discarded after the call.
#include <QImage>
#include <array>
#include <cstdint>
#include <string>

#include "editor/services/underlay_window.h"
#include "model/point.h"

namespace underlay {

// Pointer modes of the view.
enum ShitaeMode : int16_t {
    ModeNone = 0,
    ModeResize = 1,     // the scale line
    ModeRotate = 2,     // the rotation line
    ModeBasePoint = 3,  // the base point
    ModeAreaZoom = 4,
};

// One underlay unit is a twip of the image's natural size; a pixel is 15 of them, whatever the
// resolution a file states, and 15 twips of the screen.
inline constexpr double kUnitsPerPixel = 15.0;

// The palette buttons SSRibbon1(0) to (7).
enum ShitaeButton : int {
    ButtonLoad = 0,
    ButtonScan = 1,
    ButtonCorrect = 2,
    ButtonDone = 3,
    ButtonCancel = 4,
    ButtonRotate = 5,
    ButtonResize = 6,
    ButtonBasePoint = 7,
};
inline constexpr int kShitaeButtons = 8;

struct ShitaeRibbon {
    bool down = false;
    bool enabled = true;
    int32_t foreColor = 0;  // the caption colour, 0x00BBGGRR
};

struct ShitaePalette {
    std::array<ShitaeRibbon, kShitaeButtons> SSRibbon1;
    bool fraPalette0Enabled = false;  // the frame "補正" of buttons 5 to 7
    std::string lblGuide;
    bool mnuFile_SaveAs = false;  // enabled
    bool areaZoomDown = false;    // the toolbar button kAreaZoom and the check of mnuVis_AreaZoom
};

// The shapes over the view, in underlay units.
struct ShitaeLine {
    bool Visible = false;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct ShitaeRect {
    bool Visible = false;
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
struct ShitaeShapes {
    ShitaeRect shpAreaZoom;           // dotted
    std::array<ShitaeLine, 2> linAx;  // the cross-hair, yellow in exclusive or: 0 vertical, 1 horizontal
    ShitaeLine linBase;               // the picked line, blue, 3 wide
};

struct ShitaeViewState {
    int16_t zoomLevel = 2;        // -6 to 6
    double zoomFactorX = 1.5625;  // underlay units per twip of screen, 1.25 to the power of the level
    double zoomFactorY = 1.5625;
    int32_t gridStep = 1000;
    bool viewInitialised = false;
    // The values of HScroll1 and VScroll1: the view's centre in thousands of units, -24 to 24.
    int16_t HScroll1 = 0;
    int16_t VScroll1 = 0;
    // "Locked" while the program sets a bar's value: its change handler then does nothing.
    std::string HScroll1Tag;
    std::string VScroll1Tag;
    // The view's user coordinates (picMain's scale), in underlay units.
    double viewLeft = 0, viewTop = 0, viewWidth = 0, viewHeight = 0;
};

inline constexpr int16_t kMinZoomLevel = -6;
inline constexpr int16_t kMaxZoomLevel = 6;
inline constexpr int16_t kMinScroll = -24;
inline constexpr int16_t kMaxScroll = 24;
inline constexpr int16_t kScrollLargeChange = 5;

struct ShitaeState {
    QImage image;             // null: no image
    model::Point baseOffset;  // the image's top-left corner relative to the base point
    bool cancelled = true;
    int16_t mode = ModeNone;
    int16_t step = 0;              // 0 waits for the first point, 1 holds it
    int16_t savedMode = ModeNone;  // in force when the area zoom began
    int16_t savedStep = 0;
    model::Point P1, P2;  // the picked line; P1 also the picked base point
    model::Point A1, A2;  // the area-zoom corners
    editor::ShitaeStart startCommand = editor::ShitaeStart::Open;
    int16_t ShitaeType = 0;  // 0 site plan, 1 to 3 a floor
    ShitaeViewState view;
    ShitaePalette palette;
    ShitaeShapes shapes;
};

// Whether the image holds a picture of some size.
inline bool HasImage(const ShitaeState& s) {
    return !s.image.isNull() && s.image.width() > 0 && s.image.height() > 0;
}
// The image's natural size in underlay units.
inline double ImageWidthUnits(const QImage& image) {
    return image.isNull() ? 0.0 : image.width() * kUnitsPerPixel;
}
inline double ImageHeightUnits(const QImage& image) {
    return image.isNull() ? 0.0 : image.height() * kUnitsPerPixel;
}

}  // namespace underlay
