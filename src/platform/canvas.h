#pragma once
// The drawing target of every drawing routine: a picture box, the printer or a metafile, told
// apart by Kind(). It offers the picture-box properties and methods in scale units (Line, Circle,
// PSet, Print...) and the device-context calls in device pixels (pens, brushes, raster ops, paths,
// regions, arcs, text, bitmaps). The surface behind it is a CanvasDevice; with a CanvasLog attached
// every call is also written as one line of text.
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QSize>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas_device.h"
#include "platform/canvas_font.h"
#include "platform/canvas_log.h"
#include "platform/canvas_region.h"
#include "platform/canvas_types.h"

namespace platform {

// What a scope guard keeps: pen, brush, raster op, clip and scale.
struct CanvasSnapshot {
    Pen pen;
    Brush brush;
    RasterOp drawMode = RasterOp::CopyPen;
    std::optional<CanvasRegion> clip;
    DeviceFont font;
    TextAlign textAlign{};
    ScaleUnits scaleMode = ScaleUnits::Twips;
    float scaleLeft = 0;
    float scaleTop = 0;
    float scaleWidth = 0;
    float scaleHeight = 0;
};

// Optional parts of the Circle method: start and end angles in radians counter-clockwise from
// three o'clock (negative: a radius is drawn to the centre), and the aspect (height / width).
struct CircleShape {
    std::optional<double> start;
    std::optional<double> end;
    double aspect = 1.0;
};

class Canvas {
  public:
    explicit Canvas(CanvasDevice& device, CanvasLog* log = nullptr);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    DeviceKind Kind() const { return device_.Kind(); }
    CanvasDevice& Device() { return device_; }
    void AttachLog(CanvasLog* log) { log_ = log; }
    CanvasLog* Log() const { return log_; }

    // ---- Picture-box scale -------------------------------------------------------------------
    ScaleUnits ScaleMode() const { return scaleMode_; }
    // A unit mode puts the origin at 0 and measures the client area; User keeps the current scale.
    void SetScaleMode(ScaleUnits mode);
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    // Each of these makes the scale a user scale.
    void SetScaleLeft(float v);
    void SetScaleTop(float v);
    void SetScaleWidth(float v);
    void SetScaleHeight(float v);
    // The user scale with (x1, y1) at the top-left and (x2, y2) at the bottom-right of the client area.
    void Scale(float x1, float y1, float x2, float y2);
    // A width or height converted between scale modes (User: the current scale).
    double ScaleX(double value, ScaleUnits from, ScaleUnits to) const;
    double ScaleY(double value, ScaleUnits from, ScaleUnits to) const;
    // Outer size in the container's scale (the printer: the paper in twips).
    double Width() const;
    double Height() const;
    ScaleUnits ContainerScaleMode() const { return containerScale_; }
    void SetContainerScaleMode(ScaleUnits mode) { containerScale_ = mode; }
    ::platform::BorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(::platform::BorderStyle style) { borderStyle_ = style; }
    ::platform::Appearance Appearance() const { return appearance_; }
    void SetAppearance(::platform::Appearance appearance) { appearance_ = appearance; }
    // The client area in device pixels.
    int32_t PixelWidth() const { return device_.PixelSize().width(); }
    int32_t PixelHeight() const { return device_.PixelSize().height(); }
    // A position in scale units as a device pixel coordinate (unrounded).
    double PixelX(double x) const;
    double PixelY(double y) const;
    // The device changed size: a unit scale measures the new client area.
    void DeviceResized();

