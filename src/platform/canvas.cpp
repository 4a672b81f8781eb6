// The picture-box scale, the drawing properties and the saved state of a canvas.
#include "platform/canvas.h"

#include <algorithm>

#include "platform/canvas_log_line.h"
#include "platform/numbers.h"

namespace platform {
namespace {

// The tallest device font: a size from a file may be huge, and larger glyphs draw nothing useful.
constexpr double kMaxFontPixels = 32767;

// Scale units per inch for the unit modes (characters are 120 twips wide and 240 twips high).
double UnitsPerInch(ScaleUnits units, bool vertical) {
    // The character values follow from 1440 twips to the inch: 1440 / 120 = 12 across and 1440 /
    // 240 = 6 down. User and Pixels have no fixed size in inches, and their 0 tells UnitPixels so.
    switch (units) {
        case ScaleUnits::Twips:
            return 1440.0;
        case ScaleUnits::Points:
            return 72.0;
        case ScaleUnits::Characters:
            return vertical ? 6.0 : 12.0;
        case ScaleUnits::Inches:
            return 1.0;
        case ScaleUnits::Millimeters:
            return 25.4;
        case ScaleUnits::Centimeters:
            return 2.54;
        case ScaleUnits::User:
        case ScaleUnits::Pixels:
            return 0.0;
    }
    return 0.0;
}

// Pixels covered by one unit: at 96 dpi a twip is 96 / 1440 of a pixel, so 15 twips make one. User
// gives 0 here, so callers must resolve that mode themselves first.
double UnitPixels(ScaleUnits units, double dpi, bool vertical) {
    if (units == ScaleUnits::Pixels) return 1.0;
    double perInch = UnitsPerInch(units, vertical);
    return perInch == 0 ? 0 : dpi / perInch;
}

}  // namespace

// The scale starts in twips with no size, so the client area is measured at once. The device is
// held by reference and must outlive the canvas.
Canvas::Canvas(CanvasDevice& device, CanvasLog* log) : device_(device), log_(log) {
    DeviceResized();
    dcFont_ = DeviceFontFor(font_, 0);
}

// Uses log_ without a test, so callers must check Recording() first. That check also saves
// building the line when no log is attached.
void Canvas::Record(std::string line) {
    log_->Add(std::move(line));
}

// ---- Scale ---------------------------------------------------------------------------------------

double Canvas::PixelsPerUnitX(ScaleUnits units) const {
    // User stands for whatever scale is current. In a unit mode it passes on to that mode, which
    // ends after one step. In a user scale the factor comes from the client area: 300 pixels over
    // a ScaleWidth of 100 give 3 pixels per unit, and a negative width gives a negative factor,
    // which mirrors the axis. A zero width gives 0 instead of a division by zero.
    if (units == ScaleUnits::User) {
        if (scaleMode_ != ScaleUnits::User) return PixelsPerUnitX(scaleMode_);
        return scaleWidth_ == 0 ? 0 : PixelWidth() / static_cast<double>(scaleWidth_);
    }
    return UnitPixels(units, device_.Dpi().x(), false);
}

double Canvas::PixelsPerUnitY(ScaleUnits units) const {
    if (units == ScaleUnits::User) {
        if (scaleMode_ != ScaleUnits::User) return PixelsPerUnitY(scaleMode_);
        return scaleHeight_ == 0 ? 0 : PixelHeight() / static_cast<double>(scaleHeight_);
    }
    return UnitPixels(units, device_.Dpi().y(), true);
}

void Canvas::SetScaleMode(ScaleUnits mode) {
    if (Recording()) Record((LogLine("ScaleMode") << static_cast<int32_t>(mode)).Take());
    scaleMode_ = mode;
    if (mode == ScaleUnits::User) return;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    // Must follow the assignment of scaleMode_, because the new width and height are measured in
    // that mode.
    DeviceResized();
}

void Canvas::DeviceResized() {
    // A user scale keeps its numbers when the device changes size; its pixels per unit change
    // instead. A unit mode does the reverse: 300 pixels at 96 dpi measure 4500 twips.
    if (scaleMode_ == ScaleUnits::User) return;
    double px = PixelsPerUnitX(scaleMode_);
    double py = PixelsPerUnitY(scaleMode_);
    scaleWidth_ = px == 0 ? 0 : static_cast<float>(PixelWidth() / px);
    scaleHeight_ = py == 0 ? 0 : static_cast<float>(PixelHeight() / py);
}

void Canvas::SetScaleLeft(float v) {
    if (Recording()) Record((LogLine("ScaleLeft") << v).Take());
    // Only the mode and this one value change. The other three keep what the previous mode
    // measured, so moving the left edge of a scale 4500 twips wide leaves ScaleWidth at 4500.
    scaleMode_ = ScaleUnits::User;
    scaleLeft_ = v;
}

void Canvas::SetScaleTop(float v) {
    if (Recording()) Record((LogLine("ScaleTop") << v).Take());
    scaleMode_ = ScaleUnits::User;
    scaleTop_ = v;
}

void Canvas::SetScaleWidth(float v) {
    if (Recording()) Record((LogLine("ScaleWidth") << v).Take());
    scaleMode_ = ScaleUnits::User;
    scaleWidth_ = v;
}

void Canvas::SetScaleHeight(float v) {
    if (Recording()) Record((LogLine("ScaleHeight") << v).Take());
    scaleMode_ = ScaleUnits::User;
    scaleHeight_ = v;
}

// The corners may run either way. Scale(0, 100, 200, 0) sets the top to 100 and the height to
// -100, so y = 100 falls on the top pixel row and y grows upwards.
void Canvas::Scale(float x1, float y1, float x2, float y2) {
    if (Recording()) Record((LogLine("Scale") << x1 << y1 << x2 << y2).Take());
    scaleMode_ = ScaleUnits::User;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

// Converts by way of pixels: one inch at 96 dpi is 96 pixels, or 1440 twips. The origin plays no
// part, so this suits distances and not positions. A target scale without size gives 0.
double Canvas::ScaleX(double value, ScaleUnits from, ScaleUnits to) const {
    double target = PixelsPerUnitX(to);
    return target == 0 ? 0 : value * PixelsPerUnitX(from) / target;
}

double Canvas::ScaleY(double value, ScaleUnits from, ScaleUnits to) const {
    double target = PixelsPerUnitY(to);
    return target == 0 ? 0 : value * PixelsPerUnitY(from) / target;
}

int32_t Canvas::BorderPixels() const {
    switch (borderStyle_) {
        case ::platform::BorderStyle::None:
            return 0;
        case ::platform::BorderStyle::FixedSingle:
            // The total for both sides together, since Width and Height add it once.
            return appearance_ == ::platform::Appearance::ThreeD ? 4 : 2;
    }
    return 0;
}

double Canvas::Width() const {
    // The printer reports its paper whatever the container's scale and border are.
    if (Kind() == DeviceKind::Printer) return device_.PaperTwips().width();
    // A user scale of the container has no fixed unit size, so twips stand in, which also keeps
    // the divisor below from being 0. With 300 client pixels, a 4-pixel border and 96 dpi the
    // result is 304 * 15 = 4560.
    ScaleUnits units = containerScale_ == ScaleUnits::User ? ScaleUnits::Twips : containerScale_;
    return (PixelWidth() + BorderPixels()) / UnitPixels(units, device_.Dpi().x(), false);
}

double Canvas::Height() const {
    if (Kind() == DeviceKind::Printer) return device_.PaperTwips().height();
    ScaleUnits units = containerScale_ == ScaleUnits::User ? ScaleUnits::Twips : containerScale_;
    return (PixelHeight() + BorderPixels()) / UnitPixels(units, device_.Dpi().y(), true);
}

double Canvas::PixelX(double x) const {
    return (x - scaleLeft_) * PixelsPerUnitX(ScaleUnits::User);
}
double Canvas::PixelY(double y) const {
    return (y - scaleTop_) * PixelsPerUnitY(ScaleUnits::User);
}

QPointF Canvas::ToPixel(double x, double y) const {
    return QPointF(RoundHalfEven(PixelX(x)), RoundHalfEven(PixelY(y)));
}

// ---- Drawing properties --------------------------------------------------------------------------

void Canvas::SetDrawMode(RasterOp op) {
    if (Recording()) Record((LogLine("DrawMode") << static_cast<int32_t>(op)).Take());
    drawMode_ = op;
}

void Canvas::SetDrawStyle(LineStyle style) {
    if (Recording()) Record((LogLine("DrawStyle") << static_cast<int32_t>(style)).Take());
    drawStyle_ = style;
}

void Canvas::SetDrawWidth(int16_t width) {
    if (Recording()) Record((LogLine("DrawWidth") << width).Take());
    // Widths below 1 are kept as 1, while the log line shows the value that was asked for.
    drawWidth_ = width < 1 ? 1 : width;
}

void Canvas::SetFillStyle(FillPattern style) {
    if (Recording()) Record((LogLine("FillStyle") << static_cast<int32_t>(style)).Take());
    fillStyle_ = style;
}

void Canvas::SetFillColor(Color color) {
    if (Recording()) Record((LogLine("FillColor") << LogHex{color}).Take());
    fillColor_ = color;
}

void Canvas::SetForeColor(Color color) {
    if (Recording()) Record((LogLine("ForeColor") << LogHex{color}).Take());
    foreColor_ = color;
}

void Canvas::SetBackColor(Color color) {
    if (Recording()) Record((LogLine("BackColor") << LogHex{color}).Take());
    backColor_ = color;
}

void Canvas::SetFont(const CanvasFont& font) {
    if (Recording()) {
        LogLine line("Font");
        line << LogText{font.name} << font.size;
        if (font.bold) line << "bold";
        if (font.italic) line << "italic";
        if (font.strikethrough) line << "strikethrough";
        if (font.underline) line << "underline";
        Record(line.Take());
    }
    font_ = font;
    // Replaces the device font currently selected, with no rotation. It must come after font_ is
    // set, from which it is derived.
    dcFont_ = DeviceFontFor(font_, 0);
}

void Canvas::SetCurrentX(float x) {
    if (Recording()) Record((LogLine("CurrentX") << x).Take());
    currentX_ = x;
}

void Canvas::SetCurrentY(float y) {
    if (Recording()) Record((LogLine("CurrentY") << y).Take());
    currentY_ = y;
}

DeviceFont Canvas::DeviceFontFor(const CanvasFont& font, int32_t escapement) const {
    DeviceFont f;
    f.face = font.name;
    // A size that is no number takes the smallest height.
    const double pixels = RoundHalfEven(font.size * device_.Dpi().y() / 72.0);
    // A 12-point font at 96 dpi is 16 pixels and gives a height of -16. The limit is applied
    // before the cast, so a huge size stays within int32_t.
    f.height = -static_cast<int32_t>(pixels >= 1 ? std::min(pixels, kMaxFontPixels) : 1.0);
    f.escapement = escapement;
    f.weight = font.bold ? 700 : 400;
    f.italic = font.italic;
    f.underline = font.underline;
    f.strikeOut = font.strikethrough;
    return f;
}

// ---- State ---------------------------------------------------------------------------------------

CanvasSnapshot Canvas::SaveState() {
    if (Recording()) Record("SaveState");
    // The values are matched to the fields of CanvasSnapshot by position. The four scale floats
    // share a type, so swapping two of them would still compile. Colours, draw width, the current
    // position and the Font object are not part of the snapshot.
    return CanvasSnapshot{pen_,       brush_,     drawMode_, clip_,       dcFont_,     textAlign_,
                          scaleMode_, scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_};
}

void Canvas::RestoreState(const CanvasSnapshot& s) {
    if (Recording()) Record("RestoreState");
    pen_ = s.pen;
    brush_ = s.brush;
    drawMode_ = s.drawMode;
    // Brings back the device font only; Font() still returns what SetFont last stored.
    dcFont_ = s.font;
    textAlign_ = s.textAlign;
    // The device is left alone only when there is no clip now and none was saved. Two clips are
    // not compared, so the saved one is set again even if it is the same.
    if (clip_.has_value() != s.clip.has_value() || clip_.has_value()) {
        clip_ = s.clip;
        device_.SetClip(clip_ ? std::optional<QPainterPath>(clip_->Path()) : std::nullopt);
    }
    // Assigned directly because the setters would undo each other: SetScaleMode zeroes the origin,
    // and the others switch to a user scale. They would also add log lines of their own.
    scaleMode_ = s.scaleMode;
    scaleLeft_ = s.scaleLeft;
    scaleTop_ = s.scaleTop;
    scaleWidth_ = s.scaleWidth;
    scaleHeight_ = s.scaleHeight;
}

}  // namespace platform
