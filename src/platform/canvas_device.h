#pragma once
// The surface behind a canvas. The canvas turns every drawing call into these few operations in
// device pixels; each carries both the geometry to paint and the device-level description of the
// call (pen, brush, font, alignment), so that a metafile writer can record the call as it was made.
#include <QFont>
#include <QImage>
#include <QLine>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas_types.h"

namespace platform {

// One piece of laid-out text: the string and where its baseline origin goes on the device.
struct TextPiece {
    QString text;
    QTransform placement;  // glyph space (baseline origin at 0,0) to device pixels
};

struct TextRun {
    // As called: the font, the reference point, the alignment and the text.
    DeviceFont font;
    DevicePoint reference;
    TextAlign align = 0;
    std::string text;
    // As laid out.
    QFont qfont;
    Color color = 0;
    std::vector<TextPiece> pieces;
    std::optional<QPolygonF> background;  // the text cell, filled first when the background is opaque
    Color backgroundColor = 0xFFFFFF;
};

struct ImageBlit {
    const QImage* image = nullptr;
    QRect source;
    QRect target;  // a negative width or height mirrors
    BlitOp op = BlitOp::SrcCopy;
    StretchMode mode = StretchMode::ColorOnColor;
};

// One picture stretched to tiles of one size and laid edge to edge in rows and columns from origin,
// over the tiles of area (a whole number of tiles from origin).
struct TiledBlit {
    const QImage* image = nullptr;
    QPoint origin;
    QSize tile;
    QRect area;
    StretchMode mode = StretchMode::ColorOnColor;
};

class CanvasDevice {
  public:
    virtual ~CanvasDevice() = default;

    virtual DeviceKind Kind() const = 0;
    virtual QSize PixelSize() const = 0;
    virtual QPointF Dpi() const = 0;
    // The outer size of a printer's paper in twips; other devices report their pixel size.
    virtual QSizeF PaperTwips() const {
        QSize px = PixelSize();
        QPointF dpi = Dpi();
        return QSizeF(px.width() * 1440.0 / dpi.x(), px.height() * 1440.0 / dpi.y());
    }

    virtual void StrokePath(const QPainterPath& path, const Pen& pen, float miterLimit, RasterOp op) = 0;
    // Separate straight lines: one path of them, unless the device draws lines faster.
    virtual void StrokeLines(std::span<const QLine> lines, const Pen& pen, float miterLimit, RasterOp op);
    virtual void FillPath(const QPainterPath& path, const Brush& brush, BkMode bkMode, Color bkColor,
                          RasterOp op) = 0;
    virtual void DrawText(const TextRun& run, RasterOp op) = 0;
    virtual void DrawImage(const ImageBlit& blit) = 0;
    // One plain-copy DrawImage per tile, unless the device lays them faster.
    virtual void DrawTiledImage(const TiledBlit& blit);
    virtual void SetClip(const std::optional<QPainterPath>& clip) = 0;
    virtual void Clear(Color color) = 0;
    // -1 where the device keeps no pixels or the point lies outside.
    virtual Color PixelAt(int32_t x, int32_t y) { return (void)x, (void)y, -1; }
    virtual void Refresh() {}
};

// The colour a device paints for a colour value; system colours resolve to the usual window colours.
QColor ToQColor(Color color);

}  // namespace platform