    // ---- Picture-box drawing properties ------------------------------------------------------
    RasterOp DrawMode() const { return drawMode_; }
    void SetDrawMode(RasterOp op);
    LineStyle DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(LineStyle style);
    int16_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int16_t width);
    FillPattern FillStyle() const { return fillStyle_; }
    void SetFillStyle(FillPattern style);
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color color);
    // The colour of the picture-box methods and of text.
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    const CanvasFont& Font() const { return font_; }
    // Also selects the matching device font.
    void SetFont(const CanvasFont& font);
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x);
    void SetCurrentY(float y);

    // ---- Picture-box methods, in scale units -------------------------------------------------
    // A line in the colour (default ForeColor); the current position moves to its end.
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void LineFromCurrent(double x2, double y2, std::optional<Color> color = {});
    void Box(double x1, double y1, double x2, double y2, std::optional<Color> color = {},
             BoxFill fill = BoxFill::Outline);
    void Circle(double x, double y, double radius, std::optional<Color> color = {}, CircleShape shape = {});
    void PSet(double x, double y, std::optional<Color> color = {});
    Color Point(double x, double y);
    // Text at the current position, in ForeColor and Font; lines split at CR LF.
    void Print(std::string_view text, PrintEnd end = PrintEnd::NewLine);
    double TextWidth(std::string_view text);
    double TextHeight(std::string_view text);
    // A picture into the box at (x, y); the size defaults to the picture's own.
    void PaintPicture(const QImage& picture, double x, double y, std::optional<double> width = {},
                      std::optional<double> height = {}, BlitOp op = BlitOp::SrcCopy);
    void Cls();
    void Refresh();

    // ---- Device context: objects and modes ---------------------------------------------------
    Pen SelectPen(const Pen& pen);
    const Pen& CurrentPen() const { return pen_; }
    Brush SelectBrush(const Brush& brush);
    const Brush& CurrentBrush() const { return brush_; }
    DeviceFont SelectFont(const DeviceFont& font);
    const DeviceFont& CurrentFont() const { return dcFont_; }
    // The device font for a Font object: its size in points as pixels of this device.
    DeviceFont DeviceFontFor(const CanvasFont& font, int32_t escapement) const;
    float SetMiterLimit(float limit);
    ArcDirection SetArcDirection(ArcDirection direction);
    PolyFillMode SetPolyFillMode(PolyFillMode mode);
    TextAlign SetTextAlign(TextAlign align);
    TextAlign GetTextAlign() const { return textAlign_; }
    BkMode SetBkMode(BkMode mode);
    Color SetBkColor(Color color);
    StretchMode SetStretchBltMode(StretchMode mode);

    // ---- Device context: drawing, in device pixels -------------------------------------------
    DevicePoint MoveToEx(int32_t x, int32_t y);
    DevicePoint CurrentPosition() const { return position_; }
    void LineTo(int32_t x, int32_t y);
    template <PointRange R>
    void Polyline(const R& points) {
        PolylineImpl(ToPoints(points));
    }
    template <PointRange R>
    void PolylineTo(const R& points) {
        PolylineToImpl(ToPoints(points));
    }
    // Consecutive polylines of the given point counts.
    template <PointRange R>
    void PolyPolyline(const R& points, std::span<const int32_t> counts) {
        PolyPolylineImpl(ToPoints(points), counts);
    }
    template <PointRange R>
    void Polygon(const R& points) {
        PolyPolygonImpl(ToPoints(points), {});
    }
    // Boxes exclude their right and bottom edges.
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The part of the box's ellipse from the radial through (xs, ys) to the radial through
    // (xe, ye), in the arc direction.
    void Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
             int32_t ye);
    void Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
               int32_t ye);
    void Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys, int32_t xe,
             int32_t ye);

    // ---- Device context: paths ---------------------------------------------------------------
    // Between BeginPath and EndPath the drawing calls add figures instead of drawing.
    void BeginPath();
    void EndPath();
    void CloseFigure();
    void AbortPath();
    void StrokePath();
    void FillPath();
    void StrokeAndFillPath();
    std::optional<CanvasRegion> PathToRegion();
    bool SelectClipPath(RegionCombine mode);

    // ---- Device context: regions and clipping ------------------------------------------------
    void FillRgn(const CanvasRegion& region, const Brush& brush);
    // No region removes the clip.
    void SelectClipRgn(const CanvasRegion* region);
    void ExtSelectClipRgn(const CanvasRegion* region, RegionCombine mode);
    std::optional<CanvasRegion> GetClipRgn() const { return clip_; }
    void IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

    // ---- Device context: text ----------------------------------------------------------------
    void TextOut(int32_t x, int32_t y, std::string_view text);
    QSize GetTextExtent(std::string_view text);
    TextMetrics GetTextMetrics();

    // ---- Device context: bitmaps -------------------------------------------------------------
    void StretchDIBits(int32_t xDest, int32_t yDest, int32_t wDest, int32_t hDest, int32_t xSrc, int32_t ySrc,
                       int32_t wSrc, int32_t hSrc, const DibView& dib, BlitOp op = BlitOp::SrcCopy);
    void SetDIBitsToDevice(int32_t xDest, int32_t yDest, const DibView& dib);
    // The whole DIB stretched into tiles of tileWidth x tileHeight, in rows and columns from (left, top)
    // for as long as a tile starts at or before (right, bottom): what one plain-copy StretchDIBits per
    // tile lays, in one call that draws only the tiles over the device.
    void TileDIBits(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t tileWidth,
                    int32_t tileHeight, const DibView& dib);

    // ---- State -------------------------------------------------------------------------------
    CanvasSnapshot SaveState();
    void RestoreState(const CanvasSnapshot& snapshot);

  protected:
    template <PointRange R>
    static std::vector<DevicePoint> ToPoints(const R& points) {
        std::vector<DevicePoint> out;
        for (const auto& p : points)
            out.push_back(DevicePoint{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)});
        return out;
    }

  private:
    // What the device lets through before any clip region is selected.
    CanvasRegion UnclippedArea() const;
    enum class PathState { None, Open, Closed };

    void PolylineImpl(const std::vector<DevicePoint>& points);
    void PolylineToImpl(const std::vector<DevicePoint>& points);
    void PolyPolylineImpl(const std::vector<DevicePoint>& points, std::span<const int32_t> counts);
    void PolyPolygonImpl(const std::vector<DevicePoint>& points, std::span<const int32_t> counts);
    // An open arc, the arc closed by its chord, or the arc closed through the centre.
    enum class ArcKind { Arc, Chord, Pie };
    void ArcFigure(ArcKind kind, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs,
                   int32_t ys, int32_t xe, int32_t ye);

    // Outlines with the selected pen and fills with the selected brush, or adds to the open path.
    void AddOpenFigure(const QPainterPath& figure);
    void AddClosedFigure(const QPainterPath& figure, const QPainterPath& insideFrame);
    void StrokeWith(const QPainterPath& path, const Pen& pen);
    void FillWith(const QPainterPath& path, const Brush& brush);
    bool Recording() const { return log_ != nullptr; }
    void Record(std::string line);

    // Picture-box helpers.
    double PixelsPerUnitX(ScaleUnits units) const;
    double PixelsPerUnitY(ScaleUnits units) const;
    QPointF ToPixel(double x, double y) const;
    Pen MethodPen(Color color) const;
    Brush MethodBrush() const;
    int32_t BorderPixels() const;
    // Lays out and draws one line; returns its advance in pixels.
    double DrawTextRun(const DeviceFont& font, QPointF reference, TextAlign align, std::string_view text);

    CanvasDevice& device_;
    CanvasLog* log_;

    ScaleUnits scaleMode_ = ScaleUnits::Twips;
    float scaleLeft_ = 0;
    float scaleTop_ = 0;
    float scaleWidth_ = 0;
    float scaleHeight_ = 0;
    ScaleUnits containerScale_ = ScaleUnits::Twips;
    ::platform::BorderStyle borderStyle_ = ::platform::BorderStyle::FixedSingle;
    ::platform::Appearance appearance_ = ::platform::Appearance::ThreeD;

    RasterOp drawMode_ = RasterOp::CopyPen;
    LineStyle drawStyle_ = LineStyle::Solid;
    int16_t drawWidth_ = 1;
    FillPattern fillStyle_ = FillPattern::Transparent;
    Color fillColor_ = 0;
    Color foreColor_ = 0;
    Color backColor_ = 0xFFFFFF;
    CanvasFont font_;
    float currentX_ = 0;
    float currentY_ = 0;

    Pen pen_;
    Brush brush_;
    DeviceFont dcFont_;
    float miterLimit_ = 10.0f;
    ArcDirection arcDirection_ = ArcDirection::CounterClockwise;
    PolyFillMode polyFillMode_ = PolyFillMode::Alternate;
    TextAlign textAlign_ = 0;
    BkMode bkMode_ = BkMode::Transparent;
    Color bkColor_ = 0xFFFFFF;
    StretchMode stretchMode_ = StretchMode::BlackOnWhite;
    DevicePoint position_;

    PathState pathState_ = PathState::None;
    QPainterPath path_;
    std::optional<CanvasRegion> clip_;
    FontCache fonts_;
};

}  // namespace platform
